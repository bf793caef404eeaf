// What the exact view shows: the integer matrix that the last Compute
// command read, and how the program's own inversion of it ended.
#pragma once

#include "view_texts/view_request.h"

class RowOperationsText;

// Order 0 until a Compute command has read a matrix. Typing, Clear, or a
// command that reads no matrix leave it as it is.
extern ViewRequest LastReadMatrix;

// For the Compute command, once ReadMatrix has passed all its checks: the
// order and EnteredMatrix, the inversion not run (yet). The editor's exact
// view item is enabled from then on.
void RecordReadMatrix();

// The record of the student's row operations on LastReadMatrix (a matrix
// must have been read), made when it is first asked for, so that reopening
// the dialog brings back what was done; dropped when a Compute command
// reads a matrix other than this one.
RowOperationsText &LastRowOperations();

// For SaveResult, once InvertMatrix has returned: singular, or inverted, with
// WorkMatrix, which the report then shows. An InvertMatrix that raised, or
// was never called, leaves the inversion not run.
void RecordInversion(bool inverted);

// Turns the editor's lines into a matrix.
#pragma once

#include "matrix/workspace.h"

// Checks the characters of the first MatrixOrder lines of Form2->Memo1 (one
// error box per bad line), gives every line a final comma in the editor,
// checks that every line then holds MatrixOrder commas (one box at most), and
// parses the elements into the leading block of both `local` and
// EnteredMatrix. DataValid tells whether every check passed; after a failed
// check neither matrix is touched.
// Requires 1 <= MatrixOrder <= MaxOrder and exactly MatrixOrder editor lines.
void ReadMatrix(TMatrix &local);

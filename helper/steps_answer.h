// The exact helper's steps mode: the textbook Gauss-Jordan elimination on
// [A | I] over the rationals, each column's matrix written out in the form
// of helper_protocol.h. FLINT does the arithmetic.
#pragma once

#include <flint/fmpz_mat.h>

#include "helper/answer_writer.h"

// Writes the steps answer for the square `matrix` (order 1 to
// MaxStepsOrder) through `writer`, from the first "pivot" to "end": it
// flushes once after each column's last "step" line, for the program's
// progress bar, and at the end. Returns false when writing failed.
bool WriteStepsAnswer(const fmpz_mat_t matrix, AnswerWriter &writer);

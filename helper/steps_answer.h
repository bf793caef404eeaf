// The helper's steps mode: the textbook Gauss-Jordan elimination on [A | I]
// over the rationals, each column's matrix written out in the form of
// helper_protocol.h. FLINT does the arithmetic.
#pragma once

#include <cstdio>

#include <flint/fmpz_mat.h>

// Writes the steps answer for the square `matrix` (order 1 to
// MaxStepsOrder) to `out`, from the first "pivot" to "end", and flushes it.
// Returns false when writing failed.
bool WriteStepsAnswer(const fmpz_mat_t matrix, std::FILE *out);

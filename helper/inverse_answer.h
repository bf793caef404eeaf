// The exact helper's work: an integer matrix in, its determinant, inverse
// and adjugate out, or in the steps mode the steps of its elimination
// (steps_answer.h), in the form of helper_protocol.h. FLINT does the
// arithmetic; only the helper program and the fuzz target link this.
#pragma once

#include <cstdio>

#include <flint/fmpz_mat.h>

// Reads the helper's input from `in`. On success returns true with `matrix`
// initialised to the n x n matrix read (the caller clears it). Returns false,
// with `matrix` not initialised, when the input does not hold an order of 1
// to MaxHelperOrder and exactly n*n integers after it.
bool ReadExactRequest(std::FILE *in, fmpz_mat_t matrix);

// Writes the answer for the square `matrix` (order 1 or more) to `out`, from
// "det" to "end", and flushes it. Returns false when writing failed.
bool WriteExactAnswer(const fmpz_mat_t matrix, std::FILE *out);

// The whole helper: reads `in`, in the exact view's form or, after the mode
// word "steps", the steps mode's, and writes the answer or the "error" line
// to `out`. Returns the helper's exit status.
int AnswerExactRequest(std::FILE *in, std::FILE *out);

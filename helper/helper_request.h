// The exact helper's request: its input read in the form of
// helper_protocol.h, and the whole helper, which answers it in its mode:
// the exact view's inverse answer (inverse_answer.h) or the steps of the
// elimination (steps_answer.h).
#pragma once

#include <cstdio>

#include <flint/fmpz_mat.h>

// What the helper is asked for: the first word "steps" asks for the steps,
// an input without it for the exact view's inverse answer.
enum class HelperMode { Inverse, Steps };

// Reads the helper's whole input from `in`. Sets `mode` from its first word
// in every case. On success returns true with `matrix` initialised to the
// n x n matrix read (the caller clears it). Returns false, with `matrix`
// not initialised, when the input after the mode word does not hold an
// order of 1 to the mode's largest (MaxHelperOrder, MaxStepsOrder) and
// exactly n*n integers after it.
bool ReadHelperRequest(std::FILE *in, HelperMode &mode, fmpz_mat_t matrix);

// The whole helper: reads `in` and writes the answer of its mode, or the
// "error" line, to `out`, which nothing has written to before. Returns the
// helper's exit status: 0, BadInputStatus for input it cannot read, 1 when
// writing failed.
int AnswerHelperRequest(std::FILE *in, std::FILE *out);

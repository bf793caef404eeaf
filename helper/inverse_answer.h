// The exact helper's answer for the exact view: an integer matrix's
// determinant, inverse, inverse rounded as the report rounds it, and
// adjugate, in the form of helper_protocol.h. FLINT does the arithmetic.
#pragma once

#include <cstdio>

#include <flint/fmpz_mat.h>

// Writes the answer for the square `matrix` (order 1 to MaxHelperOrder) to
// `out`, from "det" to "end", and flushes it. Returns false when writing
// failed.
bool WriteInverseAnswer(const fmpz_mat_t matrix, std::FILE *out);

// The exact helper's answer for the exact view: an integer matrix's
// determinant, inverse, inverse rounded as the report rounds it, and
// adjugate, in the form of helper_protocol.h. FLINT does the arithmetic.
#pragma once

#include <flint/fmpz_mat.h>

#include "helper/answer_writer.h"

// Writes the answer for the square `matrix` (order 1 to MaxHelperOrder)
// through `writer`, from "det" to "end": it flushes after the "det" line,
// so that the program learns early whether more is coming, and at the end.
// Returns false when writing failed.
bool WriteInverseAnswer(const fmpz_mat_t matrix, AnswerWriter &writer);

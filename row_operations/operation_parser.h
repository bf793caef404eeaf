// The parser of an operation as a student types it, a line of their paper:
//   a swap       wi ↔ wj, also wi <-> wj;
//   a replacement wi ← E, also wi <- E or wi = E, E a sum of terms ± c · wj
//                (the first term's sign optional), c an integer, p/q, or a
//                decimal with a comma or a point, bare or in parentheses with
//                its sign inside, followed by ·, * or nothing; a term without
//                c has 1, and a row's coefficients add up.
// Spaces (and tabs) may stand between the parts, never inside a number or a
// row's name; W stands for w, and U+2212 for the minus.
#pragma once

#include <string_view>
#include <variant>

#include "row_operations/refusal.h"
#include "row_operations/row_operation.h"

// The operation of `line` (UTF-8) on a matrix of order `order`, in its
// canonical form (row_operation.h): a swap's smaller row first, a
// replacement's other rows by increasing number, those whose coefficients
// add up to 0 left out. Or the first refusal, in this order: none of the
// forms; then, in the line's order, a row beyond the order or w0, a
// denominator of 0, a typed number of more than MaxDigits digits; then the
// target missing from the right or its coefficient adding up to 0; then an
// operation that changes nothing as written (wi ↔ wi, wi ← wi).
std::variant<RowOperation, Refusal> ParseRowOperation(std::string_view line, int order);

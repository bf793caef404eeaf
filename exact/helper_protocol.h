// The line protocol between the program and its exact helper
// (macierz-odwrotna-exact), which does the exact arithmetic with FLINT so
// that the program itself never loads it. Plain ASCII, lines end in LF.
//
// Input, on the helper's standard input, closed at its end:
//     <n>                       the order, 1 to MaxHelperOrder
//     <a11> <a12> ... <a1n>     n lines of n integers, row after row
//     ...
// An integer is an optional "-" and decimal digits. Spaces, tabs, LF and CR
// separate the numbers, as many as there are; the program writes one space
// between the numbers of a row, and one row a line.
//
// Output, on standard output, one value a line, each after its tag and one
// space, in this order:
//     det <d>                   the determinant
// and, only when d is not 0, for the n*n elements of each section in turn,
// row after row:
//     inv <p/q>                 the inverse: "p/q" in lowest terms, q > 1,
//                               the sign on p; an integer without "/1"
//     near <x>                  the double nearest to that element of the
//                               inverse, ties to even, as C99's "%a" writes
//                               it ("0x1.8p-3", "-0x1p+0", "0x0p+0"), or
//                               "inf" / "-inf" beyond the largest double
//     adj <a>                   the adjugate, d times the inverse: integers
// and last, always:
//     end
// The helper then exits with status 0. On input it cannot read it writes
// one line "error <what>" instead and exits with status 2. Anything else
// (no "end", another status, a signal) means it failed.
#pragma once

#include <string_view>

#include "matrix/max_order.h"

namespace helper_protocol {

// The largest order the helper takes: the largest the program holds.
inline constexpr int MaxHelperOrder = MaxOrder;

inline constexpr std::string_view Determinant = "det";
inline constexpr std::string_view Inverse = "inv";
inline constexpr std::string_view Nearest = "near";
inline constexpr std::string_view Adjugate = "adj";
inline constexpr std::string_view End = "end";
inline constexpr std::string_view Error = "error";

// The status of an answer to input that could not be read.
inline constexpr int BadInputStatus = 2;

} // namespace helper_protocol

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
//     round <r>                 that element x rounded as the report rounds
//                               it, for the verdict: "<m>e<k>" for m 10^k,
//                               "-" before it when x < 0 and m is not 0:
//                               - below 10^18 once rounded, m is |x| 1000
//                                 rounded halfway away from zero, k = -3
//                                 ("38e-3", "-13e-3", "0e-3", "1250e-3");
//                               - from 10^18 on, m is |x|'s first 15
//                                 significant digits, rounded alike, their
//                                 trailing zeros dropped, and k >= 0
//                                 ("176366841446208e8", "1e18");
//                               - "inf" or "-inf" where the double nearest
//                                 to x (ties to even) is infinite
//     adj <a>                   the adjugate, d times the inverse: integers
// and last, always:
//     end
// The helper then exits with status 0. On input it cannot read it writes
// one line "error <what>" instead and exits with status 2. Anything else
// (no "end", another status, a signal) means it failed.
//
// Each number has its cap, whatever its line (FormOf): by Hadamard's bound
// an integer of the answer (d, an element of the adjugate, a numerator or a
// denominator, which divide those) has at most MaxDigits(n) digits after
// its sign, and a "round" value is at most MaxRoundedLength characters
// ("-" and 21 digits of m, "e-3").
//
// The steps mode: the textbook Gauss-Jordan elimination on [A | I], for the
// steps view. Input, the mode word first, then the order and the matrix as
// above (an input without it is the exact view's, as above):
//     steps                     the mode word: the first word, which the
//                               program writes on a line of its own
//     <n>                       the order, 1 to MaxStepsOrder
//     <a11> <a12> ... <a1n>     n lines of n integers, row after row
// Output, one value a line after its tag and one space:
//     for each column k = 1 to n in turn:
//       pivot <r>               the row of column k's pivot before any swap:
//                               the first row r >= k whose element in
//                               column k is not 0; or
//       pivot 0                 column k is 0 on and below the diagonal:
//                               "end" follows at once
//       step <x>                2 n^2 lines: [A | I] after column k's
//                               operations (rows k and r swapped, row k
//                               divided by the pivot, row k's multiples
//                               taken from the other rows), row after row,
//                               2n elements a row, each as an "inv" value
//     after column n:
//       det <d>                 the determinant
//     end
// and exit status 0; input it cannot read, an order above MaxStepsOrder
// among it, gets the "error" line and BadInputStatus as above.
// Every element of the steps is a ratio of minors of [A | I] of order n at
// most, so its numerator and its denominator have at most MaxDigits(n)
// digits each, as has d; a pivot's row has at most the digits of n.
//
// The steps batch mode: the steps of several matrices from one run, for a
// worksheet's answer key. Input, the mode word first, then one matrix or
// more one after another, each as in the steps mode:
//     steps-batch               the mode word: the first word, which the
//                               program writes on a line of its own
//     <n>                       the first matrix's order, 1 to
//     <a11> <a12> ... <a1n>     MaxStepsOrder, and its n lines of n integers
//     <n>                       the next matrix's, and so on
//     ...
// Output: each matrix's steps answer in turn, exactly as the steps mode
// writes it for that matrix alone, through its "end" line; then exit status
// 0. The helper reads the whole input before it answers: input it cannot
// read (no matrix, an order out of range, a matrix short of its n*n
// integers, a word that is not an integer) gets the one "error" line and
// BadInputStatus, and no answer before it. The steps mode itself still
// takes one matrix and refuses any number after it.
#pragma once

#include <cfloat>
#include <cmath>
#include <optional>
#include <string_view>

#include "matrix/max_order.h"

namespace helper_protocol {

// The largest order the helper takes: the largest the program holds.
inline constexpr int MaxHelperOrder = MaxOrder;

// The decimal digits of `value`, 0 or more.
constexpr int DecimalDigits(int value)
{
    int digits = 1;
    for (; value >= 10; value /= 10)
        ++digits;
    return digits;
}

// The digits of the largest order: a longer order text is refused unread.
inline constexpr int MaxOrderDigits = DecimalDigits(MaxHelperOrder);

inline constexpr std::string_view Determinant = "det";
inline constexpr std::string_view Inverse = "inv";
inline constexpr std::string_view Rounded = "round";
inline constexpr std::string_view Adjugate = "adj";
inline constexpr std::string_view End = "end";
inline constexpr std::string_view Error = "error";

// The steps mode: its mode word, its tags, and its largest order.
inline constexpr std::string_view StepsMode = "steps";
inline constexpr std::string_view Pivot = "pivot";
inline constexpr std::string_view Step = "step";
inline constexpr int MaxStepsOrder = 10;

// The steps batch mode's word; its answers are the steps mode's.
inline constexpr std::string_view StepsBatchMode = "steps-batch";

// The forms of a "round" value: the fixed form's decimals, as the verdict's
// sentence says, then the report's own (text/report_number.h, checked where
// the program reads them): the power of ten where its E form begins, and
// that form's significant digits.
inline constexpr int RoundedDecimals = 3;
inline constexpr int RoundedLargeExponent = 18;
inline constexpr int RoundedSignificantDigits = 15;

// The most digits of an integer of the answer for a matrix of order n, whose
// elements are doubles: |det A| <= n^(n/2) DBL_MAX^n, and every minor of A
// is smaller. 15,456 at order 50.
inline int MaxDigits(int order)
{
    return static_cast<int>(std::floor(order * (std::log10(DBL_MAX) + 0.5 * std::log10(order)))) + 1;
}

// The most characters of a "round" value: "-", the digits of m below
// 10^(18 + 3), and "e-3".
inline constexpr int MaxRoundedLength = 1 + (RoundedLargeExponent + RoundedDecimals) + 3;

// What follows a line's tag and its space, with its cap for order n.
enum class ValueForm {
    None,     // nothing: the line is the tag alone
    Integer,  // an optional "-" and at most MaxDigits(n) digits
    Fraction, // an Integer, then optionally "/" and at most MaxDigits(n) digits
    Rounded,  // at most MaxRoundedLength characters
    Row,      // at most DecimalDigits(n) characters
};

struct TagForm {
    std::string_view tag;
    ValueForm form;
};

// The caps of both answers' lines, one for each tag; the readers hold the
// helper to them.
inline constexpr TagForm TagForms[] = {
    {Determinant, ValueForm::Integer}, {Inverse, ValueForm::Fraction}, {Rounded, ValueForm::Rounded},
    {Adjugate, ValueForm::Integer},    {End, ValueForm::None},         {Pivot, ValueForm::Row},
    {Step, ValueForm::Fraction},
};

// The form of the value of `tag`'s lines; nothing for a tag that no answer
// has.
constexpr std::optional<ValueForm> FormOf(std::string_view tag)
{
    for (const TagForm &entry : TagForms) {
        if (entry.tag == tag)
            return entry.form;
    }
    return std::nullopt;
}

// The status of an answer to input that could not be read.
inline constexpr int BadInputStatus = 2;

} // namespace helper_protocol

// Exact decimal digits of large or scaled doubles, for the number formatters.
#pragma once

#include <string>

// Decimal digits of a non-negative integer-valued number, exactly, without
// leading zeros ("0" for zero). Every double converts to long double exactly.
std::string ExactIntegerDigits(long double magnitude);

// A digit string cut to its leading significant digits.
struct SignificantDigits {
    std::string digits; // no leading zero, at most the number asked for
    int exponent;       // decimal exponent of the first digit
};

// Rounds the digits of an integer (no leading zero) to at most `keep`
// significant digits, halfway away from zero; a carry out of the first digit
// gives "1" followed by zeros and a larger exponent.
SignificantDigits RoundSignificant(const std::string &digits, int keep);

#include "text/exact_decimal.h"

#include <cfloat>
#include <charconv>
#include <cstdint>
#include <cstdio>

// The formatters scale doubles by 100 or 1000 in long double and rely on the
// product being exact: 53 bits times at most 7 odd bits needs 60.
static_assert(LDBL_MANT_DIG >= 64, "long double must have a 64-bit significand");

std::string ExactIntegerDigits(long double magnitude)
{
    // Most values fit 64 bits, where the integer conversion is exact and
    // several times faster than printf: an order-50 report has 5000 numbers.
    if (magnitude < 0x1p64L) {
        char text[24];
        const auto end = std::to_chars(text, text + sizeof text, static_cast<std::uint64_t>(magnitude)).ptr;
        return std::string(text, end);
    }
    // glibc prints every digit of an integer-valued long double exactly.
    char text[DBL_MAX_10_EXP + 8]; // every double has at most 309 integer digits
    const int length = std::snprintf(text, sizeof text, "%.0Lf", magnitude);
    return std::string(text, static_cast<std::size_t>(length));
}

SignificantDigits RoundSignificant(const std::string &digits, int keep)
{
    SignificantDigits result{digits, static_cast<int>(digits.size()) - 1};
    const auto kept = static_cast<std::size_t>(keep);
    if (digits.size() <= kept)
        return result;

    // The first dropped digit alone decides: 5 or more is at least halfway,
    // and halfway goes away from zero.
    const bool up = digits[kept] >= '5';
    result.digits.resize(kept);
    if (!up)
        return result;
    for (std::size_t i = kept; i-- > 0;) {
        if (result.digits[i] != '9') {
            ++result.digits[i];
            return result;
        }
        result.digits[i] = '0';
    }
    result.digits.insert(result.digits.begin(), '1');
    result.digits.pop_back();
    ++result.exponent;
    return result;
}

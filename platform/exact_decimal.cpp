#include "platform/exact_decimal.h"

#include <cfloat>
#include <cstdio>

// The formatters scale doubles by 100 or 1000 in long double and rely on the
// product being exact: 53 bits times at most 7 odd bits needs 60.
static_assert(LDBL_MANT_DIG >= 64, "long double must have a 64-bit significand");

std::string ExactIntegerDigits(long double magnitude)
{
    // glibc prints every digit of an integer-valued long double exactly.
    const int length = std::snprintf(nullptr, 0, "%.0Lf", magnitude);
    std::string digits(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(digits.data(), digits.size(), "%.0Lf", magnitude);
    digits.resize(static_cast<std::size_t>(length));
    return digits;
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

#include "view_texts/answer_numbers.h"

#include <array>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "view_texts/helper_protocol.h"

namespace {

// Room for the 309 digits of the largest double.
using DigitBuffer = std::array<char, 320>;

// The digits of |value|, exactly: to_chars with a precision works as
// printf's "%.0f" in the "C" locale, at a twentieth of its time for the
// largest doubles, of which an order-50 matrix may hold 2500.
QLatin1StringView IntegerDigits(double value, DigitBuffer &buffer)
{
    Q_ASSERT(std::isfinite(value) && value == std::trunc(value));
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                      std::chars_format::fixed, 0);
    Q_ASSERT(result.ec == std::errc());
    return QLatin1StringView(buffer.data(), result.ptr - buffer.data());
}

// Whether every byte of the eight in `word` is an ASCII digit.
bool AllDigits(std::uint64_t word)
{
    constexpr std::uint64_t ones = 0x0101010101010101;
    constexpr std::uint64_t high = 0x80 * ones;
    // Per byte, with its high bit cleared (no carry or borrow crosses a
    // byte): + 0x46 sets the high bit from ':' up, and - 0x30 under 0x80 | b
    // clears it below '0'.
    const std::uint64_t low = word & ~high;
    const std::uint64_t above = (low + 0x46 * ones) & high;
    const std::uint64_t below = ~((low | high) - 0x30 * ones) & high;
    return ((word & high) | above | below) == 0;
}

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    // Eight bytes at a time: an order-50 answer may hold 40 million digits.
    qsizetype at = 0;
    for (; at + 8 <= text.size(); at += 8) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + at, sizeof word);
        if (!AllDigits(word))
            return false;
    }
    for (; at < text.size(); ++at) {
        if (text[at] < '0' || text[at] > '9')
            return false;
    }
    return true;
}

// Digits of a positive integer, or "0", without a leading zero.
bool IsCanonicalDigits(QByteArrayView text)
{
    return IsDigits(text) && (text.size() == 1 || text.front() != '0');
}

} // namespace

void AppendExactInteger(QString &text, double value)
{
    DigitBuffer buffer;
    // -0 is not below 0: it shows as "0".
    if (value < 0)
        text += QLatin1Char('-');
    text += IntegerDigits(value, buffer);
}

void AppendExactInteger(QByteArray &text, double value)
{
    DigitBuffer buffer;
    if (value < 0)
        text += '-';
    const QLatin1StringView digits = IntegerDigits(value, buffer);
    text.append(digits.data(), digits.size());
}

std::optional<ExactNumber> ParseExactInteger(QByteArrayView text)
{
    ExactNumber number;
    number.negative = text.startsWith('-');
    number.numerator = number.negative ? text.sliced(1) : text;
    if (!IsCanonicalDigits(number.numerator) || (number.negative && number.isZero()))
        return std::nullopt;
    return number;
}

std::optional<ExactNumber> ParseExactFraction(QByteArrayView text)
{
    const qsizetype slash = text.indexOf('/');
    if (slash < 0)
        return ParseExactInteger(text);
    std::optional<ExactNumber> number = ParseExactInteger(text.first(slash));
    if (!number || number->isZero())
        return std::nullopt;
    number->denominator = text.sliced(slash + 1);
    if (!IsCanonicalDigits(number->denominator) || number->denominator == QByteArrayView("1")
        || number->denominator == QByteArrayView("0"))
        return std::nullopt;
    return number;
}

void AppendExactNumber(QString &text, const ExactNumber &number)
{
    if (number.negative)
        text += QLatin1Char('-');
    text += QLatin1StringView(number.numerator);
    if (!number.denominator.isEmpty()) {
        text += QLatin1Char('/');
        text += QLatin1StringView(number.denominator);
    }
}

std::optional<RoundedElement> ParseRoundedElement(QByteArrayView text)
{
    namespace protocol = helper_protocol;
    RoundedElement element;
    element.negative = text.startsWith('-');
    const QByteArrayView rest = element.negative ? text.sliced(1) : text;
    if (rest == QByteArrayView("inf")) {
        element.infinite = true;
        return element;
    }
    const qsizetype e = rest.indexOf('e');
    if (e < 0)
        return std::nullopt;
    element.digits = rest.first(e);
    const QByteArrayView exponent = rest.sliced(e + 1);
    if (!IsCanonicalDigits(element.digits))
        return std::nullopt;
    const bool zero = element.digits == QByteArrayView("0");

    // The fixed form: m below 10^21, no sign on 0.
    constexpr qsizetype fixedDigits = protocol::RoundedLargeExponent + protocol::RoundedDecimals;
    if (exponent == QByteArrayView("-3")) {
        static_assert(protocol::RoundedDecimals == 3);
        if (element.digits.size() > fixedDigits || (element.negative && zero))
            return std::nullopt;
        element.exponent = -protocol::RoundedDecimals;
        return element;
    }

    // The E form: k of at most three digits, and m 10^k from 10^18 on and
    // below 10^309, beyond which every value's nearest double is infinite.
    if (zero || element.digits.size() > protocol::RoundedSignificantDigits || element.digits.back() == '0'
        || !IsCanonicalDigits(exponent) || exponent.size() > 3)
        return std::nullopt;
    int k = 0;
    for (const char c : exponent)
        k = 10 * k + (c - '0');
    const int first = k + static_cast<int>(element.digits.size()) - 1;
    if (first < protocol::RoundedLargeExponent || first > DBL_MAX_10_EXP)
        return std::nullopt;
    element.exponent = k;
    return element;
}

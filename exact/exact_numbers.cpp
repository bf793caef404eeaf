#include "exact/exact_numbers.h"

#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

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

std::optional<double> ParseNearestDouble(QByteArrayView text)
{
    constexpr double infinity = std::numeric_limits<double>::infinity();
    if (text == QByteArrayView("inf"))
        return infinity;
    if (text == QByteArrayView("-inf"))
        return -infinity;

    const bool negative = text.startsWith('-');
    QByteArrayView rest = negative ? text.sliced(1) : text;
    if (!rest.startsWith("0x"))
        return std::nullopt;
    rest = rest.sliced(2);
    // from_chars takes a sign of its own, which "%a" never puts after "0x".
    if (rest.isEmpty() || !std::isxdigit(static_cast<unsigned char>(rest.front())))
        return std::nullopt;
    // from_chars reads in the "C" format whatever the locale says, unlike
    // strtod, which would want a comma under Polish settings.
    double value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value, std::chars_format::hex);
    if (error != std::errc() || end != rest.data() + rest.size() || std::isinf(value))
        return std::nullopt;
    return negative ? -value : value;
}

#include "exact/exact_numbers.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "text/exact_decimal.h"

namespace {

std::string IntegerDigits(double value)
{
    Q_ASSERT(std::isfinite(value) && value == std::trunc(value));
    return ExactIntegerDigits(std::fabs(value));
}

bool IsDigits(QByteArrayView text)
{
    if (text.isEmpty())
        return false;
    for (const char c : text) {
        if (c < '0' || c > '9')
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
    const std::string digits = IntegerDigits(value);
    // -0 is not below 0: it shows as "0".
    if (value < 0)
        text += QLatin1Char('-');
    text += QLatin1StringView(digits.data(), static_cast<qsizetype>(digits.size()));
}

void AppendExactInteger(QByteArray &text, double value)
{
    const std::string digits = IntegerDigits(value);
    if (value < 0)
        text += '-';
    text.append(digits.data(), static_cast<qsizetype>(digits.size()));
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

#include "text/report_number.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <string>

#include "text/exact_decimal.h"

namespace {

// AppendReportDecimal, inlined into AppendReportNumber: the report writes
// thousands of numbers.
inline void AppendDecimal(QString &text, bool negative, std::string_view digits, int exponent, QChar separator)
{
    Q_ASSERT(!digits.empty() && (digits.size() == 1 || digits.front() != '0'));
    if (negative && digits != "0")
        text += QLatin1Char('-');

    if (exponent < 0) {
        Q_ASSERT(exponent >= -3);
        const qsizetype decimals = -exponent;
        const auto length = static_cast<qsizetype>(digits.size());
        // At least one integer digit: "0,05", not ",05".
        if (length > decimals) {
            text += QLatin1StringView(digits.data(), length - decimals);
            text += separator;
            text += QLatin1StringView(digits.data() + length - decimals, decimals);
        } else {
            text += QLatin1Char('0');
            text += separator;
            text += QLatin1StringView("000", decimals - length);
            text += QLatin1StringView(digits.data(), length);
        }
        return;
    }

    while (digits.size() > 1 && digits.back() == '0') {
        digits.remove_suffix(1);
        ++exponent;
    }
    text += QLatin1Char(digits.front());
    if (digits.size() > 1) {
        text += separator;
        text += QLatin1StringView(digits.data() + 1, static_cast<qsizetype>(digits.size() - 1));
    }
    text += QLatin1Char('E');
    // The exponent of the first digit, without a string of its own.
    char power[12];
    const auto end = std::to_chars(power, power + sizeof power, exponent + static_cast<int>(digits.size()) - 1).ptr;
    text += QLatin1StringView(power, end - power);
}

} // namespace

void AppendReportNumber(QString &text, double value, int decimals, QChar separator)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value)) {
        text += QLatin1StringView("NAN");
        return;
    }
    if (std::isinf(value)) {
        text += QLatin1StringView(negative ? "-INF" : "INF");
        return;
    }

    const double magnitude = std::fabs(value);
    if (magnitude >= 1e18) {
        const SignificantDigits rounded = RoundSignificant(ExactIntegerDigits(magnitude), ReportSignificantDigits);
        const int last = rounded.exponent - static_cast<int>(rounded.digits.size()) + 1;
        AppendDecimal(text, negative, rounded.digits, last, separator);
        return;
    }

    // 100 and 1000 have 7 significant bits at most, so the product fits the
    // 64-bit significand exactly and roundl decides halfway cases on the true
    // value; printf would round them to even.
    Q_ASSERT(decimals == 2 || decimals == 3);
    const long double scaled = std::roundl(magnitude * (decimals == 3 ? 1000.0L : 100.0L));
    // Most values fit 64 bits, whose digits go straight into a buffer here:
    // the 5000 numbers of an order-50 report go into their line without an
    // allocation of their own.
    if (scaled < 0x1p64L) {
        char digits[24];
        const auto end = std::to_chars(digits, digits + sizeof digits, static_cast<std::uint64_t>(scaled)).ptr;
        AppendDecimal(text, negative, std::string_view(digits, static_cast<std::size_t>(end - digits)), -decimals,
                      separator);
        return;
    }
    AppendDecimal(text, negative, ExactIntegerDigits(scaled), -decimals, separator);
}

QString ReportNumber(double value, int decimals, QChar separator)
{
    QString text;
    AppendReportNumber(text, value, decimals, separator);
    return text;
}

void AppendReportDecimal(QString &text, bool negative, std::string_view digits, int exponent, QChar separator)
{
    AppendDecimal(text, negative, digits, exponent, separator);
}

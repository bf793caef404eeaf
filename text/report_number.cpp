#include "text/report_number.h"

#include <cmath>
#include <string>

#include "text/exact_decimal.h"

namespace {

constexpr int GeneralDigits = 15;

void AppendGeneralForm(QString &text, double magnitude, QChar separator)
{
    SignificantDigits rounded = RoundSignificant(ExactIntegerDigits(magnitude), GeneralDigits);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    text += QLatin1Char(rounded.digits[0]);
    if (rounded.digits.size() > 1) {
        text += separator;
        text += QLatin1StringView(rounded.digits.data() + 1, static_cast<qsizetype>(rounded.digits.size() - 1));
    }
    text += QLatin1Char('E');
    text += QString::number(rounded.exponent);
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
        if (negative)
            text += QLatin1Char('-');
        AppendGeneralForm(text, magnitude, separator);
        return;
    }

    // 100 and 1000 have 7 significant bits at most, so the product fits the
    // 64-bit significand exactly and roundl decides halfway cases on the true
    // value; printf would round them to even.
    Q_ASSERT(decimals == 2 || decimals == 3);
    const long double scaled = std::roundl(magnitude * (decimals == 3 ? 1000.0L : 100.0L));
    if (scaled == 0.0L) {
        text += QLatin1Char('0');
        text += separator;
        text += QLatin1StringView("000", decimals);
        return;
    }
    if (negative)
        text += QLatin1Char('-');

    // Short digit strings live inside std::string: the 5000 numbers of an
    // order-50 report go into their line without an allocation of their own.
    const std::string digitText = ExactIntegerDigits(scaled);
    const char *digits = digitText.data();
    const auto length = static_cast<qsizetype>(digitText.size());
    // At least one integer digit: "0,05", not ",05".
    if (length > decimals) {
        text += QLatin1StringView(digits, length - decimals);
        text += separator;
        text += QLatin1StringView(digits + length - decimals, decimals);
    } else {
        text += QLatin1Char('0');
        text += separator;
        text += QLatin1StringView("000", decimals - length);
        text += QLatin1StringView(digits, length);
    }
}

QString ReportNumber(double value, int decimals, QChar separator)
{
    QString text;
    AppendReportNumber(text, value, decimals, separator);
    return text;
}

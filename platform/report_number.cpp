#include "platform/report_number.h"

#include <cmath>

#include "platform/exact_decimal.h"

namespace {

constexpr int GeneralDigits = 15;

QString GeneralForm(double magnitude, QChar separator)
{
    SignificantDigits rounded = RoundSignificant(ExactIntegerDigits(magnitude), GeneralDigits);
    while (rounded.digits.size() > 1 && rounded.digits.back() == '0')
        rounded.digits.pop_back();
    QString text(QLatin1Char(rounded.digits[0]));
    if (rounded.digits.size() > 1)
        text += separator + QString::fromLatin1(rounded.digits.substr(1));
    return text + QLatin1Char('E') + QString::number(rounded.exponent);
}

} // namespace

QString ReportNumber(double value, int decimals, QChar separator)
{
    const QString sign = std::signbit(value) ? QStringLiteral("-") : QString();
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return sign + QStringLiteral("INF");

    const double magnitude = std::fabs(value);
    if (magnitude >= 1e18)
        return sign + GeneralForm(magnitude, separator);

    // 100 and 1000 have 7 significant bits at most, so the product fits the
    // 64-bit significand exactly and roundl decides halfway cases on the true
    // value; printf would round them to even.
    Q_ASSERT(decimals == 2 || decimals == 3);
    const long double scale = decimals == 3 ? 1000.0L : 100.0L;
    const long double scaled = std::roundl(magnitude * scale);
    QString digits = QString::fromStdString(ExactIntegerDigits(scaled));
    digits = digits.rightJustified(decimals + 1, QLatin1Char('0'));
    digits.insert(digits.size() - decimals, separator);
    return scaled == 0.0L ? digits : sign + digits;
}

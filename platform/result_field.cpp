/*
 * Formats a double as the result file's number field: NaN and infinities become words, magnitudes
 * of 2^120 or more go to ExponentForm, and the rest are scaled by 100, rounded, and given a point
 * before the last two digits, right-aligned in FieldWidth characters.
 */
#include "platform/result_field.h"

#include <cmath>
#include <cstdlib>

#include "platform/exact_decimal.h"

namespace {

constexpr int FieldWidth = 8;

QString ExponentForm(bool negative, double magnitude)
{
    const SignificantDigits rounded = RoundSignificant(ExactIntegerDigits(magnitude), 2);
    QString text;
    text += QLatin1Char(negative ? '-' : ' ');
    text += QLatin1Char(rounded.digits[0]);
    text += QLatin1Char('.');
    text += QLatin1Char(rounded.digits[1]);
    text += QLatin1Char('E');
    text += QLatin1Char(rounded.exponent < 0 ? '-' : '+');
    // The exponent is padded to four digits, so 36 gives "+0036".
    text += QString::number(std::abs(rounded.exponent)).rightJustified(4, QLatin1Char('0'));
    return text;
}

} // namespace

QString ResultField(double value)
{
    const bool negative = std::signbit(value);
    const QString sign = negative ? QStringLiteral("-") : QString();
    if (std::isnan(value))
        return QStringLiteral("NAN").rightJustified(FieldWidth);
    if (std::isinf(value))
        return (sign + QStringLiteral("INF")).rightJustified(FieldWidth);

    const double magnitude = std::fabs(value);
    if (magnitude >= std::ldexp(1.0, 120))
        return ExponentForm(negative, magnitude);

    // The product is exact in long double (53 + 7 bits), so roundl decides
    // halfway cases on the true value; printf would round them to even.
    QString digits = QString::fromStdString(ExactIntegerDigits(std::roundl(magnitude * 100.0L)));
    // Padded to three digits so that there is an integer digit: 0.05 rounds to 5, giving "005",
    // then "0.05".
    digits = digits.rightJustified(3, QLatin1Char('0'));
    digits.insert(digits.size() - 2, QLatin1Char('.'));
    // The sign comes from signbit, not from the rounded digits, so -0.001 gives "-0.00".
    return (sign + digits).rightJustified(FieldWidth);
}

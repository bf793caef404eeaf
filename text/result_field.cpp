#include "text/result_field.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "text/exact_decimal.h"

namespace {

constexpr qsizetype FieldWidth = 8;

void AppendAligned(QByteArray &line, const char *text, qsizetype length)
{
    if (length < FieldWidth)
        line.append(FieldWidth - length, ' ');
    line.append(text, length);
}

void AppendExponentForm(QByteArray &line, bool negative, double magnitude)
{
    const SignificantDigits rounded = RoundSignificant(ExactIntegerDigits(magnitude), 2);
    char text[16];
    const int length = std::snprintf(text, sizeof text, "%c%c.%cE%c%04d", negative ? '-' : ' ', rounded.digits[0],
                                     rounded.digits[1], rounded.exponent < 0 ? '-' : '+', std::abs(rounded.exponent));
    line.append(text, length);
}

} // namespace

void AppendResultField(QByteArray &line, double value)
{
    const bool negative = std::signbit(value);
    if (std::isnan(value))
        return AppendAligned(line, "NAN", 3);
    if (std::isinf(value))
        return negative ? AppendAligned(line, "-INF", 4) : AppendAligned(line, "INF", 3);

    const double magnitude = std::fabs(value);
    if (magnitude >= std::ldexp(1.0, 120))
        return AppendExponentForm(line, negative, magnitude);

    // The product is exact in long double (53 + 7 bits), so roundl decides
    // halfway cases on the true value; printf would round them to even.
    const long double scaled = std::roundl(magnitude * 100.0L);
    // Short digit strings live inside std::string: the 2500 fields of an
    // order-50 file build no string on the heap.
    const std::string digitText = ExactIntegerDigits(scaled);
    const char *digits = digitText.data();
    const auto length = static_cast<qsizetype>(digitText.size());

    // Sign, integer digits (at least "0"), point, two decimals; below 2^120
    // times 100 there are at most 39 digits.
    char field[48];
    char *p = field;
    if (negative)
        *p++ = '-';
    if (length <= 2) {
        *p++ = '0';
        *p++ = '.';
        if (length == 1)
            *p++ = '0';
        for (qsizetype i = 0; i < length; ++i)
            *p++ = digits[i];
    } else {
        for (qsizetype i = 0; i < length - 2; ++i)
            *p++ = digits[i];
        *p++ = '.';
        *p++ = digits[length - 2];
        *p++ = digits[length - 1];
    }
    AppendAligned(line, field, p - field);
}

QString ResultField(double value)
{
    QByteArray field;
    AppendResultField(field, value);
    return QString::fromLatin1(field);
}

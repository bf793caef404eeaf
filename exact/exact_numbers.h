// The number texts of the exact view, and the numbers of the helper's
// answer, which are checked before any of them goes into a text.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

// Appends the integer that an integer-valued finite double holds exactly, in
// decimal, "-" before a negative one; -0 is "0". A double typed with 20
// digits shows the digits of the double it became.
void AppendExactInteger(QString &text, double value);
void AppendExactInteger(QByteArray &text, double value);

// An integer or a fraction of the helper's answer, its digits viewing the
// answer's line.
struct ExactNumber {
    bool negative = false;
    QByteArrayView numerator;   // decimal digits, no leading zero ("0" for zero)
    QByteArrayView denominator; // decimal digits of q > 1, empty for an integer

    bool isZero() const { return numerator == QByteArrayView("0"); }
};

// An integer as the helper writes it: "0", or an optional "-" and digits
// without a leading zero. Nothing otherwise.
std::optional<ExactNumber> ParseExactInteger(QByteArrayView text);

// An integer as above, or "p/q": p a nonzero integer, q > 1 without a
// leading zero. Lowest terms are the helper's to ensure.
std::optional<ExactNumber> ParseExactFraction(QByteArrayView text);

// Appends the number: "-" before a negative one, the numerator, and "/q"
// for a fraction.
void AppendExactNumber(QString &text, const ExactNumber &number);

// A double as C99's "%a" writes it ("0x1.8p-3", "-0x1p+0", "0x0p+0"), or
// "inf" / "-inf". Nothing otherwise. Independent of the C locale.
std::optional<double> ParseNearestDouble(QByteArrayView text);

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

// An element of the inverse rounded as the report rounds it, as the helper
// sends it ("round", helper_protocol.h): digits 10^exponent, its digits
// viewing the answer's line; or a value whose nearest double is infinite.
struct RoundedElement {
    bool infinite = false;
    bool negative = false; // never with the digits "0"
    QByteArrayView digits; // no leading zero ("0" for zero)
    int exponent = 0;      // -3 for the fixed form, 0 or more for the E form
};

// A "round" value: "inf", "-inf", or "<m>e<k>" with an optional "-" where m
// is not 0, m without a leading zero, and either k = -3 with m below 10^21,
// or k without a leading zero, m of 1 to 15 digits not ending in 0, and
// m 10^k from 10^18 to below 10^309. Nothing otherwise.
std::optional<RoundedElement> ParseRoundedElement(QByteArrayView text);

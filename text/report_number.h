// The number text of the on-screen report.
#pragma once

#include <QChar>
#include <QString>

// Appends to `text` the number with `decimals` (2 or 3) digits after
// `separator`, rounded halfway away from zero on the exact value of the
// double, all integer digits, no padding. A value that rounds to zero is "0"
// and zeros, without a sign. A magnitude of 1e18 or more is written as at
// most 15 significant digits, rounded alike, trailing zeros dropped, the
// separator after the first digit only when more follow, then "E" and the
// plain exponent ("1E20", "-2,5E19"). Infinities and NaN give "INF", "-INF"
// and "NAN".
void AppendReportNumber(QString &text, double value, int decimals, QChar separator);

// The same text on its own.
QString ReportNumber(double value, int decimals, QChar separator);

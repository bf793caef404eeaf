// The number field of the result file.
#pragma once

#include <QByteArray>
#include <QString>

// Appends to `line` the number with two decimals and "." as the point,
// rounded halfway away from zero on the exact value of the double, with a
// minus sign for every negative value, also one that rounds to zero and
// negative zero. Right-aligned in 8 characters; a longer text is appended
// whole. A magnitude of 2^120 or more is written as sign (space or "-"),
// d.d, "E", exponent sign and four exponent digits. Infinities and NaN give
// "INF", "-INF" and "NAN", aligned alike. ASCII only.
void AppendResultField(QByteArray &line, double value);

// The same field on its own.
QString ResultField(double value);

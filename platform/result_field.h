// The number field of the result file.
#pragma once

#include <QString>

// Two decimals with "." as the point, rounded halfway away from zero on the
// exact value of the double, and a minus sign for every negative value, also
// one that rounds to zero and negative zero. Right-aligned in 8 characters;
// a longer text is returned whole. A magnitude of 2^120 or more is written as
// sign (space or "-"), d.d, "E", exponent sign and four exponent digits.
// Infinities and NaN give "INF", "-INF" and "NAN", aligned alike.
QString ResultField(double value);

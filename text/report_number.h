// The number text of the on-screen report.
#pragma once

#include <QChar>
#include <QString>

#include <string_view>

// The report's two forms: below 10^ReportLargeExponent the fixed form, from
// there on the E form with at most ReportSignificantDigits digits.
inline constexpr int ReportLargeExponent = 18;
inline constexpr int ReportSignificantDigits = 15;

// Appends to `text` the number with `decimals` (2 or 3) digits after
// `separator`, rounded halfway away from zero on the exact value of the
// double, all integer digits, no padding. A value that rounds to zero is "0"
// and zeros, without a sign. A magnitude of 1e18 or more is written as at
// most 15 significant digits, rounded alike, trailing zeros dropped, the
// separator after the first digit only when more follow, then "E" and the
// plain exponent ("1E20", "-2,5E19"). Infinities and NaN give "INF", "-INF"
// and "NAN". The digits go through AppendReportDecimal.
void AppendReportNumber(QString &text, double value, int decimals, QChar separator);

// The same text on its own.
QString ReportNumber(double value, int decimals, QChar separator);

// Appends to `text` a number already rounded, digits * 10^exponent, as the
// report writes it, "-" before it when `negative` and the digits are not
// "0". `digits` are decimal digits without a leading zero, or "0".
// - exponent -1 to -3: the fixed form with -exponent decimals after
//   `separator`, at least one integer digit ("38", -3 gives "0,038");
// - exponent 0 or more: the E form, its trailing zeros dropped
//   ("176366841446208", 8 gives "1,76366841446208E22"; "1", 18 gives
//   "1E18").
void AppendReportDecimal(QString &text, bool negative, std::string_view digits, int exponent, QChar separator);

// Conversion of one matrix element's text to a double.
#pragma once

#include <QString>

// One optional minus sign followed by one or more decimal digits gives the
// nearest double ("-0" gives negative zero). Any other text, and a number
// whose nearest double would be infinite, gives positive zero.
double ElementTextToDouble(const QString &text);

/*
 * Keeps the locale's separator in one shared character that ReadDecimalSeparator overwrites and
 * DecimalSeparator returns.
 */
#include "text/decimal_separator.h"

#include <QLocale>

namespace {
QChar separator = QLatin1Char('.');
}

void ReadDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    separator = point.isEmpty() ? QLatin1Char('.') : point.front();
}

QChar DecimalSeparator()
{
    return separator;
}

// What one matrix element's text is worth, worked out independently of the
// program's converter: the C library's strtod in the "C" locale.
#pragma once

#include <QString>

#include <clocale>
#include <cmath>
#include <cstdlib>
#include <locale.h>
#include <string>

inline bool IsElementNumber(const QString &text)
{
    const qsizetype from = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == from)
        return false;
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i].unicode() < u'0' || text[i].unicode() > u'9')
            return false;
    }
    return true;
}

// -?[0-9]+ is the nearest double, unless that is infinite; anything else,
// and an infinite one, is positive zero.
inline double ReferenceElementValue(const QString &text)
{
    if (!IsElementNumber(text))
        return 0.0;
    static const locale_t c = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    const std::string ascii = text.toLatin1().toStdString();
    const double value = strtod_l(ascii.c_str(), nullptr, c);
    return std::isinf(value) ? 0.0 : value;
}

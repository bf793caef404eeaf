/*
 * Checks the text's form by hand, then lets std::from_chars build the double; text it rejects,
 * overflows on or leaves partly unread becomes positive zero.
 */
#include "text/element_text.h"

#include <charconv>
#include <string>

double ElementTextToDouble(const QString &text)
{
    // Empty text or a lone "-" holds no digits and gives positive zero.
    const qsizetype digitsFrom = text.startsWith(QLatin1Char('-')) ? 1 : 0;
    if (text.size() == digitsFrom)
        return 0.0;
    for (qsizetype i = digitsFrom; i < text.size(); ++i) {
        if (text[i].unicode() < u'0' || text[i].unicode() > u'9')
            return 0.0;
    }

    // from_chars rounds correctly and ignores the locale, unlike strtod.
    const std::string ascii = text.toStdString();
    double value = 0.0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    if (error != std::errc() || end != ascii.data() + ascii.size())
        return 0.0;
    return value;
}

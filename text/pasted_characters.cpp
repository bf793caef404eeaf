/*
 * Rewrites the string in place, one UTF-16 unit at a time, so its length never changes; full-width
 * digits map by their offset from U+FF10.
 */
#include "text/pasted_characters.h"

QString MapPastedCharacters(QString text)
{
    for (QChar &ch : text) {
        const char16_t c = ch.unicode();
        if (c == u'\u2212' || c == u'\uFF0D')
            ch = QLatin1Char('-');
        else if (c >= u'\uFF10' && c <= u'\uFF19')
            ch = QLatin1Char(char('0' + (c - u'\uFF10')));
        else if (c == u'\uFF0C')
            ch = QLatin1Char(',');
    }
    return text;
}

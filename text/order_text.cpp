/*
 * Parses the order field by hand in one pass: it skips leading spaces, takes the hexadecimal
 * branch when a prefix is seen and otherwise the signed decimal branch, and rejects any character
 * that is not a digit of that branch. Both branches compare the running value with their limit
 * after each digit, so overflow is caught before it can wrap.
 */
#include "text/order_text.h"

#include <cstdint>

namespace {

int HexDigit(QChar ch)
{
    const char16_t c = ch.unicode();
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

bool IsDecimalDigit(QChar ch)
{
    return ch.unicode() >= u'0' && ch.unicode() <= u'9';
}

} // namespace

std::optional<int> OrderTextToInt(const QString &text)
{
    qsizetype i = 0;
    const qsizetype end = text.size();
    while (i < end && text[i] == QLatin1Char(' '))
        ++i;

    qsizetype prefix = 0;
    if (i < end && (text[i] == QLatin1Char('$') || text[i] == QLatin1Char('x') || text[i] == QLatin1Char('X')))
        prefix = 1;
    else if (i + 1 < end && text[i] == QLatin1Char('0')
             && (text[i + 1] == QLatin1Char('x') || text[i + 1] == QLatin1Char('X')))
        prefix = 2;

    if (prefix > 0) {
        i += prefix;
        if (i == end)
            return std::nullopt;
        std::uint64_t value = 0;
        for (; i < end; ++i) {
            const int digit = HexDigit(text[i]);
            if (digit < 0)
                return std::nullopt;
            value = value * 16 + digit;
            if (value > 0xFFFFFFFFu)
                return std::nullopt;
        }
        // "0xFFFFFFFF" stays within the limit and the 32-bit cast makes it -1.
        return static_cast<int>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    if (i < end && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-'))) {
        negative = text[i] == QLatin1Char('-');
        ++i;
    }
    if (i == end)
        return std::nullopt;
    // The negative limit is one larger, so "-2147483648" reaches 2^31 and negates to the smallest
    // int, while "2147483648" fails.
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < end; ++i) {
        if (!IsDecimalDigit(text[i]))
            return std::nullopt;
        magnitude = magnitude * 10 + (text[i].unicode() - u'0');
        if (magnitude > limit)
            return std::nullopt;
    }
    return static_cast<int>(negative ? -magnitude : magnitude);
}

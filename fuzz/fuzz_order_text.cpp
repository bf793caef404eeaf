// OrderTextToInt against a plain parse of the order field's grammar.
#include <QString>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "fuzz/input_texts.h"
#include "text/order_text.h"

namespace {

int HexValue(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    return -1;
}

// Digits are judged as a string: leading zeros dropped, then the length and
// a plain comparison with the limit decide the range, so no running overflow
// check is shared with the code under test.
std::optional<std::uint64_t> DigitsValue(const std::u16string &digits, int base, const std::u16string &limit)
{
    std::size_t first = 0;
    while (first + 1 < digits.size() && digits[first] == u'0')
        ++first;
    const std::u16string significant = digits.substr(first);
    std::u16string folded;
    for (char16_t c : significant)
        folded += (c >= u'A' && c <= u'F') ? static_cast<char16_t>(c - u'A' + u'a') : c;
    if (folded.size() > limit.size() || (folded.size() == limit.size() && folded > limit))
        return std::nullopt;
    std::uint64_t value = 0;
    for (char16_t c : folded)
        value = value * base + HexValue(c);
    return value;
}

std::optional<int> ReferenceOrder(const QString &text)
{
    const std::u16string s(reinterpret_cast<const char16_t *>(text.utf16()), text.size());
    std::size_t i = 0;
    while (i < s.size() && s[i] == u' ')
        ++i;
    const std::u16string rest = s.substr(i);

    for (const std::u16string prefix : {u"0x", u"0X", u"$", u"x", u"X"}) {
        if (rest.compare(0, prefix.size(), prefix) != 0)
            continue;
        const std::u16string digits = rest.substr(prefix.size());
        if (digits.empty())
            return std::nullopt;
        for (char16_t c : digits) {
            if (HexValue(c) < 0)
                return std::nullopt;
        }
        const auto value = DigitsValue(digits, 16, u"ffffffff");
        if (!value)
            return std::nullopt;
        const auto bits = static_cast<std::uint32_t>(*value);
        return bits >= 0x80000000u ? static_cast<int>(static_cast<std::int64_t>(bits) - (std::int64_t{1} << 32))
                                   : static_cast<int>(bits);
    }

    bool negative = false;
    std::u16string digits = rest;
    if (!digits.empty() && (digits[0] == u'+' || digits[0] == u'-')) {
        negative = digits[0] == u'-';
        digits.erase(0, 1);
    }
    if (digits.empty())
        return std::nullopt;
    for (char16_t c : digits) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
    }
    const auto value = DigitsValue(digits, 10, negative ? u"2147483648" : u"2147483647");
    if (!value)
        return std::nullopt;
    return static_cast<int>(negative ? -static_cast<std::int64_t>(*value) : static_cast<std::int64_t>(*value));
}

void Check(const QString &text, const char *decoding)
{
    const std::optional<int> got = OrderTextToInt(text);
    const std::optional<int> expected = ReferenceOrder(text);
    if (got == expected)
        return;
    std::fprintf(stderr, "OrderTextToInt(%s text \"%s\"): got %s%d, expected %s%d\n", decoding,
                 text.toUtf8().constData(), got ? "" : "invalid ", got.value_or(0), expected ? "" : "invalid ",
                 expected.value_or(0));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ForEachDecoding(data, size, Check);
    return 0;
}

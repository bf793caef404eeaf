// OrderTextToInt against a reference that reads the order field's grammar
// with std::from_chars and shares no code with it.
#include <QString>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "fuzz/input_texts.h"
#include "text/order_text.h"

namespace {

// The digits after the prefix or the sign go to std::from_chars, which takes
// no spaces, no "+" and no base prefix, a minus sign only into a signed type,
// and reports a value out of the type's range.
std::optional<int> ReferenceOrder(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    // The grammar is ASCII: any other character after the spaces refuses it.
    std::string rest;
    for (; i < text.size(); ++i) {
        if (text[i].unicode() > 0x7F)
            return std::nullopt;
        rest += static_cast<char>(text[i].unicode());
    }
    const char *first = rest.data();
    const char *last = rest.data() + rest.size();

    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (!rest.starts_with(prefix))
            continue;
        // Up to 32 bits, taken as two's complement.
        std::uint32_t bits = 0;
        const auto [end, error] = std::from_chars(first + prefix.size(), last, bits, 16);
        if (error != std::errc{} || end != last)
            return std::nullopt;
        return static_cast<int>(bits);
    }

    if (rest.starts_with('+')) {
        ++first;
        if (first != last && *first == '-')
            return std::nullopt;
    }
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(first, last, value, 10);
    if (error != std::errc{} || end != last)
        return std::nullopt;
    return value;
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

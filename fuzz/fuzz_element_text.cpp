// ElementTextToDouble against strtod in the "C" locale.
#include <QString>

#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "fuzz/element_reference.h"
#include "fuzz/input_texts.h"
#include "text/element_text.h"

namespace {

void Fail(const QString &text, const char *decoding, const char *what, double got, double expected)
{
    std::fprintf(stderr, "ElementTextToDouble(%s text \"%s\"): %s: got %.17g (bits %016llx), expected %.17g\n",
                 decoding, text.toUtf8().constData(), what, got,
                 static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(got)), expected);
    std::abort();
}

void Check(const QString &text, const char *decoding)
{
    const double got = ElementTextToDouble(text);
    const double expected = ReferenceElementValue(text);
    if (!std::isfinite(got))
        Fail(text, decoding, "not finite", got, expected);
    // Bits, not ==: the sign of zero is part of the result.
    if (std::bit_cast<std::uint64_t>(got) != std::bit_cast<std::uint64_t>(expected))
        Fail(text, decoding, "wrong value", got, expected);

    // "-0", "-000...": negative zero, which the comparison above only
    // catches if strtod agrees; say it outright.
    if (text.size() >= 2 && text[0] == QLatin1Char('-') && text.mid(1).count(QLatin1Char('0')) == text.size() - 1
        && !(got == 0.0 && std::signbit(got)))
        Fail(text, decoding, "not negative zero", got, -0.0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    ForEachDecoding(data, size, Check);
    return 0;
}

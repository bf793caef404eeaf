#include "view_texts/large_elements.h"

#include <algorithm>
#include <cmath>

namespace {

// Below 2^53 every integer is a double; from there on, a typed element may
// have become another integer.
constexpr double LargeElement = 0x1p53;

} // namespace

void AppendLargeElementsParagraph(QString &text, const std::vector<double> &entered)
{
    const auto large = [](double value) { return std::fabs(value) >= LargeElement; };
    if (std::any_of(entered.begin(), entered.end(), large))
        text += QStringLiteral("\nElementy o module co najmniej 9007199254740992 (2^53) program przechowuje w "
                               "przybliżeniu, więc mogą się różnić od wpisanych.\n");
}

// Conversion of the order field's text to an integer.
#pragma once

#include <QString>
#include <optional>

// Leading spaces, then either an optionally signed decimal in the 32-bit
// signed range, or one of the prefixes "$", "x", "X", "0x", "0X" followed by
// up to 32 bits of hexadecimal digits taken as two's complement; nothing after
// the digits. Returns nothing when the text is not of that form.
std::optional<int> OrderTextToInt(const QString &text);

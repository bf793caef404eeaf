// The texts one fuzz input stands for: its bytes as UTF-8 and as Latin-1,
// and pairs of bytes as UTF-16 units, which reach every code unit, lone
// surrogates and other scripts' digits among them.
#pragma once

#include <QString>

#include <cstddef>
#include <cstdint>

template <class Check>
void ForEachDecoding(const std::uint8_t *data, std::size_t size, Check check)
{
    const char *bytes = reinterpret_cast<const char *>(data);
    const auto length = static_cast<qsizetype>(size);
    check(QString::fromUtf8(bytes, length), "UTF-8");
    check(QString::fromLatin1(bytes, length), "Latin-1");
    QString units(length / 2, Qt::Uninitialized);
    for (qsizetype i = 0; i < length / 2; ++i)
        units[i] = QChar(static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8));
    check(units, "UTF-16");
}

// Equality of doubles bit for bit: the sign of zero counts, and so does
// which NaN.
#pragma once

#include <bit>
#include <cstdint>

inline bool SameBits(double a, double b)
{
    return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

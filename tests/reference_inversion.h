// A straightforward implementation of the same inversion, kept as the
// reference that the fast kernel must match bit for bit: the formulas of
// InvertInPlace in their plainest form, with every stored value tested for
// overflow on its own.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"

namespace reference {

// Rounds an extended result to double for storing; a value beyond the
// range of a double is an error, and nothing is stored then.
inline double Store(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

// Same contract as InvertInPlace, but an overflow throws at the value that
// overflows, before it is stored, and the overflow flag is neither cleared
// nor tested.
inline bool InvertInPlace(TMatrix &a, int n, std::uint8_t *stepPivots = nullptr)
{
    if (n <= 0)
        return true;

    bool ColumnUsed[MaxOrder + 1];
    std::uint8_t PivotColumn[MaxOrder + 1];
    for (bool &used : ColumnUsed)
        used = false;

    for (int k = 1; k <= n; ++k) {
        double best = 0.0;
        int c = 0;
        for (int j = 1; j <= n; ++j) {
            if (!ColumnUsed[j] && std::fabs(a(k, j)) > best) {
                best = std::fabs(a(k, j));
                c = j;
            }
        }

        if (static_cast<long double>(best) < PivotThreshold)
            return false;

        const long double p = a(k, c);
        for (int i = 1; i <= n; ++i) {
            if (i == k)
                continue;
            const long double aic = a(i, c);
            for (int j = 1; j <= n; ++j) {
                if (j == c)
                    continue;
                const long double product = static_cast<long double>(a(k, j)) * aic;
                a(i, j) = Store(static_cast<long double>(a(i, j)) - product / p);
            }
        }
        for (int i = 1; i <= n; ++i) {
            if (i != k)
                a(i, c) = Store(-static_cast<long double>(a(i, c)) / p);
        }
        for (int j = 1; j <= n; ++j) {
            if (j != c)
                a(k, j) = Store(static_cast<long double>(a(k, j)) / p);
        }
        a(k, c) = Store(1.0L / p);

        PivotColumn[k] = static_cast<std::uint8_t>(c);
        ColumnUsed[c] = true;
        if (stepPivots)
            stepPivots[k - 1] = PivotColumn[k];
    }

    TMatrix Scratch;
    std::memcpy(&Scratch, &a, sizeof(TMatrix));
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j)
            a(PivotColumn[k], j) = Scratch(k, j);
    }
    std::memcpy(&Scratch, &a, sizeof(TMatrix));
    for (int k = 1; k <= n; ++k) {
        for (int i = 1; i <= n; ++i)
            a(i, k) = Scratch(i, PivotColumn[k]);
    }
    return true;
}

} // namespace reference

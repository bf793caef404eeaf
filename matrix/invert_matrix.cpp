#include "matrix/invert_matrix.h"

#include <cmath>
#include <cstring>
#include <limits>

// Every formula is evaluated in the x87 extended format and rounded to double
// only when stored; the low digits of the inverse depend on it.
static_assert(std::numeric_limits<long double>::digits == 64, "long double must be the 80-bit extended format");
#ifdef __FAST_MATH__
#error "fast math would reorder and contract the formulas: build without it"
#endif

EOverflow::EOverflow()
    : std::runtime_error("Przepełnienie zmiennoprzecinkowe")
{
}

namespace {

// Rounds an extended result to double for storing; a value beyond the
// range of a double is an error, and nothing is stored then.
inline double Store(long double value)
{
    const double stored = static_cast<double>(value);
    if (std::isinf(stored))
        throw EOverflow();
    return stored;
}

} // namespace

bool InvertMatrix()
{
    return InvertInPlace(WorkMatrix, MatrixOrder);
}

bool InvertInPlace(TMatrix &a, int n, std::uint8_t *pivotColumn)
{
    // 1. Nothing to invert.
    if (n <= 0)
        return true;

    // 2. Every column is free.
    bool ColumnUsed[MaxOrder + 1];
    std::uint8_t PivotColumn[MaxOrder + 1];
    for (bool &used : ColumnUsed)
        used = false;

    // 3. One exchange step per row, rows strictly in order.
    for (int k = 1; k <= n; ++k) {
        // 3.1 Pivot search among the free columns of row k; the lowest column
        // wins a tie, and a zero is never chosen.
        double best = 0.0;
        int c = 0;
        for (int j = 1; j <= n; ++j) {
            if (!ColumnUsed[j] && std::fabs(a(k, j)) > best) {
                best = std::fabs(a(k, j));
                c = j;
            }
        }

        // 3.2 Singularity test, against an absolute threshold.
        if (static_cast<long double>(best) < PivotThreshold)
            return false;

        // 3.3 The exchange step; every division is by the stored pivot.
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

        // 3.4 Record the step.
        PivotColumn[k] = static_cast<std::uint8_t>(c);
        ColumnUsed[c] = true;
        if (pivotColumn)
            pivotColumn[k - 1] = PivotColumn[k];
    }

    // 4. Placement of rows: row k moves to row PivotColumn[k].
    TMatrix Scratch;
    std::memcpy(&Scratch, &a, sizeof(TMatrix));
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j)
            a(PivotColumn[k], j) = Scratch(k, j);
    }

    // 5. Placement of columns: column PivotColumn[k] moves to column k.
    std::memcpy(&Scratch, &a, sizeof(TMatrix));
    for (int k = 1; k <= n; ++k) {
        for (int i = 1; i <= n; ++i)
            a(i, k) = Scratch(i, PivotColumn[k]);
    }

    // 6. Done.
    return true;
}

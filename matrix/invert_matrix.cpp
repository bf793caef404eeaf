#include "matrix/invert_matrix.h"

#include <cassert>
#include <cfenv>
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

// Sub-step 1 for one element: the product, then its quotient by the pivot,
// then the difference, each rounded to extended; to double only when stored.
inline double Eliminated(double aij, double akj, long double aic, long double p)
{
    return static_cast<double>(static_cast<long double>(aij) - (static_cast<long double>(akj) * aic) / p);
}

} // namespace

bool InvertMatrix()
{
    return InvertInPlace(WorkMatrix, MatrixOrder);
}

bool InvertInPlace(TMatrix &a, int n, std::uint8_t *stepPivots)
{
    // 1. Nothing to invert. A TMatrix holds no larger order.
    if (n <= 0)
        return true;
    assert(n <= MaxOrder);

    // 2. Every column is free.
    bool ColumnUsed[MaxOrder + 1];
    std::uint8_t PivotColumn[MaxOrder + 1];
    for (bool &used : ColumnUsed)
        used = false;

    // The stores of a step round to double without a test each: a value
    // beyond the range of a double raises the overflow flag, and the step
    // ends by looking at it. No value stored in a step is read in the same
    // step, so an infinity goes no further; and as the stores go to the
    // caller's memory, which the library call might read, the compiler keeps
    // them before it. The flag must be clear at the start; a step that finds
    // it raised ends the call, so once is enough. Clearing reloads the whole
    // x87 environment, as slow as dozens of element updates: only if raised.
    if (std::fetestexcept(FE_OVERFLOW))
        std::feclearexcept(FE_OVERFLOW);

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
            for (int j = 1; j < c; ++j)
                a(i, j) = Eliminated(a(i, j), a(k, j), aic, p);
            for (int j = c + 1; j <= n; ++j)
                a(i, j) = Eliminated(a(i, j), a(k, j), aic, p);
        }
        for (int i = 1; i <= n; ++i) {
            if (i != k)
                a(i, c) = static_cast<double>(-static_cast<long double>(a(i, c)) / p);
        }
        for (int j = 1; j <= n; ++j) {
            if (j != c)
                a(k, j) = static_cast<double>(static_cast<long double>(a(k, j)) / p);
        }
        a(k, c) = static_cast<double>(1.0L / p);
        // An overflow in any of the four sub-steps.
        if (std::fetestexcept(FE_OVERFLOW))
            throw EOverflow();

        // 3.4 Record the step.
        PivotColumn[k] = static_cast<std::uint8_t>(c);
        ColumnUsed[c] = true;
        if (stepPivots)
            stepPivots[k - 1] = PivotColumn[k];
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

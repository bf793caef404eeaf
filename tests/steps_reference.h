// The reference that the steps view is checked against: the textbook
// Gauss-Jordan elimination on [A | I] over GMP's rationals, step by step.
// It writes no text: the tests compare its numbers with those that the
// view's text holds.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <gmpxx.h>

namespace steps_reference {

// A row operation; rows count from 1.
struct Operation {
    enum class Kind {
        Swap,      // rows `row` and `other` swapped
        Scale,     // row `row` times `factor`
        Eliminate, // row `row` less `factor` times row `other`
    };
    Kind kind = Kind::Swap;
    int row = 0;
    int other = 0;
    mpq_class factor;
};

// One column: its pivot before any swap, its operations in order, and
// [A | I] after them (n x 2n, row after row); or no pivot (row 0), where
// the matrix is singular and the elimination ends.
struct Column {
    int pivotRow = 0;
    mpq_class pivot;
    std::vector<Operation> operations;
    std::vector<mpq_class> matrix;
};

struct Result {
    std::vector<mpq_class> start; // [A | I]
    std::vector<Column> columns;  // up to the singular one, if any
    bool singular = false;
    std::vector<mpq_class> inverse; // n*n, row after row, when not singular
    int swaps = 0;
    mpq_class det; // the product of the pivots and (-1)^swaps
};

// The elimination of the order-n matrix `entered` (integer-valued doubles,
// row after row): in each column k, the first row r >= k whose element is
// not 0 is swapped into row k, row k is divided by the pivot when it is not
// 1, and every other row with an element f not 0 in column k loses f times
// row k.
inline Result Eliminate(int n, const std::vector<double> &entered)
{
    const int w = 2 * n;
    std::vector<mpq_class> m(static_cast<std::size_t>(n * w));
    const auto at = [&](int i, int j) -> mpq_class & { return m[static_cast<std::size_t>(i * w + j)]; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            at(i, j) = mpz_class(entered[static_cast<std::size_t>(i * n + j)]);
        at(i, n + i) = 1;
    }

    Result result;
    result.start = m;
    result.det = 1;
    for (int k = 0; k < n; ++k) {
        Column column;
        int r = k;
        while (r < n && at(r, k) == 0)
            ++r;
        if (r == n) {
            result.columns.push_back(column);
            result.singular = true;
            result.det = 0;
            return result;
        }
        column.pivotRow = r + 1;
        column.pivot = at(r, k);
        if (r != k) {
            column.operations.push_back({Operation::Kind::Swap, k + 1, r + 1, 0});
            for (int j = 0; j < w; ++j)
                std::swap(at(k, j), at(r, j));
            ++result.swaps;
            result.det = -result.det;
        }
        result.det *= column.pivot;
        if (column.pivot != 1) {
            const mpq_class c = 1 / column.pivot;
            column.operations.push_back({Operation::Kind::Scale, k + 1, k + 1, c});
            for (int j = 0; j < w; ++j)
                at(k, j) *= c;
        }
        for (int i = 0; i < n; ++i) {
            const mpq_class f = at(i, k);
            if (i == k || f == 0)
                continue;
            column.operations.push_back({Operation::Kind::Eliminate, i + 1, k + 1, f});
            for (int j = 0; j < w; ++j)
                at(i, j) -= f * at(k, j);
        }
        column.matrix = m;
        result.columns.push_back(std::move(column));
    }

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            result.inverse.push_back(at(i, n + j));
    }
    return result;
}

} // namespace steps_reference

// A yardstick for the inversion's cost: the same exchange steps with every
// intermediate rounded to double, and the well-conditioned integer matrices
// the benchmarks time them on.
#pragma once

#include <cmath>
#include <cstring>

#include "matrix/workspace.h"

// Element (r, c) of the order-n matrix that every benchmark times: small
// integers off the diagonal and 10 n on it, so diagonally dominant, and
// every order is invertible and well conditioned.
inline int DominantElement(int n, int r, int c)
{
    return ((r * 7 + c * 13) % 19) - 9 + (r == c ? 10 * n : 0);
}

// That matrix of order n.
inline TMatrix TestMatrix(int n)
{
    TMatrix m{};
    for (int r = 1; r <= n; ++r) {
        for (int c = 1; c <= n; ++c)
            m(r, c) = DominantElement(n, r, c);
    }
    return m;
}

// The exchange steps with every intermediate rounded to double.
inline bool InvertInDouble(TMatrix &a, int n)
{
    bool used[MaxOrder + 1] = {};
    int pivotColumn[MaxOrder + 1];
    for (int k = 1; k <= n; ++k) {
        double best = 0.0;
        int c = 0;
        for (int j = 1; j <= n; ++j) {
            if (!used[j] && std::fabs(a(k, j)) > best) {
                best = std::fabs(a(k, j));
                c = j;
            }
        }
        if (best < 1e-7)
            return false;
        const double p = a(k, c);
        for (int i = 1; i <= n; ++i) {
            if (i == k)
                continue;
            for (int j = 1; j <= n; ++j) {
                if (j != c)
                    a(i, j) = a(i, j) - (a(k, j) * a(i, c)) / p;
            }
        }
        for (int i = 1; i <= n; ++i) {
            if (i != k)
                a(i, c) = -a(i, c) / p;
        }
        for (int j = 1; j <= n; ++j) {
            if (j != c)
                a(k, j) = a(k, j) / p;
        }
        a(k, c) = 1.0 / p;
        pivotColumn[k] = c;
        used[c] = true;
    }
    TMatrix scratch;
    std::memcpy(&scratch, &a, sizeof a);
    for (int k = 1; k <= n; ++k) {
        for (int j = 1; j <= n; ++j)
            a(pivotColumn[k], j) = scratch(k, j);
    }
    std::memcpy(&scratch, &a, sizeof a);
    for (int k = 1; k <= n; ++k) {
        for (int i = 1; i <= n; ++i)
            a(i, k) = scratch(i, pivotColumn[k]);
    }
    return true;
}

// The exercise generator's state: a matrix and its adjugate, kept together
// through elementary operations with multiplier ±1, in 64 bits.
#pragma once

#include <vector>

#include "exercise/exercise_matrix.h"

class MatrixAndAdjugate {
public:
    // Both of order `n`, all 0; `c` is the adjugate's bound.
    MatrixAndAdjugate(int n, long long c);

    int order() const { return n_; }
    long long &a(int i, int j) { return a_[static_cast<std::size_t>(i * n_ + j)]; }
    long long &adj(int i, int j) { return adj_[static_cast<std::size_t>(i * n_ + j)]; }
    const std::vector<long long> &matrix() const { return a_; }
    const std::vector<long long> &adjugate() const { return adj_; }
    // The matrix as the generator returns it.
    ExerciseMatrix Matrix() const;

    // Sets both to 0.
    void Clear();
    // Counts, after the elements were set directly, what nonZero() and
    // excess() say.
    void Recount();

    // The elements of the matrix that are not 0.
    int nonZero() const { return nonZero_; }
    // By how much the adjugate's elements exceed c, summed: 0 when it is
    // within its bound.
    long long excess() const { return excess_; }

    // row_i += s row_j on the matrix goes with col_j -= s col_i on the
    // adjugate; with `columns`, col_j += s col_i on the matrix with
    // row_i -= s row_j on the adjugate (i != j, s = ±1). Done only when the
    // matrix stays within `b`, the adjugate's excess does not grow, and at
    // most `mostLost` elements of the matrix turn to 0 (net); returns whether
    // it was done.
    bool TryOperation(bool columns, int i, int j, int s, long long b, int mostLost);

private:
    long long Excess(long long value) const;

    int n_;
    long long c_;
    std::vector<long long> a_, adj_;
    int nonZero_ = 0;
    long long excess_ = 0;
};

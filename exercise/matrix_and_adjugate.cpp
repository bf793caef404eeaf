/*
 * Keeps a matrix and its adjugate in step under elementary operations with multiplier ±1, with
 * running counts of the matrix's non-zero elements and of the adjugate's summed excess over c.
 * TryOperation first works out an operation's effect without writing and applies it only when it
 * passes; writes through a() and adj() leave both counts stale until Recount runs.
 */
#include "exercise/matrix_and_adjugate.h"

#include <algorithm>
#include <cstdlib>

MatrixAndAdjugate::MatrixAndAdjugate(int n, long long c)
    : n_(n)
    , c_(c)
    , a_(static_cast<std::size_t>(n * n))
    , adj_(static_cast<std::size_t>(n * n))
{
}

ExerciseMatrix MatrixAndAdjugate::Matrix() const
{
    return ExerciseMatrix{
        .order = n_, .elements = std::vector<int>(a_.begin(), a_.end()), .determinant = 0, .adjugate = {}};
}

void MatrixAndAdjugate::Clear()
{
    std::fill(a_.begin(), a_.end(), 0);
    std::fill(adj_.begin(), adj_.end(), 0);
    Recount();
}

void MatrixAndAdjugate::Recount()
{
    // Counts are rebuilt from scratch, since direct writes through a() and adj() bypass them.
    nonZero_ = 0;
    excess_ = 0;
    for (std::size_t k = 0; k < a_.size(); ++k) {
        nonZero_ += a_[k] != 0;
        excess_ += Excess(adj_[k]);
    }
}

bool MatrixAndAdjugate::TryOperation(bool columns, int i, int j, int s, long long b, int mostLost)
{
    // The matrix's changed line and the line added to it, and the
    // adjugate's changed line and the line taken from it, each element k at
    // k times its stride.
    const std::size_t n = static_cast<std::size_t>(n_);
    const std::size_t first = static_cast<std::size_t>(i), second = static_cast<std::size_t>(j);
    long long *aCell = &a_[columns ? second : first * n];
    const long long *aFrom = &a_[columns ? first : second * n];
    const std::size_t aStride = columns ? n : 1;
    long long *adjCell = &adj_[columns ? first * n : second];
    const long long *adjFrom = &adj_[columns ? second * n : first];
    const std::size_t adjStride = columns ? 1 : n;
    long long excess = excess_;
    int lost = 0;
    // This first pass writes nothing, so a refused operation leaves both matrices and both counts
    // unchanged. lost is net: with row i = [1, 0], row j = [2, -1] and s = 1, the row becomes [3,
    // -1] and lost = 0 - 1 = -1.
    for (std::size_t k = 0; k < n; ++k) {
        const long long now = aCell[k * aStride];
        const long long after = now + s * aFrom[k * aStride];
        if (after > b || after < -b)
            return false;
        lost += (now != 0) - (after != 0);
        const long long adjNow = adjCell[k * adjStride];
        excess += Excess(adjNow - s * adjFrom[k * adjStride]) - Excess(adjNow);
    }
    // Excess may not grow even while above 0, so a state beyond c only moves toward it or stays.
    if (excess > excess_ || lost > mostLost)
        return false;
    for (std::size_t k = 0; k < n; ++k) {
        long long &cell = aCell[k * aStride];
        nonZero_ -= cell != 0;
        cell += s * aFrom[k * aStride];
        nonZero_ += cell != 0;
        adjCell[k * adjStride] -= s * adjFrom[k * adjStride];
    }
    excess_ = excess;
    return true;
}

// With c = 9, -12 gives 3 and 5 gives 0.
long long MatrixAndAdjugate::Excess(long long value) const
{
    return std::max(0LL, std::llabs(value) - c_);
}

#include "exercise/exercise_matrix.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <utility>

#include "exercise/exact_check.h"

namespace {

// Once the adjugate is within c, one operation in this many may turn
// elements to 0; the others may not, which holds the walk at a higher
// density (at order 50 with b = c = 9, about 96 % against 92 %).
constexpr std::uint64_t LosingOperationsEvery = 8;

// A walk that has not bettered the densest matrix in this many steps starts
// again from the start: a few walks otherwise stay caught among matrices
// with many 0s for the whole time (d = -12 with b = c = 9 at orders 7 to 10).
constexpr std::uint64_t RestartAfterSteps = 100000;

// The generator's state: the matrix and its adjugate, kept together through
// elementary operations with multiplier ±1.
class Search {
public:
    Search(int n, int c)
        : n_(n)
        , c_(c)
        , a_(static_cast<std::size_t>(n * n))
        , adj_(static_cast<std::size_t>(n * n))
    {
    }

    long long &a(int i, int j) { return a_[static_cast<std::size_t>(i * n_ + j)]; }
    long long &adj(int i, int j) { return adj_[static_cast<std::size_t>(i * n_ + j)]; }
    const std::vector<long long> &matrix() const { return a_; }
    const std::vector<long long> &adjugate() const { return adj_; }

    void Recount()
    {
        nonZero_ = 0;
        excess_ = 0;
        for (std::size_t k = 0; k < a_.size(); ++k) {
            nonZero_ += a_[k] != 0;
            excess_ += Excess(adj_[k]);
        }
    }

    int nonZero() const { return nonZero_; }
    long long excess() const { return excess_; }

    // row_i += s row_j on the matrix goes with col_j -= s col_i on the
    // adjugate; with `columns`, col_j += s col_i on the matrix with
    // row_i -= s row_j on the adjugate. Done only when the matrix stays
    // within b and the adjugate within c, or, while it is not yet, its
    // excess over c does not grow, and when it turns at most `mostLost`
    // elements of the matrix to 0 (net).
    bool TryOperation(bool columns, int i, int j, int s, long long b, int mostLost)
    {
        // The matrix's changed line, and the adjugate's.
        const auto aCell = [&](int k) -> long long & { return columns ? a(k, j) : a(i, k); };
        const auto aFrom = [&](int k) { return columns ? a(k, i) : a(j, k); };
        const auto adjCell = [&](int k) -> long long & { return columns ? adj(i, k) : adj(k, j); };
        const auto adjFrom = [&](int k) { return columns ? adj(j, k) : adj(k, i); };
        long long excess = excess_;
        int lost = 0;
        for (int k = 0; k < n_; ++k) {
            const long long after = aCell(k) + s * aFrom(k);
            if (std::llabs(after) > b)
                return false;
            lost += (aCell(k) != 0) - (after != 0);
            const long long now = adjCell(k);
            excess += Excess(now - s * adjFrom(k)) - Excess(now);
        }
        if (excess > excess_ || lost > mostLost)
            return false;
        for (int k = 0; k < n_; ++k) {
            long long &cell = aCell(k);
            nonZero_ -= cell != 0;
            cell += s * aFrom(k);
            nonZero_ += cell != 0;
            adjCell(k) -= s * adjFrom(k);
        }
        excess_ = excess;
        return true;
    }

private:
    long long Excess(long long value) const { return std::max(0LL, std::llabs(value) - c_); }

    int n_;
    long long c_;
    std::vector<long long> a_, adj_;
    int nonZero_ = 0;
    long long excess_ = 0;
};

// Diagonal elements within b whose product is d (|d| > 1): the largest
// divisors first. Nothing when d does not split so into n factors.
std::optional<std::vector<long long>> SpreadOverDiagonal(int n, long long d, long long b)
{
    std::vector<long long> factors;
    long long rest = std::llabs(d);
    while (rest > 1) {
        long long factor = std::min(rest, b);
        while (factor > 1 && rest % factor != 0)
            --factor;
        if (factor == 1 || static_cast<int>(factors.size()) == n)
            return std::nullopt;
        factors.push_back(factor);
        rest /= factor;
    }
    factors.resize(static_cast<std::size_t>(n), 1);
    if (d < 0)
        factors[0] = -factors[0];
    return factors;
}

// A 2 x 2 block [[x, y], [z, w]] within b with x w - y z = d.
std::optional<std::array<long long, 4>> Block(long long d, long long b)
{
    for (long long x = 1; x <= b; ++x) {
        for (long long w = -b; w <= b; ++w) {
            const long long yz = x * w - d;
            for (long long y = 1; y <= b; ++y) {
                if (yz % y == 0 && std::llabs(yz / y) <= b)
                    return std::array<long long, 4>{x, y, yz / y, w};
            }
        }
    }
    return std::nullopt;
}

// The start: a matrix within b with determinant d and its adjugate, which
// may still break c. Nothing when none is found.
bool Start(Search &search, int n, long long d, long long b)
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            search.a(i, j) = 0;
            search.adj(i, j) = 0;
        }
    }
    if (d == 0) {
        // diag(0, 1, ..., 1), whose adjugate is diag(1, 0, ..., 0).
        for (int i = 1; i < n; ++i)
            search.a(i, i) = 1;
        search.adj(0, 0) = 1;
        return true;
    }
    // diag(a_1, ..., a_n), whose adjugate is diag(d / a_1, ..., d / a_n):
    // diag(d, 1, ..., 1) when d lies within b, else d spread over several.
    std::optional<std::vector<long long>> diagonal;
    if (std::llabs(d) <= b) {
        diagonal.emplace(static_cast<std::size_t>(n), 1);
        (*diagonal)[0] = d;
    } else {
        diagonal = SpreadOverDiagonal(n, d, b);
    }
    if (diagonal) {
        for (int i = 0; i < n; ++i) {
            search.a(i, i) = (*diagonal)[static_cast<std::size_t>(i)];
            search.adj(i, i) = d / search.a(i, i);
        }
        return true;
    }
    // A block B of determinant d, then 1s: the adjugate is adj(B), then d.
    const std::optional<std::array<long long, 4>> block = Block(d, b);
    if (!block)
        return false;
    const auto [x, y, z, w] = *block;
    search.a(0, 0) = x;
    search.a(0, 1) = y;
    search.a(1, 0) = z;
    search.a(1, 1) = w;
    search.adj(0, 0) = w;
    search.adj(0, 1) = -y;
    search.adj(1, 0) = -z;
    search.adj(1, 1) = x;
    for (int i = 2; i < n; ++i) {
        search.a(i, i) = 1;
        search.adj(i, i) = d;
    }
    return true;
}

} // namespace

bool WithinExerciseRanges(const ExerciseBounds &bounds)
{
    return ExerciseOrders.Contains(bounds.order) && ExerciseDeterminants.Contains(bounds.determinant)
           && ExerciseElementBounds.Contains(bounds.elementBound)
           && ExerciseAdjugateBounds.Contains(bounds.adjugateBound);
}

std::optional<ExerciseMatrix> NewExerciseMatrix(const ExerciseBounds &bounds, std::uint64_t seed,
                                                std::chrono::milliseconds timeLimit)
{
    const ExerciseClock clock = [] { return std::chrono::steady_clock::now(); };
    const ExerciseTime began = clock();
    const ExactDeadline deadline{&clock, began + timeLimit};
    const int n = bounds.order;
    const long long d = bounds.determinant;
    const long long b = bounds.elementBound;
    if (!WithinExerciseRanges(bounds))
        return std::nullopt;

    // The start, within b.
    Search search(n, bounds.adjugateBound);
    if (n == 1 ? std::llabs(d) > b : !Start(search, n, d, b))
        return std::nullopt;
    if (n == 1) {
        search.a(0, 0) = d;
        search.adj(0, 0) = 1;
    }
    search.Recount();

    // The densest state within both bounds, as the search goes.
    std::vector<long long> bestMatrix, bestAdjugate;
    int bestNonZero = -1;
    const auto keepIfBetter = [&] {
        if (search.excess() == 0 && search.nonZero() > bestNonZero) {
            bestNonZero = search.nonZero();
            bestMatrix = search.matrix();
            bestAdjugate = search.adjugate();
            return true;
        }
        return false;
    };
    const auto best = [&] {
        ExerciseMatrix matrix;
        matrix.order = n;
        matrix.elements.assign(bestMatrix.begin(), bestMatrix.end());
        return matrix;
    };
    keepIfBetter();

    // Random operations until `until`, or until every element is non-zero;
    // from the start again when the walk is stale.
    std::mt19937_64 random(seed);
    std::uniform_int_distribution<int> index(0, n - 1);
    std::uint64_t staleSteps = 0;
    const auto searchUntil = [&](ExerciseTime until) {
        for (std::uint64_t step = 0; n > 1 && bestNonZero < n * n; ++step) {
            if (++staleSteps > RestartAfterSteps) {
                Start(search, n, d, b);
                search.Recount();
                staleSteps = 0;
            }
            if (step % 256 == 0 && clock() >= until)
                return;
            const int i = index(random);
            const int j = index(random);
            if (j == i)
                continue;
            const std::uint64_t coin = random();
            const int mostLost = search.excess() > 0 || (coin >> 2) % LosingOperationsEvery == 0 ? n : 0;
            if (search.TryOperation(coin & 1, i, j, coin & 2 ? 1 : -1, b, mostLost) && keepIfBetter())
                staleSteps = 0;
        }
    };

    // Half the time, then the exact check of the best so far, timed: the
    // rest of the search leaves the final check twice that, and at least a
    // fifth of the limit, on a machine that may be slow or busy. A final
    // check that still runs out of time gives the matrix proved here.
    searchUntil(began + timeLimit / 2);
    std::optional<ExerciseMatrix> proved;
    int provedNonZero = -1;
    ExerciseTime::duration reserve = timeLimit / 5;
    if (bestNonZero >= 0 && bestNonZero < n * n) {
        const ExerciseTime checkBegan = clock();
        ExerciseMatrix matrix = best();
        if (ExactlyMeetsBy(matrix, bestAdjugate, bounds, deadline)) {
            proved = std::move(matrix);
            provedNonZero = bestNonZero;
        }
        reserve = std::max<ExerciseTime::duration>(2 * (clock() - checkBegan), reserve);
    }
    searchUntil(deadline.at - reserve);
    if (bestNonZero < 0)
        return std::nullopt;
    if (bestNonZero == provedNonZero)
        return proved;
    ExerciseMatrix matrix = best();
    if (ExactlyMeetsBy(matrix, bestAdjugate, bounds, deadline))
        return matrix;
    return proved;
}

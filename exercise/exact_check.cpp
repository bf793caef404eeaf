#include "exercise/exact_check.h"

#include <cstddef>

namespace {

// A square matrix of GMP integers, row after row, cleared on every way out.
class BigMatrix {
public:
    explicit BigMatrix(int order)
        : order_(order)
        , cells_(static_cast<std::size_t>(order * order))
    {
        for (mpz_t &cell : cells_)
            mpz_init(cell);
    }
    ~BigMatrix()
    {
        for (mpz_t &cell : cells_)
            mpz_clear(cell);
    }
    BigMatrix(const BigMatrix &) = delete;
    BigMatrix &operator=(const BigMatrix &) = delete;

    int order() const { return order_; }
    mpz_t &at(int row, int column) { return cells_[static_cast<std::size_t>(row * order_ + column)]; }

private:
    int order_;
    std::vector<mpz_t> cells_;
};

// Bareiss's fraction-free elimination, with the pivot of each column taken
// from the rows not yet used: every division is exact, and every number
// stays a minor of the matrix. Returns the rank; `det` is the determinant
// (0 below full rank). Gives up with -1 once `deadline` has passed, looked
// at before each pivot.
int Eliminate(BigMatrix &m, mpz_t det, const ExactDeadline &deadline)
{
    const int n = m.order();
    mpz_t previous, product;
    mpz_init_set_ui(previous, 1);
    mpz_init(product);
    int rank = 0;
    bool negative = false;
    for (int column = 0; column < n && rank < n; ++column) {
        if (deadline.Passed()) {
            rank = -1;
            break;
        }
        int pivot = rank;
        while (pivot < n && mpz_sgn(m.at(pivot, column)) == 0)
            ++pivot;
        if (pivot == n)
            continue;
        if (pivot != rank) {
            for (int j = 0; j < n; ++j)
                mpz_swap(m.at(pivot, j), m.at(rank, j));
            negative = !negative;
        }
        for (int i = rank + 1; i < n; ++i) {
            for (int j = column + 1; j < n; ++j) {
                mpz_mul(product, m.at(rank, column), m.at(i, j));
                mpz_submul(product, m.at(i, column), m.at(rank, j));
                mpz_divexact(m.at(i, j), product, previous);
            }
            mpz_set_ui(m.at(i, column), 0);
        }
        mpz_set(previous, m.at(rank, column));
        ++rank;
    }
    if (rank == n) {
        mpz_set(det, m.at(n - 1, n - 1));
        if (negative)
            mpz_neg(det, det);
    } else {
        mpz_set_ui(det, 0);
    }
    mpz_clear(previous);
    mpz_clear(product);
    return rank;
}

// Whether left * right is `diagonal` times the identity, in 128 bits: the
// products of elements within the ranges' b and c, summed n times, fit.
bool ProductIsScalar(int n, const std::vector<long long> &left, const std::vector<long long> &right, long long diagonal)
{
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            __int128 sum = 0;
            for (int k = 0; k < n; ++k)
                sum += static_cast<__int128>(left[static_cast<std::size_t>(i * n + k)])
                       * right[static_cast<std::size_t>(k * n + j)];
            if (sum != (i == j ? diagonal : 0))
                return false;
        }
    }
    return true;
}

// Whether the matrix and `adjugate` have the order of `bounds` and every
// element within its bound. Compared without taking the absolute value,
// which LLONG_MIN does not have.
bool ShapeAndBoundsHold(const ExerciseMatrix &matrix, const std::vector<long long> &adjugate,
                        const ExerciseBounds &bounds)
{
    const int n = matrix.order;
    if (n != bounds.order || matrix.elements.size() != static_cast<std::size_t>(n * n)
        || adjugate.size() != matrix.elements.size())
        return false;
    const long long b = bounds.elementBound;
    const long long c = bounds.adjugateBound;
    for (std::size_t k = 0; k < adjugate.size(); ++k) {
        if (matrix.elements[k] < -b || matrix.elements[k] > b || adjugate[k] < -c || adjugate[k] > c)
            return false;
    }
    return true;
}

// For A of rank n - 1: adj A = t v w^T, v and w spanning the kernels of A
// and of its transpose, with t not 0. A matrix M with A M = 0 and M A = 0 is
// s v w^T; it is adj A when they agree on one element that is not 0 in M,
// a cofactor.
bool RankDeficientByOneProved(const ExerciseMatrix &matrix, const std::vector<long long> &a,
                              const std::vector<long long> &adjugate, const ExactDeadline &deadline)
{
    const int n = matrix.order;
    if (!ProductIsScalar(n, a, adjugate, 0) || !ProductIsScalar(n, adjugate, a, 0))
        return false;
    std::size_t at = 0;
    while (at < adjugate.size() && adjugate[at] == 0)
        ++at;
    if (at == adjugate.size())
        return false;
    const int i = static_cast<int>(at) / n;
    const int j = static_cast<int>(at) % n;
    // adj(A)_ij = (-1)^(i+j) det(A without row j and column i).
    mpz_t cofactor;
    mpz_init(cofactor);
    bool proved = RankAndDeterminant(matrix, j, i, cofactor, deadline) >= 0;
    if ((i + j) % 2 != 0)
        mpz_neg(cofactor, cofactor);
    proved = proved && mpz_cmp_si(cofactor, adjugate[at]) == 0;
    mpz_clear(cofactor);
    return proved;
}

} // namespace

int RankAndDeterminant(const ExerciseMatrix &matrix, int skipRow, int skipColumn, mpz_t det,
                       const ExactDeadline &deadline)
{
    const int n = matrix.order - (skipRow >= 0 ? 1 : 0);
    BigMatrix m(n);
    for (int i = 0, row = 0; i < matrix.order; ++i) {
        if (i == skipRow)
            continue;
        for (int j = 0, column = 0; j < matrix.order; ++j) {
            if (j == skipColumn)
                continue;
            mpz_set_si(m.at(row, column++), matrix.at(i, j));
        }
        ++row;
    }
    return Eliminate(m, det, deadline);
}

bool ExactlyMeets(const ExerciseMatrix &matrix, const std::vector<long long> &adjugate, const ExerciseBounds &bounds)
{
    return ExactlyMeetsBy(matrix, adjugate, bounds, ExactDeadline{});
}

bool ExactlyMeetsBy(const ExerciseMatrix &matrix, const std::vector<long long> &adjugate, const ExerciseBounds &bounds,
                    const ExactDeadline &deadline)
{
    if (!WithinExerciseRanges(bounds) || !ShapeAndBoundsHold(matrix, adjugate, bounds))
        return false;
    const int n = matrix.order;
    mpz_t det;
    mpz_init(det);
    const int rank = RankAndDeterminant(matrix, -1, -1, det, deadline);
    const bool determinant = rank >= 0 && mpz_cmp_si(det, bounds.determinant) == 0;
    mpz_clear(det);
    if (!determinant)
        return false;
    const std::vector<long long> a(matrix.elements.begin(), matrix.elements.end());
    if (n == 1)
        return adjugate[0] == 1;
    // A invertible: adj A is the one matrix with A adj A = d I.
    if (bounds.determinant != 0)
        return ProductIsScalar(n, a, adjugate, bounds.determinant);
    // Rank below n - 1: every minor of order n - 1 is 0.
    if (rank < n - 1) {
        for (const long long element : adjugate) {
            if (element != 0)
                return false;
        }
        return true;
    }
    return RankDeficientByOneProved(matrix, a, adjugate, deadline);
}

#include "exercise/walk_start.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <numeric>
#include <optional>

#include "exercise/exact_check.h"

namespace {

// The largest block searched: its exact determinant takes microseconds, and
// b = 1 needs order 8 to reach |d| = 1000.
constexpr int LargestSearchedBlock = 10;

// A climb starts afresh from another random block after this many changes
// times k^2 that did not bring the determinant closer: a fresh block does
// better than a stuck one (a mean of 3,800 changes to d = 997 with b = 9 at
// order 3, and 1,000 to d = 1000 with b = 1 at order 8, against 4,700 and
// 2,300 with 30 k^2).
constexpr int ClimbStaleChangesPerElement = 5;

// The climb reads the clock once in this many changes.
constexpr int ClimbChangesPerReading = 16;

// A searched block's cofactors beyond this are refused, so that the walk's
// sums of them, and of their excess over c, stay well within 64 bits.
constexpr long long LargestBlockCofactor = 1LL << 40;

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

// A 2 x 2 block [[x, y], [z, w]] within b with x w - y z = d; with
// `coprime`, one whose elements share no divisor greater than 1.
std::optional<std::array<long long, 4>> TwoByTwoBlock(long long d, long long b, bool coprime)
{
    for (long long x = 1; x <= b; ++x) {
        for (long long w = -b; w <= b; ++w) {
            const long long yz = x * w - d;
            for (long long y = 1; y <= b; ++y) {
                if (yz % y == 0 && std::llabs(yz / y) <= b
                    && (!coprime || std::gcd(std::gcd(x, y), std::gcd(yz / y, w)) == 1))
                    return std::array<long long, 4>{x, y, yz / y, w};
            }
        }
    }
    return std::nullopt;
}

// diag(a_1, ..., a_n), whose adjugate is diag(d / a_1, ..., d / a_n):
// diag(d, 1, ..., 1) when d lies within b, with `spread` d spread over
// several. False when that does not lie within b.
bool StartFromDiagonal(MatrixAndAdjugate &state, long long d, long long b, bool spread)
{
    const int n = state.order();
    std::optional<std::vector<long long>> diagonal;
    if (!spread && std::llabs(d) <= b) {
        diagonal.emplace(static_cast<std::size_t>(n), 1);
        (*diagonal)[0] = d;
    } else if (spread) {
        diagonal = SpreadOverDiagonal(n, d, b);
    }
    if (!diagonal)
        return false;
    for (int i = 0; i < n; ++i) {
        state.a(i, i) = (*diagonal)[static_cast<std::size_t>(i)];
        state.adj(i, i) = d / state.a(i, i);
    }
    return true;
}

// A block B of determinant d, then 1s: the adjugate is adj(B), then d.
bool StartFromTwoByTwoBlock(MatrixAndAdjugate &state, long long d, long long b, bool coprime)
{
    const std::optional<std::array<long long, 4>> block = TwoByTwoBlock(d, b, coprime);
    if (!block)
        return false;
    const auto [x, y, z, w] = *block;
    state.a(0, 0) = x;
    state.a(0, 1) = y;
    state.a(1, 0) = z;
    state.a(1, 1) = w;
    state.adj(0, 0) = w;
    state.adj(0, 1) = -y;
    state.adj(1, 0) = -z;
    state.adj(1, 1) = x;
    for (int i = 2; i < state.order(); ++i) {
        state.a(i, i) = 1;
        state.adj(i, i) = d;
    }
    return true;
}

// The smallest order, from 2, at which Hadamard's bound lets a block within
// b reach d; `largest` when none below it does.
int SmallestBlock(long long d, long long b, int largest)
{
    int k = 2;
    while (k < largest && !WithinHadamardBound(k, b, d))
        ++k;
    return std::min(k, largest);
}

// |det `block` - d| in `gap`, exactly.
void DeterminantGap(const ExerciseMatrix &block, long long d, mpz_t gap)
{
    RankAndDeterminant(block, -1, -1, gap);
    if (d >= 0)
        mpz_sub_ui(gap, gap, static_cast<unsigned long>(d));
    else
        mpz_add_ui(gap, gap, static_cast<unsigned long>(-d));
    mpz_abs(gap, gap);
}

// One hill climb of a k x k block within b towards the determinant d, from
// a block drawn at random. Nothing when it stalls, or at `until`.
std::optional<ExerciseMatrix> ClimbToDeterminant(int k, long long d, long long b, std::mt19937_64 &random,
                                                 const ExerciseClock &clock, ExerciseTime until)
{
    std::uniform_int_distribution<int> value(static_cast<int>(-b), static_cast<int>(b));
    std::uniform_int_distribution<int> cell(0, k * k - 1);
    ExerciseMatrix block{
        .order = k, .elements = std::vector<int>(static_cast<std::size_t>(k * k)), .determinant = 0, .adjugate = {}};
    for (int &element : block.elements)
        element = value(random);
    mpz_t gap, closest;
    mpz_init(gap);
    mpz_init(closest);
    DeterminantGap(block, d, closest);
    int stale = 0;
    for (int change = 0; mpz_sgn(closest) != 0 && stale < ClimbStaleChangesPerElement * k * k; ++change) {
        if (change % ClimbChangesPerReading == 0 && clock() >= until)
            break;
        int &element = block.elements[static_cast<std::size_t>(cell(random))];
        const int before = element;
        while (element == before)
            element = value(random);
        DeterminantGap(block, d, gap);
        const int closer = mpz_cmp(gap, closest);
        if (closer > 0) {
            element = before;
        } else {
            mpz_swap(gap, closest);
        }
        stale = closer < 0 ? 0 : stale + 1;
    }
    const bool found = mpz_sgn(closest) == 0;
    mpz_clear(gap);
    mpz_clear(closest);
    if (!found)
        return std::nullopt;
    return block;
}

// Sets `state` to `block` padded with the identity and its adjugate,
// diag(adj B, d, ..., d), by the block's cofactors. False when one of them
// is too large for the walk.
bool PadBlock(MatrixAndAdjugate &state, const ExerciseMatrix &block, long long d)
{
    const int k = block.order;
    mpz_t cofactor;
    mpz_init(cofactor);
    bool fits = true;
    for (int i = 0; i < k && fits; ++i) {
        for (int j = 0; j < k && fits; ++j) {
            state.a(i, j) = block.at(i, j);
            // adj(B)_ij = (-1)^(i+j) det(B without row j and column i).
            RankAndDeterminant(block, j, i, cofactor);
            fits = mpz_cmpabs_ui(cofactor, static_cast<unsigned long>(LargestBlockCofactor)) <= 0;
            if (fits)
                state.adj(i, j) = ((i + j) % 2 == 0 ? 1 : -1) * mpz_get_si(cofactor);
        }
    }
    mpz_clear(cofactor);
    for (int i = k; i < state.order(); ++i) {
        state.a(i, i) = 1;
        state.adj(i, i) = d;
    }
    return fits;
}

} // namespace

bool WithinHadamardBound(int n, long long bound, long long value, int power)
{
    if (value == 0 || power == 0)
        return true;
    // In logarithms, with room for their rounding: only a value clearly
    // beyond the bound is refused.
    const long double logBound = n / 2.0L * std::log(static_cast<long double>(n))
                                 + n * std::log(static_cast<long double>(bound));
    return power * std::log(static_cast<long double>(std::llabs(value))) <= logBound + 1e-9L;
}

bool StartWalk(MatrixAndAdjugate &state, long long d, long long b, std::mt19937_64 &random, const ExerciseClock &clock,
               ExerciseTime until)
{
    state.Clear();
    const int n = state.order();
    bool started = true;
    if (n == 1) {
        state.a(0, 0) = d;
        state.adj(0, 0) = 1;
        started = std::llabs(d) <= b;
    } else if (d == 0) {
        // diag(0, 1, ..., 1), whose adjugate is diag(1, 0, ..., 0).
        for (int i = 1; i < n; ++i)
            state.a(i, i) = 1;
        state.adj(0, 0) = 1;
    } else {
        // The walk keeps the divisors that the start's minors of each order
        // share: a start whose elements share none comes first, so that the
        // matrix need not have a line that they all divide (diag(-6, 2) has
        // only even elements, unlike [[1, 1], [3, -9]]).
        started = StartFromDiagonal(state, d, b, false) || StartFromTwoByTwoBlock(state, d, b, true)
                  || StartFromDiagonal(state, d, b, true) || StartFromTwoByTwoBlock(state, d, b, false)
                  || StartFromSearchedBlock(state, d, b, random, clock, until);
    }
    state.Recount();
    return started;
}

bool StartFromSearchedBlock(MatrixAndAdjugate &state, long long d, long long b, std::mt19937_64 &random,
                            const ExerciseClock &clock, ExerciseTime until)
{
    const int largest = std::min(state.order(), LargestSearchedBlock);
    const int smallest = SmallestBlock(d, b, largest);
    for (int climb = 0; clock() < until; ++climb) {
        const int k = std::min(largest, smallest + climb % 3);
        const std::optional<ExerciseMatrix> block = ClimbToDeterminant(k, d, b, random, clock, until);
        state.Clear();
        if (block && PadBlock(state, *block, d))
            return true;
    }
    state.Clear();
    return false;
}

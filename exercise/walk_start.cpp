#include "exercise/walk_start.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

namespace {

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
std::optional<std::array<long long, 4>> TwoByTwoBlock(long long d, long long b)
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

// diag(a_1, ..., a_n), whose adjugate is diag(d / a_1, ..., d / a_n):
// diag(d, 1, ..., 1) when d lies within b, else d spread over several.
// False when neither lies within b.
bool StartFromDiagonal(MatrixAndAdjugate &state, long long d, long long b)
{
    const int n = state.order();
    std::optional<std::vector<long long>> diagonal;
    if (std::llabs(d) <= b) {
        diagonal.emplace(static_cast<std::size_t>(n), 1);
        (*diagonal)[0] = d;
    } else {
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
bool StartFromTwoByTwoBlock(MatrixAndAdjugate &state, long long d, long long b)
{
    const std::optional<std::array<long long, 4>> block = TwoByTwoBlock(d, b);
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

} // namespace

bool StartWalk(MatrixAndAdjugate &state, long long d, long long b)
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
        started = StartFromDiagonal(state, d, b) || StartFromTwoByTwoBlock(state, d, b);
    }
    state.Recount();
    return started;
}

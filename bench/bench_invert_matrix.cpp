// InvertMatrix against the same algorithm in plain double arithmetic, on
// well-conditioned integer matrices.
//
// BM_RatioToPlainDouble runs both on the same matrix within each iteration
// and reports their ratio, which stays steady on a loaded machine where the
// separate timings of BM_InvertMatrix and BM_PlainDouble drift:
//   build/bench/bench_invert_matrix --benchmark_filter=Ratio --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>

#include "bench/plain_double_inversion.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"

namespace {

void BM_InvertMatrix(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const TMatrix input = TestMatrix(n);
    MatrixOrder = n;
    for (auto _ : state) {
        WorkMatrix = input;
        benchmark::DoNotOptimize(InvertMatrix());
        benchmark::ClobberMemory();
    }
    MatrixOrder = 0;
}

void BM_PlainDouble(benchmark::State &state)
{
    const int n = static_cast<int>(state.range(0));
    const TMatrix input = TestMatrix(n);
    TMatrix a;
    for (auto _ : state) {
        a = input;
        benchmark::DoNotOptimize(InvertInDouble(a, n));
        benchmark::ClobberMemory();
    }
}

// Counters: `ratio`, the time of InvertMatrix over that of the plain double
// loop, and the mean time of each in microseconds.
void BM_RatioToPlainDouble(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    const TMatrix input = TestMatrix(n);
    TMatrix a;
    Clock::duration extended{};
    Clock::duration plain{};
    MatrixOrder = n;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        WorkMatrix = input;
        benchmark::DoNotOptimize(InvertMatrix());
        benchmark::ClobberMemory();
        const Clock::time_point middle = Clock::now();
        a = input;
        benchmark::DoNotOptimize(InvertInDouble(a, n));
        benchmark::ClobberMemory();
        extended += middle - start;
        plain += Clock::now() - middle;
    }
    MatrixOrder = 0;

    const double iterations = static_cast<double>(state.iterations());
    state.counters["ratio"] = static_cast<double>(extended.count()) / static_cast<double>(plain.count());
    state.counters["extended_us"] = std::chrono::duration<double, std::micro>(extended).count() / iterations;
    state.counters["double_us"] = std::chrono::duration<double, std::micro>(plain).count() / iterations;
}

} // namespace

BENCHMARK(BM_InvertMatrix)->Arg(10)->Arg(25)->Arg(50);
BENCHMARK(BM_PlainDouble)->Arg(10)->Arg(25)->Arg(50);
BENCHMARK(BM_RatioToPlainDouble)->Arg(10)->Arg(25)->Arg(50);
BENCHMARK_MAIN();

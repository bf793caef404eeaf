// The exercise matrix generator with the dialog's defaults b = c = 9, 100
// draws of each order and determinant, seeds 1 to 100. Counters: `nonzero`,
// the mean share of elements that are not 0 in the matrices found;
// `failed`, the draws that found none; `slowest_ms`, the longest draw, exact
// check included, against the limit of 300 ms.
//   build/bench/bench_exercise_matrix
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>

#include "exercise/exercise_matrix.h"

namespace {

constexpr int Draws = 100;

void BM_ExerciseMatrix(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    ExerciseBounds bounds;
    bounds.order = static_cast<int>(state.range(0));
    bounds.determinant = static_cast<int>(state.range(1));
    double nonZeroShare = 0;
    int found = 0;
    int failed = 0;
    std::uint64_t seed = 0;
    Clock::duration slowest{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, ++seed);
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        slowest = std::max(slowest, took);
        if (!matrix) {
            ++failed;
            continue;
        }
        ++found;
        nonZeroShare += static_cast<double>(std::count_if(matrix->elements.begin(), matrix->elements.end(),
                                                          [](int element) { return element != 0; }))
                        / static_cast<double>(matrix->elements.size());
    }
    state.counters["nonzero"] = found > 0 ? nonZeroShare / found : 0;
    state.counters["failed"] = failed;
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}

void Orders(benchmark::internal::Benchmark *benchmark, int determinant, int first, int last)
{
    for (int order = first; order <= last; ++order)
        benchmark->Args({order, determinant});
}

} // namespace

BENCHMARK(BM_ExerciseMatrix)
    ->Name("BM_ExerciseMatrix/det1")
    ->Apply([](auto *b) { Orders(b, 1, 3, 10); }) -> Args({50, 1}) -> ArgNames({"order", "d"}) -> Iterations(Draws)
        -> UseManualTime() -> Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExerciseMatrix)
    ->Name("BM_ExerciseMatrix/det6")
    ->Apply([](auto *b) { Orders(b, 6, 2, 10); }) -> ArgNames({"order", "d"}) -> Iterations(Draws) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExerciseMatrix)
    ->Name("BM_ExerciseMatrix/det-12")
    ->Apply([](auto *b) { Orders(b, -12, 2, 10); }) -> ArgNames({"order", "d"}) -> Iterations(Draws) -> UseManualTime()
        -> Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();

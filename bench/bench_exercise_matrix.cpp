// The exercise matrix generator, 100 draws (seeds 1 to 100) of each setting,
// each timed whole, its exact check included. Counters: `failed`, the draws
// that found none; `nonzero`, the mean share of elements that are not 0 in
// the matrices found; `giving_away`, the share of those that give something
// away (MatrixGivesAway()); `distinct`, how many different matrices the
// draws gave; `slowest_ms`, the longest draw, against the limit of 300 ms.
// With the dialog's defaults b = c = 9 for d = 1, 6, -12 and 0, and the
// settings that need a searched start: b = 1, or |d| far beyond b.
//   build/bench/bench_exercise_matrix
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <set>
#include <vector>

#include "exercise/exercise_matrix.h"
#include "exercise/gives_away.h"

namespace {

constexpr int Draws = 100;

void BM_ExerciseMatrix(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const ExerciseBounds bounds{static_cast<int>(state.range(0)), static_cast<int>(state.range(1)),
                                static_cast<int>(state.range(2)), static_cast<int>(state.range(3))};
    double nonZeroShare = 0;
    int found = 0;
    int givingAway = 0;
    std::set<std::vector<int>> distinct;
    std::uint64_t seed = 0;
    Clock::duration slowest{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, ++seed);
        const Clock::duration took = Clock::now() - start;
        state.SetIterationTime(std::chrono::duration<double>(took).count());
        slowest = std::max(slowest, took);
        if (!matrix)
            continue;
        ++found;
        nonZeroShare += static_cast<double>(std::count_if(matrix->elements.begin(), matrix->elements.end(),
                                                          [](int element) { return element != 0; }))
                        / static_cast<double>(matrix->elements.size());
        givingAway += MatrixGivesAway(*matrix, bounds.determinant);
        distinct.insert(matrix->elements);
    }
    state.counters["failed"] = Draws - found;
    state.counters["nonzero"] = found > 0 ? nonZeroShare / found : 0;
    state.counters["giving_away"] = found > 0 ? static_cast<double>(givingAway) / found : 0;
    state.counters["distinct"] = static_cast<double>(distinct.size());
    state.counters["slowest_ms"] = std::chrono::duration<double, std::milli>(slowest).count();
}

// Orders `first` to `last` with d and b = c = 9.
void Orders(benchmark::internal::Benchmark *benchmark, int determinant, int first, int last)
{
    for (int order = first; order <= last; ++order)
        benchmark->Args({order, determinant, 9, 9});
}

void Draw100(benchmark::internal::Benchmark *benchmark)
{
    benchmark->ArgNames({"order", "d", "b", "c"})->Iterations(Draws)->UseManualTime()->Unit(benchmark::kMillisecond);
}

} // namespace

BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/det1")->Apply([](auto *b) {
    Orders(b, 1, 2, 10);
    b->Args({50, 1, 9, 9});
    Draw100(b);
});
BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/det6")->Apply([](auto *b) {
    Orders(b, 6, 2, 10);
    Draw100(b);
});
BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/det-12")->Apply([](auto *b) {
    Orders(b, -12, 2, 10);
    Draw100(b);
});
BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/det0")->Apply([](auto *b) {
    Orders(b, 0, 2, 10);
    Draw100(b);
});
// Settings whose matrices exist though no structured start lies within b.
BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/searched")->Apply([](auto *b) {
    b->Args({3, 3, 1, 9})->Args({3, 4, 1, 9})->Args({4, 16, 1, 100})->Args({3, 997, 9, 1'000'000});
    Draw100(b);
});
// Order 4 with b = 1: every one of these determinants has a matrix.
BENCHMARK(BM_ExerciseMatrix)->Name("BM_ExerciseMatrix/b1")->Apply([](auto *b) {
    for (const int determinant : {2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 16})
        b->Args({4, determinant, 1, 1'000'000});
    Draw100(b);
});
BENCHMARK_MAIN();

// The steps view against the plain elimination, timed in the same
// iteration: the yardstick is StepsYardstick (steps_yardstick.h) on the same
// integer matrix, in this process, plus one run of the helper on an order-1
// matrix, the price of a process round trip. The helper has run once before
// any timing.
//
// BM_StepsText/0 and /1: order 10 with 3-digit elements and the largest
// input, from the request to the whole text ready (the helper started, its
// answer read); `ratio` is that over the yardstick, `text_chars` the copied
// text's length. BM_StepsView: the largest input to the steps on screen in
// the dialog (offscreen); `ratio` is that, less the same dialog shown with a
// fixed text and no work, over the yardstick. BM_StepsViewSmall: order 10
// with 3-digit elements, in units of that fixed dialog (`ratio`).
// BM_StepsViewMemory: resident memory of the program and the helper while
// the dialog works on the largest input and both its texts are copied, and
// after it closed with the clipboard holding something else; a small input
// has been shown first, for what the first dialog of a process costs.
//   build/bench/bench_steps_view --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include <flint/fmpz_mat.h>

#include "bench/steps_yardstick.h"
#include "bench/view_bench.h"
#include "view_texts/steps_text.h"
#include "views/exact_view.h"
#include "views/steps_view.h"

namespace {

using namespace view_bench;

// Order 10 with random 3-digit elements of either sign.
ViewRequest Small()
{
    std::mt19937_64 random(10'003);
    ViewRequest request;
    request.order = 10;
    for (int k = 0; k < 100; ++k) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        request.entered.push_back(sign * static_cast<double>(100 + random() % 900));
    }
    return request;
}

// StepsYardstick on the request's integer matrix, and a round trip to the
// helper.
Clock::duration Yardstick(const ViewRequest &request)
{
    const int n = request.order;
    fmpz_mat_t a;
    fmpz_mat_init(a, n, n);
    for (int k = 0; k < n * n; ++k)
        fmpz_set_d(fmpz_mat_entry(a, k / n, k % n), request.entered[static_cast<std::size_t>(k)]);
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(StepsYardstick(a));
    StepsText tiny(Tiny());
    RunToEnd(tiny);
    const Clock::duration elapsed = Clock::now() - start;
    fmpz_mat_clear(a);
    return elapsed;
}

// The text that the view shows for `request`.
QString Shown(const ViewRequest &request)
{
    StepsText text(request);
    RunToEnd(text);
    return text.shown();
}

void BM_StepsText(benchmark::State &state)
{
    const ViewRequest request = state.range(0) ? LargestOrder10() : Small();
    TextReady<StepsText>(Tiny()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration text = TextReady<StepsText>(request);
        const Clock::duration plain = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(text).count());
        ours += text;
        yardstick += plain;
    }
    Report(state, ours, yardstick, "yardstick_ms");
    StepsText text(request);
    RunToEnd(text);
    state.counters["text_chars"] = static_cast<double>(text.whole().size());
    state.counters["shown_chars"] = static_cast<double>(text.shown().size());
}

void BM_StepsView(benchmark::State &state)
{
    const ViewRequest request = LargestOrder10();
    TextReady<StepsText>(Tiny());
    const QString text = Shown(request);
    Clock::duration ours{}, yardstick{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen<StepsText>(StepsViewTitle(), request);
        const Clock::duration plain = Yardstick(request);
        const Clock::duration still = FixedOnScreen(StepsViewTitle(), text);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        yardstick += plain;
        fixed += still;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = Ms(ours) / iterations;
    state.counters["yardstick_ms"] = Ms(yardstick) / iterations;
    state.counters["fixed_dialog_ms"] = Ms(fixed) / iterations;
    state.counters["ratio"] = (Ms(ours) - Ms(fixed)) / Ms(yardstick);
}

void BM_StepsViewSmall(benchmark::State &state)
{
    const ViewRequest request = Small();
    TextReady<StepsText>(Tiny());
    const QString text = Shown(request);
    Clock::duration ours{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen<StepsText>(StepsViewTitle(), request);
        const Clock::duration still = FixedOnScreen(StepsViewTitle(), text);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        fixed += still;
    }
    Report(state, ours, fixed, "fixed_dialog_ms");
}

void BM_StepsViewMemory(benchmark::State &state)
{
    const ViewRequest request = LargestOrder10();
    // What the first dialog of the process costs (its fonts, the style's
    // caches) is paid for by a small input first.
    ViewOnScreen<StepsText>(StepsViewTitle(), Small());
    for (auto _ : state) {
        MeasureMemory(state, StepsViewTitle(), [&] { return std::make_unique<StepsText>(request); },
                      {QStringLiteral("copy"), QStringLiteral("latex")});
    }
}

} // namespace

BENCHMARK(BM_StepsText)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsView)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsViewSmall)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsViewMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    return RunBenchmarks(argc, argv);
}

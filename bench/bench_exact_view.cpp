// The exact view against FLINT's own inversion, timed in the same iteration:
// the yardstick is fmpq_mat_inv plus fmpz_mat_det on the same integer
// matrix, in this process. The helper has run once before any timing.
//
// BM_ExactText: from the request to the whole text ready (the helper
// started, its answer read, the short form made); `ratio` is that over the
// yardstick. BM_ExactView: the same to the text on screen in the dialog
// (offscreen). BM_ExactViewSmall: order 10 with 3-digit elements, in units
// of the same dialog shown with a fixed text and no work (`ratio`).
// BM_HelperStart: the helper's first start in this process, and later ones.
// BM_CancelLargest: Escape while the largest input is worked on, until the
// helper has ended. BM_ExactViewMemory: resident memory of the program and
// the helper while the dialog works on order 50 with 309-digit elements,
// and after it closed with the clipboard holding something else.
//   build/bench/bench_exact_view --benchmark_repetitions=3
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>

#include <QEventLoop>
#include <QTimer>

#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>

#include "bench/view_bench.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"
#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"
#include "views/answer_view.h"
#include "views/exact_view.h"

namespace {

using namespace view_bench;

// A random order-n matrix with elements of `digits` decimal digits (3, 18
// or 309), as typed and held as doubles, and the program's verdict on it.
ViewRequest Request(int n, int digits)
{
    std::mt19937_64 random(static_cast<std::uint64_t>(n * 1000 + digits));
    ViewRequest request;
    request.order = n;
    for (int k = 0; k < n * n; ++k) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        double magnitude;
        if (digits == 309)
            magnitude = std::uniform_real_distribution<double>(1e308, 1.7976931348623157e308)(random);
        else if (digits == 18)
            magnitude = static_cast<double>(100'000'000'000'000'000ULL + random() % 900'000'000'000'000'000ULL);
        else
            magnitude = static_cast<double>(100 + random() % 900);
        request.entered.push_back(sign * magnitude);
    }
    TMatrix work{};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            work(i, j) = request.entered[static_cast<std::size_t>((i - 1) * n + j - 1)];
    }
    try {
        if (InvertInPlace(work, n)) {
            request.inversion = ViewRequest::Inversion::Inverted;
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; j <= n; ++j)
                    request.reported.push_back(work(i, j));
            }
        } else {
            request.inversion = ViewRequest::Inversion::Singular;
        }
    } catch (const EOverflow &) {
        request.inversion = ViewRequest::Inversion::NotRun;
    }
    return request;
}

// fmpq_mat_inv plus fmpz_mat_det on the request's integer matrix.
Clock::duration Yardstick(const ViewRequest &request)
{
    const int n = request.order;
    fmpz_mat_t a;
    fmpq_mat_t q, inverse;
    fmpz_t det;
    fmpz_mat_init(a, n, n);
    fmpq_mat_init(q, n, n);
    fmpq_mat_init(inverse, n, n);
    fmpz_init(det);
    for (int k = 0; k < n * n; ++k)
        fmpz_set_d(fmpz_mat_entry(a, k / n, k % n), request.entered[static_cast<std::size_t>(k)]);
    fmpq_mat_set_fmpz_mat(q, a);
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(fmpq_mat_inv(inverse, q));
    fmpz_mat_det(det, a);
    const Clock::duration elapsed = Clock::now() - start;
    fmpz_clear(det);
    fmpq_mat_clear(inverse);
    fmpq_mat_clear(q);
    fmpz_mat_clear(a);
    return elapsed;
}

void BM_ExactText(benchmark::State &state)
{
    const ViewRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TextReady<ExactText>(Tiny(), DecimalSeparator()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration text = TextReady<ExactText>(request, DecimalSeparator());
        const Clock::duration flint = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(text).count());
        ours += text;
        yardstick += flint;
    }
    Report(state, ours, yardstick, "yardstick_ms");
}

void BM_ExactView(benchmark::State &state)
{
    const ViewRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TextReady<ExactText>(Tiny(), DecimalSeparator()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen<ExactText>(ExactViewTitle(), request, DecimalSeparator());
        const Clock::duration flint = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        yardstick += flint;
    }
    Report(state, ours, yardstick, "yardstick_ms");
}

void BM_ExactViewSmall(benchmark::State &state)
{
    const ViewRequest request = Request(10, 3);
    TextReady<ExactText>(Tiny(), DecimalSeparator());
    ExactText whole(request, DecimalSeparator());
    RunToEnd(whole);
    const QString text = whole.shown();
    Clock::duration ours{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen<ExactText>(ExactViewTitle(), request, DecimalSeparator());
        const Clock::duration still = FixedOnScreen(ExactViewTitle(), text);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        fixed += still;
    }
    Report(state, ours, fixed, "fixed_dialog_ms");
}

// The first start in this process comes first of all the benchmarks; the
// later ones are the helper started again, its binary and FLINT in the
// page cache.
void BM_HelperStart(benchmark::State &state)
{
    for (auto _ : state) {
        const Clock::duration start = TextReady<ExactText>(Tiny(), DecimalSeparator());
        state.SetIterationTime(std::chrono::duration<double>(start).count());
    }
}

// Cancelling the largest input (what Escape does), 0.1 s into its work: until the dialog is
// closed and the helper has ended.
void BM_CancelLargest(benchmark::State &state)
{
    const ViewRequest request = Request(50, 309);
    for (auto _ : state) {
        ExactText text(request, DecimalSeparator());
        AnswerView view(Owner(), ExactViewTitle(), text, Helper());
        view.show();
        QEventLoop loop;
        QTimer::singleShot(100, &loop, &QEventLoop::quit);
        loop.exec();
        const Clock::time_point start = Clock::now();
        view.reject();
        const Clock::duration elapsed = Clock::now() - start;
        if (view.working() || view.run().helperProcessId() != 0)
            state.SkipWithError("the helper still runs");
        state.SetIterationTime(std::chrono::duration<double>(elapsed).count());
    }
}

void BM_ExactViewMemory(benchmark::State &state)
{
    const ViewRequest request = Request(50, 309);
    for (auto _ : state) {
        MeasureMemory(state, ExactViewTitle(), [&] { return std::make_unique<ExactText>(request, DecimalSeparator()); },
                      {QStringLiteral("copy")});
    }
}

} // namespace

BENCHMARK(BM_HelperStart)->Name("BM_HelperStart/first")->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HelperStart)->Name("BM_HelperStart/again")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactText)->Args({50, 18})->Args({50, 309})->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactView)->Args({50, 18})->Args({50, 309})->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactViewSmall)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CancelLargest)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExactViewMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    return RunBenchmarks(argc, argv);
}

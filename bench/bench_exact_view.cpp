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
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <unistd.h>

#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>

#include "exact/exact_run.h"
#include "exact/exact_text.h"
#include "exact/exact_view.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"
#include "platform/stand_in_fonts.h"
#include "text/decimal_separator.h"

namespace {

using Clock = std::chrono::steady_clock;

QWidget *owner = nullptr;
const QString Helper = QStringLiteral(EXACT_HELPER);

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// A random order-n matrix with elements of `digits` decimal digits (3, 18
// or 309), as typed and held as doubles, and the program's verdict on it.
ExactRequest Request(int n, int digits)
{
    std::mt19937_64 random(static_cast<std::uint64_t>(n * 1000 + digits));
    ExactRequest request;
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
            request.inversion = ExactRequest::Inversion::Inverted;
            for (int i = 1; i <= n; ++i) {
                for (int j = 1; j <= n; ++j)
                    request.reported.push_back(work(i, j));
            }
        } else {
            request.inversion = ExactRequest::Inversion::Singular;
        }
    } catch (const EOverflow &) {
        request.inversion = ExactRequest::Inversion::NotRun;
    }
    return request;
}

// fmpq_mat_inv plus fmpz_mat_det on the request's integer matrix.
Clock::duration Yardstick(const ExactRequest &request)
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

// Resident memory of a process (0: this one), in MB; 0 when it is gone.
double ResidentMB(qint64 pid)
{
    const std::string path = pid ? "/proc/" + std::to_string(pid) + "/statm" : "/proc/self/statm";
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen(path.c_str(), "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Runs the event loop until `object` emits `signal`.
template <typename Object, typename Signal>
void WaitFor(const Object *object, Signal signal)
{
    QEventLoop loop;
    QObject::connect(object, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

// From the request to the whole text ready, and to the text that the view
// would show.
Clock::duration TextReady(const ExactRequest &request)
{
    const Clock::time_point start = Clock::now();
    ExactText text(request, DecimalSeparator());
    ExactRun run(text);
    QEventLoop loop;
    QObject::connect(&run, &ExactRun::finished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &ExactRun::failed, &loop, &QEventLoop::quit);
    run.start(Helper);
    loop.exec();
    benchmark::DoNotOptimize(run.text().shown());
    return Clock::now() - start;
}

// From the request to the text on screen in the dialog: the posted events,
// the repaint among them, processed.
Clock::duration ViewOnScreen(const ExactRequest &request)
{
    const Clock::time_point start = Clock::now();
    ExactText text(request, DecimalSeparator());
    AnswerView view(owner, ExactViewTitle(), text, Helper);
    view.show();
    if (view.working())
        WaitFor(&view, &AnswerView::ready);
    QApplication::processEvents();
    const Clock::duration elapsed = Clock::now() - start;
    view.close();
    return elapsed;
}

// The same dialog as the exact view, its text fixed, with no work.
class FixedView : public QDialog {
    Q_OBJECT

public:
    FixedView(QWidget *owner, const QString &text)
        : QDialog(owner)
    {
        setWindowTitle(QStringLiteral("Macierz odwrotna w ułamkach zwykłych"));
        auto *working = new QWidget;
        auto *workingLayout = new QVBoxLayout(working);
        workingLayout->addWidget(new QLabel(QStringLiteral("Liczę…")));
        workingLayout->addWidget(new QProgressBar);
        workingLayout->addWidget(new QPushButton(QStringLiteral("&Anuluj")));
        auto *view = new QPlainTextEdit;
        view->setReadOnly(true);
        view->setLineWrapMode(QPlainTextEdit::NoWrap);
        view->setFont(EditorFont());
        view->setPlainText(text);
        auto *pages = new QStackedWidget;
        pages->addWidget(working);
        pages->addWidget(view);
        pages->addWidget(new QLabel);
        pages->setCurrentWidget(view);
        auto *buttons = new QHBoxLayout;
        buttons->addStretch();
        buttons->addWidget(new QPushButton(QStringLiteral("&Kopiuj")));
        buttons->addWidget(new QPushButton(QStringLiteral("Kopiuj jako &LaTeX")));
        buttons->addWidget(new QPushButton(QStringLiteral("&Zamknij")));
        auto *layout = new QVBoxLayout(this);
        layout->addWidget(pages);
        layout->addLayout(buttons);
        resize(720, 480);
    }
};

Clock::duration FixedOnScreen(const QString &text)
{
    const Clock::time_point start = Clock::now();
    FixedView view(owner, text);
    view.show();
    QApplication::processEvents();
    const Clock::duration elapsed = Clock::now() - start;
    view.close();
    return elapsed;
}

// An order-1 request: the helper's start and little else.
ExactRequest Tiny()
{
    ExactRequest request;
    request.order = 1;
    request.entered = {7};
    return request;
}

void Report(benchmark::State &state, Clock::duration ours, Clock::duration yardstick, const char *unit)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = Ms(ours) / iterations;
    state.counters[unit] = Ms(yardstick) / iterations;
    state.counters["ratio"] = Ms(ours) / Ms(yardstick);
}

void BM_ExactText(benchmark::State &state)
{
    const ExactRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TextReady(Tiny()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration text = TextReady(request);
        const Clock::duration flint = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(text).count());
        ours += text;
        yardstick += flint;
    }
    Report(state, ours, yardstick, "yardstick_ms");
}

void BM_ExactView(benchmark::State &state)
{
    const ExactRequest request = Request(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    TextReady(Tiny()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen(request);
        const Clock::duration flint = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        yardstick += flint;
    }
    Report(state, ours, yardstick, "yardstick_ms");
}

void BM_ExactViewSmall(benchmark::State &state)
{
    const ExactRequest request = Request(10, 3);
    TextReady(Tiny());
    ExactText whole(request, DecimalSeparator());
    ExactRun run(whole);
    run.start(Helper);
    WaitFor(&run, &ExactRun::finished);
    const QString text = whole.shown();
    Clock::duration ours{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen(request);
        const Clock::duration still = FixedOnScreen(text);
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
        const Clock::duration start = TextReady(Tiny());
        state.SetIterationTime(std::chrono::duration<double>(start).count());
    }
}

// Cancelling the largest input (what Escape does), 0.1 s into its work: until the dialog is
// closed and the helper has ended.
void BM_CancelLargest(benchmark::State &state)
{
    const ExactRequest request = Request(50, 309);
    for (auto _ : state) {
        ExactText text(request, DecimalSeparator());
        AnswerView view(owner, ExactViewTitle(), text, Helper);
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
    const ExactRequest request = Request(50, 309);
    double before = 0, peak = 0, after = 0, ready = 0, copied = 0, helperPeak = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QApplication::processEvents();
        before = ResidentMB(0);
        peak = before;
        {
            ExactText text(request, DecimalSeparator());
            AnswerView view(owner, ExactViewTitle(), text, Helper);
            QTimer sampler;
            QObject::connect(&sampler, &QTimer::timeout, [&] {
                const qint64 pid = view.run().helperProcessId();
                const double helper = pid ? ResidentMB(pid) : 0;
                helperPeak = std::max(helperPeak, helper);
                peak = std::max(peak, ResidentMB(0) + helper);
            });
            sampler.start(5);
            view.show();
            if (view.working())
                WaitFor(&view, &AnswerView::ready);
            QApplication::processEvents();
            ready = ResidentMB(0);
            peak = std::max(peak, ready);
            view.findChild<QPushButton *>(QStringLiteral("copy"))->click();
            QApplication::processEvents();
            copied = ResidentMB(0);
            peak = std::max(peak, copied);
            view.close();
        }
        QGuiApplication::clipboard()->setText(QStringLiteral("after"));
        QApplication::processEvents();
        after = ResidentMB(0);
    }
    state.counters["before_mb"] = before;
    state.counters["growth_mb"] = peak - before;
    state.counters["after_mb"] = after - before;
    state.counters["ready_mb"] = ready - before;
    state.counters["copied_mb"] = copied - before;
    state.counters["helper_mb"] = helperPeak;
}

// The offscreen platform warns of every dialog that it cannot pass on its
// size hints; the figures read better without.
QtMessageHandler previousHandler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        previousHandler(type, context, message);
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
    previousHandler = qInstallMessageHandler(DropSizeHintWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReadDecimalSeparator();
    QWidget window;
    owner = &window;
    window.resize(800, 600);
    window.show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    flint_cleanup();
    return 0;
}

// moc's output for FixedView, which this file declares.
#include "bench_exact_view.moc"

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

#include <flint/fmpz_mat.h>

#include "bench/steps_yardstick.h"
#include "exact/exact_run.h"
#include "exact/exact_view.h"
#include "exact/steps_text.h"
#include "exact/steps_view.h"
#include "platform/stand_in_fonts.h"

namespace {

using Clock = std::chrono::steady_clock;

QWidget *owner = nullptr;
const QString Helper = QStringLiteral(EXACT_HELPER);

double Ms(Clock::duration d)
{
    return std::chrono::duration<double, std::milli>(d).count();
}

// Order 10 with random 3-digit elements of either sign.
ExactRequest Small()
{
    std::mt19937_64 random(10'003);
    ExactRequest request;
    request.order = 10;
    for (int k = 0; k < 100; ++k) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        request.entered.push_back(sign * static_cast<double>(100 + random() % 900));
    }
    return request;
}

// The largest input: order 10 with elements of mixed magnitudes up to the
// largest doubles, each a random 53-bit integer times 2^e, e from 0 to 971,
// of either sign.
ExactRequest Largest()
{
    std::mt19937_64 random(10'971);
    std::uniform_int_distribution<int> exponent(0, 971);
    ExactRequest request;
    request.order = 10;
    for (int k = 0; k < 100; ++k) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        const auto mantissa = static_cast<double>((1ULL << 52) | (random() >> 12));
        request.entered.push_back(sign * std::ldexp(mantissa, exponent(random)));
    }
    return request;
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

// The helper's answer read into `text`.
void RunHelper(StepsText &text)
{
    ExactRun run(text);
    QEventLoop loop;
    QObject::connect(&run, &ExactRun::finished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &ExactRun::failed, &loop, &QEventLoop::quit);
    run.start(Helper);
    loop.exec();
}

// An order-1 request: the helper's start and little else.
ExactRequest Tiny()
{
    ExactRequest request;
    request.order = 1;
    request.entered = {7};
    return request;
}

// StepsYardstick on the request's integer matrix, and a round trip to the
// helper.
Clock::duration Yardstick(const ExactRequest &request)
{
    const int n = request.order;
    fmpz_mat_t a;
    fmpz_mat_init(a, n, n);
    for (int k = 0; k < n * n; ++k)
        fmpz_set_d(fmpz_mat_entry(a, k / n, k % n), request.entered[static_cast<std::size_t>(k)]);
    const Clock::time_point start = Clock::now();
    benchmark::DoNotOptimize(StepsYardstick(a));
    StepsText tiny(Tiny());
    RunHelper(tiny);
    const Clock::duration elapsed = Clock::now() - start;
    fmpz_mat_clear(a);
    return elapsed;
}

// From the request to the whole text ready.
Clock::duration TextReady(const ExactRequest &request)
{
    const Clock::time_point start = Clock::now();
    StepsText text(request);
    RunHelper(text);
    benchmark::DoNotOptimize(text.shown());
    return Clock::now() - start;
}

// From the request to the steps on screen in the dialog: the posted events,
// the repaint among them, processed.
Clock::duration ViewOnScreen(const ExactRequest &request)
{
    const Clock::time_point start = Clock::now();
    StepsText text(request);
    AnswerView view(owner, StepsViewTitle(), text, Helper);
    view.show();
    if (view.working())
        WaitFor(&view, &AnswerView::ready);
    QApplication::processEvents();
    const Clock::duration elapsed = Clock::now() - start;
    view.close();
    return elapsed;
}

// The same dialog as the steps view, its text fixed, with no work.
class FixedView : public QDialog {
    Q_OBJECT

public:
    FixedView(QWidget *owner, const QString &text)
        : QDialog(owner)
    {
        setWindowTitle(QStringLiteral("Kroki eliminacji Gaussa-Jordana"));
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

// The text that the view shows for `request`.
QString Shown(const ExactRequest &request)
{
    StepsText text(request);
    RunHelper(text);
    return text.shown();
}

void BM_StepsText(benchmark::State &state)
{
    const ExactRequest request = state.range(0) ? Largest() : Small();
    TextReady(Tiny()); // the helper started once
    Clock::duration ours{}, yardstick{};
    for (auto _ : state) {
        const Clock::duration text = TextReady(request);
        const Clock::duration plain = Yardstick(request);
        state.SetIterationTime(std::chrono::duration<double>(text).count());
        ours += text;
        yardstick += plain;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = Ms(ours) / iterations;
    state.counters["yardstick_ms"] = Ms(yardstick) / iterations;
    state.counters["ratio"] = Ms(ours) / Ms(yardstick);
    StepsText text(request);
    RunHelper(text);
    state.counters["text_chars"] = static_cast<double>(text.whole().size());
    state.counters["shown_chars"] = static_cast<double>(text.shown().size());
}

void BM_StepsView(benchmark::State &state)
{
    const ExactRequest request = Largest();
    TextReady(Tiny());
    const QString text = Shown(request);
    Clock::duration ours{}, yardstick{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen(request);
        const Clock::duration plain = Yardstick(request);
        const Clock::duration still = FixedOnScreen(text);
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
    const ExactRequest request = Small();
    TextReady(Tiny());
    const QString text = Shown(request);
    Clock::duration ours{}, fixed{};
    for (auto _ : state) {
        const Clock::duration view = ViewOnScreen(request);
        const Clock::duration still = FixedOnScreen(text);
        state.SetIterationTime(std::chrono::duration<double>(view).count());
        ours += view;
        fixed += still;
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = Ms(ours) / iterations;
    state.counters["fixed_dialog_ms"] = Ms(fixed) / iterations;
    state.counters["ratio"] = Ms(ours) / Ms(fixed);
}

void BM_StepsViewMemory(benchmark::State &state)
{
    const ExactRequest request = Largest();
    // What the first dialog of the process costs (its fonts, the style's
    // caches) is paid for by a small input first.
    ViewOnScreen(Small());
    double before = 0, peak = 0, after = 0, ready = 0, copied = 0, helperPeak = 0;
    for (auto _ : state) {
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
        QApplication::processEvents();
        before = ResidentMB(0);
        peak = before;
        {
            StepsText text(request);
            AnswerView view(owner, StepsViewTitle(), text, Helper);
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
            view.findChild<QPushButton *>(QStringLiteral("latex"))->click();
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

BENCHMARK(BM_StepsText)->Arg(0)->Arg(1)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsView)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsViewSmall)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StepsViewMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    previousHandler = qInstallMessageHandler(DropSizeHintWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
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
#include "bench_steps_view.moc"

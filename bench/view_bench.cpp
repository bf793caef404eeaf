/*
 * Implements the helpers that the view benchmarks share: a millisecond conversion, resident memory
 * read from /proc, the fixed inputs, running the helper to its end, a dialog with no work, the
 * counters, and the program's entry. RunBenchmarks must run first. It installs the warning filter,
 * chooses the offscreen platform when none is set, creates the QApplication and sets the
 * file-scope owner window that the dialogs here are given. It clears owner again once the
 * benchmarks end. Every time is measured on the steady clock, from before the text or dialog is
 * built to after the posted events are processed.
 */
#include "bench/view_bench.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include <unistd.h>

#include <QClipboard>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QTimer>
#include <QVBoxLayout>

#include <flint/flint.h>

#include "platform/stand_in_fonts.h"
#include "text/decimal_separator.h"
#include "views/helper_run.h"

namespace view_bench {

namespace {

// Set only while RunBenchmarks runs the benchmarks, and null before and after; FixedOnScreen,
// MeasureMemory and Owner() pass it to the dialogs.
QWidget *owner = nullptr;

// The same dialog as the views, its text fixed, with no work.
class FixedView : public QDialog {
    Q_OBJECT

public:
    // The widgets are parented through their layouts, so the dialog owns them all and frees them
    // when it is destroyed; the buttons have no connections.
    FixedView(QWidget *owner, const QString &title, const QString &text)
        : QDialog(owner)
    {
        setWindowTitle(title);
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
        auto *pages = new QWidget;
        auto *stack = new QStackedLayout(pages);
        stack->addWidget(working);
        stack->addWidget(view);
        stack->addWidget(new QLabel);
        // The text page is current from the start, so a timed show covers only layout and
        // painting.
        stack->setCurrentWidget(view);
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

// The offscreen platform warns of every dialog that it cannot pass on its
// size hints; the figures read better without.
QtMessageHandler previousHandler = nullptr;

void DropSizeHintWarnings(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    // The whole message is compared, so only that exact warning is dropped; every other message
    // goes to the handler that RunBenchmarks saved before installing this one.
    if (message != QLatin1String("This plugin does not support propagateSizeHints()"))
        previousHandler(type, context, message);
}

} // namespace

double Ms(Clock::duration d)
{
    // Keeps fractions of a millisecond: 1500 µs gives 1.5.
    return std::chrono::duration<double, std::milli>(d).count();
}

const QString &Helper()
{
    static const QString helper = QStringLiteral(EXACT_HELPER);
    return helper;
}

QWidget *Owner()
{
    return owner;
}

double ResidentMB(qint64 pid)
{
    // A pid of 0 reads this process's own file.
    const std::string path = pid ? "/proc/" + std::to_string(pid) + "/statm" : "/proc/self/statm";
    long pages = 0;
    long resident = 0;
    // statm's second field is the resident size in pages. If the file cannot be opened because the
    // process has exited, or it does not parse, resident stays 0. For example, 25 000 pages of
    // 4096 bytes give 102.4 MB.
    if (std::FILE *statm = std::fopen(path.c_str(), "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

ViewRequest Tiny()
{
    ViewRequest request;
    request.order = 1;
    request.entered = {7};
    return request;
}

ViewRequest LargestOrder10()
{
    // A fixed seed gives the same matrix on every call. The draws for each element are taken in a
    // fixed order (sign, mantissa, exponent), and changing that order changes the matrix.
    std::mt19937_64 random(10'971);
    std::uniform_int_distribution<int> exponent(0, 971);
    ViewRequest request;
    request.order = 10;
    for (int k = 0; k < 100; ++k) {
        const double sign = random() % 2 ? -1.0 : 1.0;
        // Shifting away the top 12 bits leaves 52 random bits, and bit 52 is set. The result is an
        // integer from 2^52 to 2^53 − 1, and times 2^971 it stays below 2^1024, so it is finite.
        const auto mantissa = static_cast<double>((1ULL << 52) | (random() >> 12));
        request.entered.push_back(sign * std::ldexp(mantissa, exponent(random)));
    }
    return request;
}

void RunToEnd(AnswerText &text)
{
    HelperRun run(text);
    QEventLoop loop;
    // The loop quits on finished or failed, whichever comes first; both are connected before the
    // run starts.
    QObject::connect(&run, &HelperRun::finished, &loop, &QEventLoop::quit);
    QObject::connect(&run, &HelperRun::failed, &loop, &QEventLoop::quit);
    run.start(Helper());
    loop.exec();
}

Clock::duration FixedOnScreen(const QString &title, const QString &text)
{
    const Clock::time_point start = Clock::now();
    FixedView view(owner, title, text);
    view.show();
    QApplication::processEvents();
    // The clock is read before the close, so closing the dialog is not counted.
    const Clock::duration elapsed = Clock::now() - start;
    view.close();
    return elapsed;
}

void Report(benchmark::State &state, Clock::duration ours, Clock::duration yardstick, const char *unit)
{
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["ours_ms"] = Ms(ours) / iterations;
    state.counters[unit] = Ms(yardstick) / iterations;
    // Both totals share one iteration count, so the ratio needs no division by it. For example,
    // 300 ms against 100 ms over 10 iterations gives 30, 10 and 3.
    state.counters["ratio"] = Ms(ours) / Ms(yardstick);
}

void MeasureMemory(benchmark::State &state, const QString &title,
                   const std::function<std::unique_ptr<AnswerText>()> &make, const QStringList &buttons)
{
    // Replaces whatever the clipboard held, so that earlier copies do not weigh on the starting
    // figure.
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    QApplication::processEvents();
    const double before = ResidentMB(0);
    double peak = before, ready = 0, copied = 0, helperPeak = 0;
    {
        const std::unique_ptr<AnswerText> text = make();
        AnswerView view(owner, title, *text, Helper());
        QTimer sampler;
        // Every 5 ms while an event loop runs, this samples both processes; the peak is their sum,
        // and a pid of 0 means no helper is running.
        QObject::connect(&sampler, &QTimer::timeout, [&] {
            const qint64 pid = view.run().helperProcessId();
            const double helper = pid ? ResidentMB(pid) : 0;
            helperPeak = std::max(helperPeak, helper);
            peak = std::max(peak, ResidentMB(0) + helper);
        });
        sampler.start(5);
        view.show();
        // The text may already be ready on show, and then there is nothing to wait for.
        if (view.working())
            WaitFor(&view, &AnswerView::ready);
        QApplication::processEvents();
        ready = ResidentMB(0);
        peak = std::max(peak, ready);
        for (const QString &button : buttons) {
            view.findChild<QPushButton *>(button)->click();
            QApplication::processEvents();
        }
        copied = ResidentMB(0);
        peak = std::max(peak, copied);
        view.close();
    }
    // Replacing the copied text lets the clipboard release it before `after` is read.
    QGuiApplication::clipboard()->setText(QStringLiteral("after"));
    QApplication::processEvents();
    const double after = ResidentMB(0);
    state.counters["before_mb"] = before;
    state.counters["growth_mb"] = peak - before;
    state.counters["after_mb"] = after - before;
    state.counters["ready_mb"] = ready - before;
    state.counters["copied_mb"] = copied - before;
    state.counters["helper_mb"] = helperPeak;
}

int RunBenchmarks(int argc, char *argv[])
{
    // The filter and the platform are set before the QApplication exists, so they apply from its
    // construction on.
    previousHandler = qInstallMessageHandler(DropSizeHintWarnings);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ReadDecimalSeparator();
    QWidget window;
    owner = &window;
    window.resize(800, 600);
    window.show();
    // The owner window is shown and its events are processed before any benchmark, so its first
    // show is timed in none of them.
    QApplication::processEvents();

    // Google Benchmark reads its own flags from the arguments that QApplication has left.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Cleared while the window still exists, so that no later call reaches a destroyed widget.
    owner = nullptr;
    flint_cleanup();
    return 0;
}

} // namespace view_bench

// moc's output for FixedView, which this file declares.
#include "view_bench.moc"

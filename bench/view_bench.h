// What the benchmarks of the two views (the exact view, the steps view)
// share: the clock, the helper that the build made, the window that owns
// the dialogs, the times to a text ready and to a view on screen, the same
// dialog shown with a fixed text and no work, the memory of a view at work,
// and the program that runs them offscreen.
#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <memory>

#include <QApplication>
#include <QEventLoop>
#include <QString>
#include <QStringList>

#include "view_texts/answer_text.h"
#include "view_texts/view_request.h"
#include "views/answer_view.h"
#include "views/exact_view.h"

namespace view_bench {

using Clock = std::chrono::steady_clock;

double Ms(Clock::duration d);

// The helper beside the build's program.
const QString &Helper();

// The window that owns the dialogs, shown while the benchmarks run.
QWidget *Owner();

// Resident memory of a process (0: this one), in MB; 0 when it is gone.
double ResidentMB(qint64 pid);

// Runs the event loop until `object` emits `signal`.
template <typename Object, typename Signal>
void WaitFor(const Object *object, Signal signal)
{
    QEventLoop loop;
    QObject::connect(object, signal, &loop, &QEventLoop::quit);
    loop.exec();
}

// An order-1 request: the helper's start and little else.
ViewRequest Tiny();

// The largest input of order 10: elements of mixed magnitudes up to the
// largest doubles, each a random 53-bit integer times 2^e, e from 0 to 971,
// of either sign (the same matrix every time).
ViewRequest LargestOrder10();

// The helper's answer read into `text`, until it has ended or failed.
void RunToEnd(AnswerText &text);

// From the request to the whole text ready: a Text made of `args`, the
// helper's answer read into it, the text that the view would show made.
template <typename Text, typename... Args>
Clock::duration TextReady(const Args &...args)
{
    const Clock::time_point start = Clock::now();
    Text text(args...);
    RunToEnd(text);
    benchmark::DoNotOptimize(text.shown());
    return Clock::now() - start;
}

// From the request to the text on screen in the dialog titled `title`: the
// posted events, the repaint among them, processed.
template <typename Text, typename... Args>
Clock::duration ViewOnScreen(const QString &title, const Args &...args)
{
    const Clock::time_point start = Clock::now();
    Text text(args...);
    AnswerView view(Owner(), title, text, Helper());
    view.show();
    if (view.working())
        WaitFor(&view, &AnswerView::ready);
    QApplication::processEvents();
    const Clock::duration elapsed = Clock::now() - start;
    view.close();
    return elapsed;
}

// The same dialog as the views, titled `title`, showing `text` with no work,
// to on screen.
Clock::duration FixedOnScreen(const QString &title, const QString &text);

// The counters ours_ms, `unit` (the yardstick's) and their ratio, per
// iteration.
void Report(benchmark::State &state, Clock::duration ours, Clock::duration yardstick, const char *unit);

// The counters of the memory of the program and the helper while the view
// titled `title` works on the text that `make` makes (within the measure)
// and then has each of the `buttons` clicked
// (its copies), and after it closed with the clipboard holding something
// else: before_mb, growth_mb (the peak), ready_mb, copied_mb, after_mb and
// helper_mb (its peak), all but the first from before.
void MeasureMemory(benchmark::State &state, const QString &title,
                   const std::function<std::unique_ptr<AnswerText>()> &make, const QStringList &buttons);

// The program: the offscreen platform unless another is set, the decimal
// separator read, the owner window shown, the benchmarks run, FLINT's caches
// freed. Returns main()'s status.
int RunBenchmarks(int argc, char *argv[]);

} // namespace view_bench

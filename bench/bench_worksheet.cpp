// The worksheet: writing the sheet as the dialog does (the draws, the
// answers, the steps from one run of the helper, the file) against
// pdflatex's own compile of the same sheet, timed side by side; and the
// program's memory while the dialog writes the largest sheet, and after it
// has closed. b = c = 9 and d = 1.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "app/worksheet_dialog.h"
#include "bench/view_bench.h"
#include "view_texts/steps_batch_text.h"
#include "worksheet/worksheet_draw.h"
#include "worksheet/worksheet_latex.h"

namespace {

using view_bench::Clock;

const ExerciseBounds Bounds(int order)
{
    return {order, 1, 9, 9};
}

// The sheet's file, written as the dialog writes it: `count` matrices
// drawn, their steps from one helper run when `steps`, the document.
void WriteSheet(int count, int order, bool steps, std::uint64_t seed, const QString &path)
{
    WorksheetDraw draw(Bounds(order), count, [&seed] { return ++seed; });
    while (draw.Next()) { }
    Worksheet sheet{QStringLiteral("Macierz odwrotna: ćwiczenia"), draw.matrices(), {}};
    if (steps) {
        std::vector<ViewRequest> requests;
        for (const ExerciseMatrix &matrix : draw.matrices()) {
            ViewRequest request;
            request.order = matrix.order;
            request.entered.assign(matrix.elements.begin(), matrix.elements.end());
            requests.push_back(request);
        }
        StepsBatchText text(requests);
        view_bench::RunToEnd(text);
        for (int k = 0; k < text.count(); ++k)
            sheet.steps.push_back(text.text(k).latex());
    }
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(WorksheetLatex(sheet).toUtf8()) < 0)
        qFatal("cannot write %s", qPrintable(path));
}

// pdflatex on the sheet in its folder, as the dialog starts it.
bool Compile(const QString &folder, const QString &name)
{
    QProcess pdflatex;
    pdflatex.setWorkingDirectory(folder);
    pdflatex.setStandardInputFile(QProcess::nullDevice());
    pdflatex.setStandardOutputFile(QProcess::nullDevice());
    pdflatex.start(QStandardPaths::findExecutable(QStringLiteral("pdflatex")),
                   {QStringLiteral("-no-shell-escape"), QStringLiteral("-interaction=nonstopmode"),
                    QStringLiteral("-halt-on-error"), name});
    return pdflatex.waitForFinished(120'000) && pdflatex.exitStatus() == QProcess::NormalExit
           && pdflatex.exitCode() == 0;
}

// Args: the number of exercises, the order, and 1 for the steps.
void BM_SheetAgainstPdflatex(benchmark::State &state)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty()) {
        state.SkipWithError("pdflatex not installed");
        return;
    }
    const int count = static_cast<int>(state.range(0));
    const int order = static_cast<int>(state.range(1));
    const bool steps = state.range(2) != 0;
    QTemporaryDir dir;
    std::uint64_t seed = 1;
    Clock::duration ours{}, pdflatex{};
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        WriteSheet(count, order, steps, seed, dir.filePath(QStringLiteral("arkusz.tex")));
        const Clock::time_point written = Clock::now();
        if (!Compile(dir.path(), QStringLiteral("arkusz.tex"))) {
            state.SkipWithError("pdflatex failed");
            return;
        }
        ours += written - start;
        pdflatex += Clock::now() - written;
        state.SetIterationTime(std::chrono::duration<double>(written - start).count());
        seed += static_cast<std::uint64_t>(count);
    }
    view_bench::Report(state, ours, pdflatex, "pdflatex_ms");
}

// The dialog writing the largest sheet of its kind (50 exercises of order
// 10, or of order 4 with the steps; no pdflatex on the PATH, which would be
// another process), with the resident memory sampled while it works; the
// peak.
double WriteLargestSheet(bool steps, const QString &file)
{
    double peak = view_bench::ResidentMB(0);
    WorksheetDialog dialog(view_bench::Owner(), QStringLiteral("3"), file, {view_bench::Helper(), {}});
    dialog.findChild<QSpinBox *>(QStringLiteral("count"))->setValue(50);
    dialog.findChild<QSpinBox *>(QStringLiteral("order"))->setValue(steps ? 4 : 10);
    dialog.findChild<QSpinBox *>(QStringLiteral("determinant"))->setValue(1);
    dialog.findChild<QSpinBox *>(QStringLiteral("elementBound"))->setValue(9);
    dialog.findChild<QSpinBox *>(QStringLiteral("adjugateBound"))->setValue(9);
    dialog.findChild<QCheckBox *>(QStringLiteral("steps"))->setChecked(steps);
    dialog.findChild<QLineEdit *>(QStringLiteral("file"))->setText(file);
    dialog.show();
    dialog.findChild<QPushButton *>(QStringLiteral("save"))->click();
    while (dialog.working()) {
        QApplication::processEvents(QEventLoop::WaitForMoreEvents, 5);
        peak = std::max(peak, view_bench::ResidentMB(0));
    }
    peak = std::max(peak, view_bench::ResidentMB(0));
    dialog.close();
    return peak;
}

// Arg: 1 for the steps. The resident memory before the dialog opens, its
// growth at the peak while it writes the largest sheet, and after it has
// closed; measured on the second dialog, after a first has filled Qt's
// caches.
void BM_SheetMemory(benchmark::State &state)
{
    const bool steps = state.range(0) != 0;
    QTemporaryDir dir;
    QTemporaryDir noPdflatex;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", noPdflatex.path().toLocal8Bit());
    // A file of its own for each sheet: an existing one would be asked about.
    WriteLargestSheet(steps, dir.filePath(QStringLiteral("first.tex")));
    QApplication::processEvents();
    for (auto _ : state) {
        const double before = view_bench::ResidentMB(0);
        const double peak = WriteLargestSheet(steps, dir.filePath(QStringLiteral("second.tex")));
        QApplication::processEvents();
        state.counters["before_mb"] = before;
        state.counters["growth_mb"] = peak - before;
        state.counters["after_mb"] = view_bench::ResidentMB(0) - before;
    }
    qputenv("PATH", path);
}

} // namespace

BENCHMARK(BM_SheetAgainstPdflatex)
    ->Args({50, 10, 0})
    ->Args({50, 4, 1})
    ->Args({6, 3, 0})
    ->Iterations(3)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SheetMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    return view_bench::RunBenchmarks(argc, argv);
}

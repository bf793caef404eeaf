// The whole Compute command through the real window (offscreen), beside its
// parts: reading the editor, the inversion, the result file, the report.
//
// BM_ComputeCommand counts the command as the user waits for it: from the
// click until the events it posted (the repaint that shows the report) are
// processed. Within each iteration it also times the plain double inversion
// of the same order, and reports the command in units of it (`units`), which
// stays steady on a loaded machine:
//   build/bench/bench_compute_command --benchmark_filter=ComputeCommand --benchmark_repetitions=5
// BM_CommandsMemory runs a sitting of 300 commands and gives the growth of
// resident memory over it:
//   build/bench/bench_compute_command --benchmark_filter=CommandsMemory
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>

#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTextCursor>

#include "app/form2.h"
#include "app/read_matrix.h"
#include "app/save_result.h"
#include "app/show_result.h"
#include "bench/plain_double_inversion.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"

namespace {

QTemporaryDir *resultDir = nullptr;

// The rows of TestMatrix(n), as the user would type them.
QString EditorText(int n)
{
    QStringList lines;
    for (int r = 1; r <= n; ++r) {
        QString line;
        for (int c = 1; c <= n; ++c)
            line += QString::number(DominantElement(n, r, c)) + QLatin1Char(',');
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

void Prepare(int n)
{
    Form2->Edit1->setText(QString::number(n));
    Form2->Edit2->setText(resultDir->filePath(QStringLiteral("wynik.txt")));
    Form2->Memo1->setPlainText(EditorText(n));
}

// Editor text in; result file and report out. Setting the text, as the user
// types it, is not counted.
void BM_ComputeCommand(benchmark::State &state)
{
    using Clock = std::chrono::steady_clock;
    const int n = static_cast<int>(state.range(0));
    const QString text = EditorText(n);
    const TMatrix yardstickInput = TestMatrix(n);
    TMatrix yardstick;
    Prepare(n);
    Clock::duration command{};
    Clock::duration plain{};
    for (auto _ : state) {
        Form2->Memo1->setPlainText(text);
        QApplication::processEvents();

        const Clock::time_point start = Clock::now();
        Form2->Button1->click();
        QApplication::processEvents();
        const Clock::time_point middle = Clock::now();
        yardstick = yardstickInput;
        benchmark::DoNotOptimize(InvertInDouble(yardstick, n));
        benchmark::ClobberMemory();
        const Clock::time_point end = Clock::now();

        state.SetIterationTime(std::chrono::duration<double>(middle - start).count());
        command += middle - start;
        plain += end - middle;
    }
    state.counters["units"] = static_cast<double>(command.count()) / static_cast<double>(plain.count());
    state.counters["plain_us"] = std::chrono::duration<double, std::micro>(plain).count()
                                 / static_cast<double>(state.iterations());
}

// Resident memory of this process, in MB.
double ResidentMB()
{
    long pages = 0;
    long resident = 0;
    if (std::FILE *statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(statm);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1e6;
}

// Memory over a sitting of 300 order-50 commands, each matrix pasted over the
// whole text as the editor's Paste puts it in (through a cursor, so that the
// undo history records it): resident memory after 10 and after 300 commands,
// and the growth between them (`growth_mb`).
void BM_CommandsMemory(benchmark::State &state)
{
    const QString text = EditorText(50);
    Prepare(50);
    double after10 = 0;
    double after300 = 0;
    for (auto _ : state) {
        for (int command = 1; command <= 300; ++command) {
            QTextCursor cursor(Form2->Memo1->document());
            cursor.select(QTextCursor::Document);
            cursor.insertText(text);
            Form2->Button1->click();
            QApplication::processEvents();
            if (command == 10)
                after10 = ResidentMB();
        }
        after300 = ResidentMB();
    }
    state.counters["after10_mb"] = after10;
    state.counters["after300_mb"] = after300;
    state.counters["growth_mb"] = after300 - after10;
}

// The editor filled with an order-n matrix, read into `local`.
void Prepare(int n, TMatrix &local)
{
    Prepare(n);
    MatrixOrder = n;
    ReadMatrix(local);
}

void BM_ReadMatrix(benchmark::State &state)
{
    TMatrix local;
    Prepare(static_cast<int>(state.range(0)), local);
    for (auto _ : state) {
        ReadMatrix(local);
        benchmark::DoNotOptimize(local);
    }
    MatrixOrder = 0;
}

void BM_InvertMatrix(benchmark::State &state)
{
    TMatrix local;
    Prepare(static_cast<int>(state.range(0)), local);
    for (auto _ : state) {
        WorkMatrix = local;
        benchmark::DoNotOptimize(InvertMatrix());
    }
    MatrixOrder = 0;
}

// The file, with the inversion that it runs.
void BM_SaveResult(benchmark::State &state)
{
    TMatrix local;
    Prepare(static_cast<int>(state.range(0)), local);
    for (auto _ : state) {
        WorkMatrix = local;
        DataValid = true;
        SaveResult();
    }
    MatrixOrder = 0;
}

void BM_ShowResult(benchmark::State &state)
{
    TMatrix local;
    Prepare(static_cast<int>(state.range(0)), local);
    WorkMatrix = local;
    InvertMatrix();
    for (auto _ : state)
        ShowResult();
    MatrixOrder = 0;
}

} // namespace

BENCHMARK(BM_ComputeCommand)->Arg(10)->Arg(50)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadMatrix)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_InvertMatrix)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveResult)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowResult)->Arg(10)->Arg(50)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CommandsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    resultDir = &dir;
    TForm2 window;
    Form2 = &window;
    window.show();
    QApplication::processEvents();

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

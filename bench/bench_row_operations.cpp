// The student's row operations: the engine alone, the record with it, and
// their dialog, at order 10.
//
// BM_RowOperations/0 and /1: 500 operations wi ← wi + wj, then wi ← wi - wj,
// over random i != j, on order 10 with 18-digit elements, which keep the
// numbers' size: /0 the engine's Apply alone, /1 the record's Do (the
// parser, the engine, the operation's paragraph and the end). `first_us`
// and `last_us` are the 1st and the 500th operation, `last_over_first` their
// ratio, `record_chars` the whole record's length.
// BM_RowOperationsMemory/0 and /1: resident memory that the record adds
// (`grown_mb`), /0 after those 500 operations, /1 on the largest order-10
// input (elements of mixed magnitudes up to the largest doubles) after the
// hints to its inverse and 100 such operations; `record_mb` is the record's
// own UTF-8 bytes, `unit_chars` a paragraph's mean length, `operations`
// the operations done.
// BM_RowOperationsDialog: the same 500 operations in the dialog, each from
// Wykonaj clicked to the updated view on screen (the posted events, the
// repaint among them, processed); `first_ms`, `last_ms` and
// `last_over_first` as above, `fixed_ms` the same paragraphs appended to a
// plain text view of the same size in the same font in a dialog of its own,
// and `first_over_fixed`. BM_RowOperationsDialogMemory: the program's
// growth after the 500 operations in the dialog (`grown_mb`), and after it
// closed and the record was dropped (`after_mb`).
//   build/bench/bench_row_operations --benchmark_repetitions=5
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <random>
#include <utility>
#include <vector>

#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QVBoxLayout>

#include "bench/view_bench.h"
#include "platform/stand_in_fonts.h"
#include "row_operations/operation_parser.h"
#include "row_operations/row_operations.h"
#include "view_texts/row_operations_text.h"
#include "views/row_operations_dialog.h"

namespace {

using namespace view_bench;

// Order 10 with random 18-digit elements of either sign.
ViewRequest EighteenDigits()
{
    std::mt19937_64 random(10'018);
    std::uniform_int_distribution<long long> digits(100'000'000'000'000'000LL, 999'999'999'999'999'999LL);
    ViewRequest request;
    request.order = 10;
    for (int k = 0; k < 100; ++k)
        request.entered.push_back((random() % 2 ? -1.0 : 1.0) * static_cast<double>(digits(random)));
    return request;
}

// `count` lines, pairs of wi ← wi + wj and wi ← wi - wj over random i != j.
QStringList Lines(int count)
{
    std::mt19937_64 random(500);
    QStringList lines;
    while (lines.size() < count) {
        const int i = 1 + static_cast<int>(random() % 10);
        const int j = 1 + static_cast<int>(random() % 10);
        if (i == j)
            continue;
        lines << QStringLiteral("w%1 <- w%1 + w%2").arg(i).arg(j) << QStringLiteral("w%1 <- w%1 - w%2").arg(i).arg(j);
    }
    return lines;
}

RowOperation Parsed(const QString &line)
{
    const QByteArray utf8 = line.toUtf8();
    return std::get<RowOperation>(ParseRowOperation(std::string_view(utf8.data(), utf8.size()), 10));
}

void BM_RowOperations(benchmark::State &state)
{
    const ViewRequest request = EighteenDigits();
    const QStringList lines = Lines(500);
    std::vector<RowOperation> operations;
    for (const QString &line : lines)
        operations.push_back(Parsed(line));
    const bool record = state.range(0) == 1;
    double first = 0, last = 0, chars = 0;
    for (auto _ : state) {
        RowOperations engine(request.order, request.entered);
        RowOperationsText text(request);
        Clock::duration total{};
        for (std::size_t k = 0; k < operations.size(); ++k) {
            const Clock::time_point start = Clock::now();
            if (record)
                benchmark::DoNotOptimize(text.Do(lines[static_cast<qsizetype>(k)]));
            else
                benchmark::DoNotOptimize(engine.Apply(operations[k]));
            const Clock::duration elapsed = Clock::now() - start;
            total += elapsed;
            if (k == 0)
                first += Ms(elapsed) * 1000;
            if (k + 1 == operations.size())
                last += Ms(elapsed) * 1000;
        }
        state.SetIterationTime(std::chrono::duration<double>(total).count());
        chars = static_cast<double>(text.whole().size());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_us"] = first / n;
    state.counters["last_us"] = last / n;
    state.counters["last_over_first"] = last / first;
    if (record)
        state.counters["record_chars"] = chars;
}

void BM_RowOperationsMemory(benchmark::State &state)
{
    const bool largest = state.range(0) == 1;
    const ViewRequest request = largest ? LargestOrder10() : EighteenDigits();
    const QStringList lines = Lines(largest ? 100 : 500);
    double grown = 0, recordMb = 0, chars = 0, operations = 0;
    for (auto _ : state) {
        const double before = ResidentMB(0);
        RowOperationsText text(request);
        // The largest input's matrices grow to their steps view's size, about
        // 300000 characters each, along the hints to the inverse.
        for (QString hint = text.Hint().operation; largest && !hint.isEmpty(); hint = text.Hint().operation)
            benchmark::DoNotOptimize(text.Do(hint));
        for (const QString &line : lines)
            benchmark::DoNotOptimize(text.Do(line));
        grown = ResidentMB(0) - before;
        chars = static_cast<double>(text.whole().size()) / static_cast<double>(text.units());
        operations = static_cast<double>(text.state().done().size());
        recordMb = static_cast<double>(text.whole().toUtf8().size()) / 1e6;
    }
    state.counters["grown_mb"] = grown;
    state.counters["record_mb"] = recordMb;
    state.counters["unit_chars"] = chars;
    state.counters["operations"] = operations;
}

// Wykonaj on `line` in `dialog`, to the view on screen.
Clock::duration ExecuteOnScreen(RowOperationsDialog &dialog, const QString &line)
{
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("operation"));
    auto *execute = dialog.findChild<QPushButton *>(QStringLiteral("execute"));
    field->setText(line);
    const Clock::time_point start = Clock::now();
    execute->click();
    QApplication::processEvents();
    return Clock::now() - start;
}

// The yardstick: the paragraphs that the 1st operation appends, appended to
// a plain text view that shows the start, to on screen.
Clock::duration FixedAppendOnScreen(const ViewRequest &request, const QString &line)
{
    RowOperationsText text(request);
    const QString start = text.shown(0);
    std::get<RowOperationsText::Change>(text.Do(line));
    QString appended;
    for (int unit = 1; unit < text.units(); ++unit)
        appended += text.shown(unit);
    QDialog dialog(Owner());
    auto *view = new QPlainTextEdit;
    view->setReadOnly(true);
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    view->setFont(EditorFont());
    view->setPlainText(start);
    (new QVBoxLayout(&dialog))->addWidget(view);
    dialog.resize(720, 480);
    dialog.show();
    QApplication::processEvents();
    const Clock::time_point begin = Clock::now();
    QTextCursor cursor(view->document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(appended);
    view->setTextCursor(cursor);
    view->ensureCursorVisible();
    QApplication::processEvents();
    return Clock::now() - begin;
}

void BM_RowOperationsDialog(benchmark::State &state)
{
    const ViewRequest request = EighteenDigits();
    const QStringList lines = Lines(500);
    double first = 0, last = 0, fixed = 0;
    for (auto _ : state) {
        RowOperationsText text(request);
        RowOperationsDialog dialog(Owner(), text);
        dialog.show();
        QApplication::processEvents();
        Clock::duration total{};
        for (qsizetype k = 0; k < lines.size(); ++k) {
            const Clock::duration elapsed = ExecuteOnScreen(dialog, lines[k]);
            total += elapsed;
            if (k == 0)
                first += Ms(elapsed);
            if (k + 1 == lines.size())
                last += Ms(elapsed);
        }
        state.SetIterationTime(std::chrono::duration<double>(total).count());
        dialog.close();
        fixed += Ms(FixedAppendOnScreen(request, lines[0]));
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["first_ms"] = first / n;
    state.counters["last_ms"] = last / n;
    state.counters["last_over_first"] = last / first;
    state.counters["fixed_ms"] = fixed / n;
    state.counters["first_over_fixed"] = first / fixed;
}

void BM_RowOperationsDialogMemory(benchmark::State &state)
{
    const ViewRequest request = EighteenDigits();
    const QStringList lines = Lines(500);
    double grown = 0, after = 0;
    for (auto _ : state) {
        const double before = ResidentMB(0);
        {
            auto text = std::make_unique<RowOperationsText>(request);
            RowOperationsDialog dialog(Owner(), *text);
            dialog.show();
            QApplication::processEvents();
            for (const QString &line : lines)
                ExecuteOnScreen(dialog, line);
            grown = ResidentMB(0) - before;
            dialog.close();
        }
        QApplication::processEvents();
        after = ResidentMB(0) - before;
    }
    state.counters["grown_mb"] = grown;
    state.counters["after_mb"] = after;
}

} // namespace

BENCHMARK(BM_RowOperations)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowOperationsMemory)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK(BM_RowOperationsDialog)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RowOperationsDialogMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char *argv[])
{
    return RunBenchmarks(argc, argv);
}

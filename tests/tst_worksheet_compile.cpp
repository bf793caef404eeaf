// pdflatex compiles worksheets drawn on the dialog's settings, with and
// without the steps, from one exercise of order 1 to fifty of order 3 and
// six of order 10, and sets them within the page: no box overfull by more
// than 1 pt. One pdflatex run a sheet; the draws read a clock that advances
// by the readings.
#include <QRegularExpression>
#include <QTest>

#include <chrono>

#include "support/latex_compile.h"
#include "worksheet/worksheet_draw.h"
#include "worksheet/worksheet_latex.h"
#include "worksheet_fixture.h"

Q_DECLARE_METATYPE(ExerciseBounds)

namespace {

// The log's lines about boxes overfull by more than 1 pt, one a line.
QString OverfullBoxes(const QString &log)
{
    static const QRegularExpression overfull(
        QStringLiteral("Overfull \\\\[hv]box \\(([0-9.]+)pt too (wide|high)\\)[^\\n]*"));
    QString found;
    for (const QRegularExpressionMatch &match : overfull.globalMatch(log)) {
        if (match.captured(1).toDouble() > 1.0)
            found += match.captured(0) + QLatin1Char('\n');
    }
    return found;
}

} // namespace

class TestWorksheetCompile : public QObject {
    Q_OBJECT

private slots:
    void compilesWithinThePage_data();
    void compilesWithinThePage();
};

void TestWorksheetCompile::compilesWithinThePage_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("withSteps");

    QTest::newRow("order 1, one exercise, d = 5") << ExerciseBounds{1, 5, 9, 9} << 1 << false;
    for (const bool steps : {false, true}) {
        const char *with = steps ? "with the steps" : "without the steps";
        QTest::addRow("order 3, 6 exercises, d = -12, %s", with) << ExerciseBounds{3, -12, 9, 9} << 6 << steps;
        for (const int d : {0, 1, -12})
            QTest::addRow("order 3, 50 exercises, d = %d, %s", d, with) << ExerciseBounds{3, d, 9, 9} << 50 << steps;
    }
    QTest::newRow("order 4, 6 exercises, d = -12, with the steps") << ExerciseBounds{4, -12, 9, 9} << 6 << true;
    QTest::newRow("order 10, 6 exercises, d = -12, without the steps") << ExerciseBounds{10, -12, 9, 9} << 6 << false;
}

void TestWorksheetCompile::compilesWithinThePage()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(int, count);
    QFETCH(bool, withSteps);

    StepClock clock;
    WorksheetDraw draw(
        bounds, count, [seed = std::uint64_t(0)]() mutable { return ++seed; }, std::chrono::milliseconds(300),
        clock.Clock());
    while (draw.Next()) { }
    QVERIFY(draw.succeeded());
    Worksheet sheet{QStringLiteral("Arkusz ćwiczeń – macierze stopnia %1").arg(bounds.order), draw.matrices(), {}};
    if (withSteps) {
        sheet.steps = worksheet_fixture::StepsFragments(sheet.exercises);
        QCOMPARE(sheet.steps.size(), sheet.exercises.size());
    }
    QString why, log;
    QVERIFY2(latex_compile::CompilesDocument(WorksheetLatex(sheet), &why, &log), qPrintable(why));
    const QString overfull = OverfullBoxes(log);
    QVERIFY2(overfull.isEmpty(), qPrintable(overfull));
}

QTEST_GUILESS_MAIN(TestWorksheetCompile)
#include "tst_worksheet_compile.moc"

// The worksheet's draw: N different matrices, each as the generator proved
// it; too few when the settings allow fewer, ended within N times the
// limit; at once when no matrix can exist. Every draw reads a clock that
// advances by the readings, so that nothing here depends on the machine.
#include <QTest>

#include <chrono>
#include <set>
#include <vector>

#include "worksheet/worksheet_draw.h"
#include "worksheet_fixture.h"

Q_DECLARE_METATYPE(ExerciseBounds)

namespace {

// Seeds 1, 2, 3, ...
std::function<std::uint64_t()> Counting()
{
    return [seed = std::uint64_t(0)]() mutable { return ++seed; };
}

constexpr std::chrono::milliseconds Limit(300);

} // namespace

class TestWorksheetDraw : public QObject {
    Q_OBJECT

private slots:
    void drawsDifferentMatrices_data();
    void drawsDifferentMatrices();
    void endsWithTooFew_data();
    void endsWithTooFew();
};

void TestWorksheetDraw::drawsDifferentMatrices_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<int>("count");

    QTest::newRow("order 3, 12 exercises") << ExerciseBounds{3, 1, 9, 9} << 12;
    QTest::newRow("order 2, d = -12, 8 exercises") << ExerciseBounds{2, -12, 9, 9} << 8;
    QTest::newRow("order 5, d = 0, 4 exercises") << ExerciseBounds{5, 0, 9, 9} << 4;
    QTest::newRow("one exercise") << ExerciseBounds{4, 7, 9, 20} << 1;
}

// Each Next() draws once: as many draws as matrices when none repeats, and
// once `count` are kept no more.
void TestWorksheetDraw::drawsDifferentMatrices()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(int, count);

    StepClock clock;
    WorksheetDraw draw(bounds, count, Counting(), Limit, clock.Clock());
    int draws = 1;
    while (draw.Next())
        ++draws;
    QVERIFY(draw.succeeded());
    QCOMPARE(draw.count(), count);
    QCOMPARE(static_cast<int>(draw.matrices().size()), count);
    QVERIFY(draws >= count);
    QVERIFY(!draw.Next());
    QCOMPARE(static_cast<int>(draw.matrices().size()), count);

    std::set<std::vector<int>> different;
    for (const ExerciseMatrix &matrix : draw.matrices()) {
        QCOMPARE(matrix.order, bounds.order);
        QCOMPARE(matrix.determinant, bounds.determinant);
        QCOMPARE(matrix.adjugate.size(), matrix.elements.size());
        different.insert(matrix.elements);
    }
    QCOMPARE(static_cast<int>(different.size()), count);
    QVERIFY2(clock.used() <= count * Limit, qPrintable(QString::number(clock.used().count())));
}

void TestWorksheetDraw::endsWithTooFew_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<int>("count");
    QTest::addColumn<std::vector<int>>("kept");
    QTest::addColumn<QString>("takes"); // "its time" or "nothing"

    // (1) alone: its draws repeat it until the time is up.
    QTest::newRow("order 1, d = 1, b = 1: one such matrix")
        << ExerciseBounds{1, 1, 1, 1} << 5 << std::vector<int>{1} << "its time";
    // Within Hadamard's bound, 16, but no matrix of order 4 within 1 has
    // the determinant 11: each draw searches for its whole time.
    QTest::newRow("order 4, d = 11, b = 1: none, each draw its time")
        << ExerciseBounds{4, 11, 1, 1'000'000} << 3 << std::vector<int>() << "its time";
    QTest::newRow("order 2, d = 3, b = c = 1: beyond Hadamard's bound")
        << ExerciseBounds{2, 3, 1, 1} << 5 << std::vector<int>() << "nothing";
}

// The draws end within count times the limit from the first Next(), most
// of which they used; where no matrix can exist, in the first Next(),
// which reads the clock once.
void TestWorksheetDraw::endsWithTooFew()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(int, count);
    QFETCH(std::vector<int>, kept);
    QFETCH(QString, takes);

    StepClock clock;
    WorksheetDraw draw(bounds, count, Counting(), Limit, clock.Clock());
    int draws = 1;
    while (draw.Next())
        ++draws;
    QVERIFY(!draw.succeeded());
    QVERIFY(!draw.Next());
    std::vector<int> elements;
    for (const ExerciseMatrix &matrix : draw.matrices())
        elements.insert(elements.end(), matrix.elements.begin(), matrix.elements.end());
    QCOMPARE(elements, kept);

    const QString used =
        QString("%1 us in %2 readings, %3 draws").arg(clock.used().count()).arg(clock.readings()).arg(draws);
    QVERIFY2(clock.used() <= count * Limit, qPrintable(used));
    if (takes == QLatin1String("its time")) {
        QVERIFY2(clock.used() >= count * Limit * 9 / 10, qPrintable(used));
    } else {
        QCOMPARE(draws, 1);
        QCOMPARE(clock.readings(), 1);
    }
}

QTEST_GUILESS_MAIN(TestWorksheetDraw)
#include "tst_worksheet_draw.moc"

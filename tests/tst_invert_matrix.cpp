// The inversion: pivot choice, results against exact inverses, the digits
// that extended precision gives, the threshold, overflow and the cells
// outside the block.
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"

namespace {

using Cells = QList<double>; // row after row
constexpr double Sentinel = -77.25;

TMatrix Filled(int n, const Cells &cells)
{
    TMatrix m;
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c)
            m(r, c) = (r <= n && c <= n) ? cells[(r - 1) * n + (c - 1)] : Sentinel;
    }
    return m;
}

Cells Scaled(const QList<long double> &numerators, long double denominator)
{
    Cells cells;
    for (long double num : numerators)
        cells.append(static_cast<double>(num / denominator));
    return cells;
}

QString Digits17(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.17g", x);
    return QString::fromLatin1(text);
}

bool OutsideUntouched(const TMatrix &m, int n)
{
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c) {
            if ((r > n || c > n) && std::bit_cast<std::uint64_t>(m(r, c)) != std::bit_cast<std::uint64_t>(Sentinel))
                return false;
        }
    }
    return true;
}

} // namespace

class TestInvertMatrix : public QObject {
    Q_OBJECT

private slots:
    void inversion_data();
    void inversion();
    void extendedPrecisionDigits();
    void thresholdBoundary_data();
    void thresholdBoundary();
    void overflowRaises();
    void orderZeroOrLess();
};

void TestInvertMatrix::inversion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Cells>("input");
    QTest::addColumn<bool>("invertible");
    QTest::addColumn<QList<int>>("pivots");
    QTest::addColumn<Cells>("expected"); // empty: the state is not checked
    QTest::addColumn<double>("tolerance"); // 0: exactly equal

    QTest::newRow("example 1") << 3 << Cells{-1, 0, 3, 1, -4, 2, -9, 1, 5} << true << QList<int>{3, 2, 1}
                               << Scaled({22, -3, -12, 23, -22, -5, 35, -1, -4}, 83) << 1e-16;
    QTest::newRow("example 2, zeros passed over")
        << 4 << Cells{0, 0, -3, -2, 1, -4, 2, 1, -9, 1, 0, 0, 5, 6, -8, 7} << true << QList<int>{3, 2, 1, 4}
        << Scaled({-22, -37, -142, -1, -198, -333, -42, -9, -304, -118, -52, -70, -162, 177, 78, 105}, 1236)
        << 1e-16;
    QTest::newRow("exchange") << 2 << Cells{0, 1, 1, 0} << true << QList<int>{2, 1} << Cells{0, 1, 1, 0} << 0.0;
    QTest::newRow("tie takes the lower column")
        << 2 << Cells{1, -1, 1, 1} << true << QList<int>{1, 2} << Cells{0.5, 0.5, -0.5, 0.5} << 0.0;
    QTest::newRow("pivot away from the diagonal")
        << 4 << Cells{420, 210, 140, 105, 210, 140, 105, 84, 140, 105, 84, 70, 105, 84, 70, 60} << true
        << QList<int>{1, 2, 4, 3}
        << Cells{4.0 / 105, -2.0 / 7, 4.0 / 7, -1.0 / 3, -2.0 / 7, 20.0 / 7, -45.0 / 7, 4,
                 4.0 / 7, -45.0 / 7, 108.0 / 7, -10, -1.0 / 3, 4, -10, 20.0 / 3}
        << 1e-12;
    QTest::newRow("1 x 1") << 1 << Cells{4} << true << QList<int>{1} << Cells{0.25} << 0.0;
    QTest::newRow("1 x 1 zero") << 1 << Cells{0} << false << QList<int>{} << Cells{0} << 0.0;
    QTest::newRow("singular at step 2, state after step 1")
        << 2 << Cells{1, 2, 2, 4} << false << QList<int>{2} << Cells{0.5, 0.5, 0, -2} << 0.0;
    QTest::newRow("singular at step 3") << 3 << Cells{1, 2, 3, 4, 5, 6, 5, 7, 9} << false << QList<int>{3, 1}
                                        << Cells{} << 0.0;
    QTest::newRow("zero first row, unchanged") << 2 << Cells{0, 0, 1, 2} << false << QList<int>{} << Cells{0, 0, 1, 2}
                                               << 0.0;
    QTest::newRow("threshold is absolute")
        << 2 << Cells{20000000, 1, 19999999, 1} << false << QList<int>{1} << Cells{} << 0.0;
}

void TestInvertMatrix::inversion()
{
    QFETCH(int, n);
    QFETCH(Cells, input);
    QFETCH(bool, invertible);
    QFETCH(QList<int>, pivots);
    QFETCH(Cells, expected);
    QFETCH(double, tolerance);

    TMatrix a = Filled(n, input);
    std::uint8_t taken[MaxOrder] = {};
    QCOMPARE(InvertInPlace(a, n, taken), invertible);

    QList<int> steps;
    for (int k = 0; k < MaxOrder && taken[k] != 0; ++k)
        steps.append(taken[k]);
    QCOMPARE(steps, pivots);
    QVERIFY(OutsideUntouched(a, n));

    for (int i = 0; i < expected.size(); ++i) {
        const double got = a(i / n + 1, i % n + 1);
        const bool close = tolerance == 0.0 ? got == expected[i] : std::fabs(got - expected[i]) <= tolerance;
        if (!close)
            QFAIL(qPrintable(QStringLiteral("element (%1, %2) is %3, expected %4")
                                 .arg(i / n + 1).arg(i % n + 1).arg(Digits17(got), Digits17(expected[i]))));
    }
}

// Rounding every intermediate to double would give ...183 and ...686.
void TestInvertMatrix::extendedPrecisionDigits()
{
    WorkMatrix = Filled(3, Cells{-1, 0, 3, 1, -4, 2, -9, 1, 5});
    MatrixOrder = 3;
    QVERIFY(InvertMatrix());
    MatrixOrder = 0;
    QCOMPARE(Digits17(WorkMatrix(3, 1)), QStringLiteral("0.42168674698795178"));
    QCOMPARE(Digits17(WorkMatrix(2, 3)), QStringLiteral("-0.060240963855421693"));
}

void TestInvertMatrix::thresholdBoundary_data()
{
    QTest::addColumn<double>("pivot");
    QTest::addColumn<bool>("invertible");

    QTest::newRow("double nearest 1e-7") << 1e-7 << false;
    QTest::newRow("its negative") << -1e-7 << false;
    QTest::newRow("next larger double") << std::nextafter(1e-7, 1.0) << true;
    QTest::newRow("next larger negative") << -std::nextafter(1e-7, 1.0) << true;
    QTest::newRow("next smaller double") << std::nextafter(1e-7, 0.0) << false;
}

void TestInvertMatrix::thresholdBoundary()
{
    QFETCH(double, pivot);
    QFETCH(bool, invertible);

    WorkMatrix(1, 1) = pivot;
    MatrixOrder = 1;
    QCOMPARE(InvertMatrix(), invertible);
    MatrixOrder = 0;
    if (invertible)
        QCOMPARE(WorkMatrix(1, 1), std::copysign(1e7, pivot));
    else
        QCOMPARE(WorkMatrix(1, 1), pivot);
}

void TestInvertMatrix::overflowRaises()
{
    // Step 1 divides 1e308 in the pivot column by 1e-6.
    TMatrix a = Filled(2, Cells{1e-6, 0, 1e308, 1});
    QVERIFY_THROWS_EXCEPTION(EOverflow, InvertInPlace(a, 2));
    QCOMPARE(a(2, 1), 1e308); // the value that overflowed is not stored
    QVERIFY(OutsideUntouched(a, 2));

    // An overflow reaches the caller of InvertMatrix too.
    WorkMatrix = Filled(2, Cells{1e-6, 0, 1e308, 1});
    MatrixOrder = 2;
    QVERIFY_THROWS_EXCEPTION(EOverflow, InvertMatrix());
    MatrixOrder = 0;
}

void TestInvertMatrix::orderZeroOrLess()
{
    for (int n : {0, -1, -2147483647 - 1}) {
        WorkMatrix = Filled(2, Cells{0, 0, 0, 0});
        MatrixOrder = n;
        QVERIFY(InvertMatrix());
        QVERIFY(OutsideUntouched(WorkMatrix, 2));
        QCOMPARE(WorkMatrix(1, 1), 0.0);
    }
    MatrixOrder = 0;
}

QTEST_MAIN(TestInvertMatrix)
#include "tst_invert_matrix.moc"

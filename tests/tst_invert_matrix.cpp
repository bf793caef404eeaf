// The inversion: pivot choice, results against exact inverses, the digits
// that extended precision gives, the threshold, overflow, the cells outside
// the block, and bit-for-bit agreement with the reference kernel on random
// matrices.
#include <QTest>

#include <cfenv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <limits>
#include <random>

#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"
#include "reference_inversion.h"
#include "support/same_bits.h"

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
            if ((r > n || c > n) && !SameBits(m(r, c), Sentinel))
                return false;
        }
    }
    return true;
}

// Kinds of random matrix, each aimed at a different part of the kernel.
enum class Family {
    SmallIntegers, // as typed: ties, exact cancellations
    LargeIntegers, // up to 2^50: rounding in every formula
    WideExponents, // 2^-40 .. 2^40: products and quotients far from 1
    Sparse,        // mostly zeros: zero rows, ties, early singularity
    RankDeficient, // one row a combination of others: singular or nearly so
    NearThreshold, // elements about 1e-7: pivots on both sides of the threshold
    TinyResults,   // integers beside subnormals: results that underflow
    NearOverflow,  // elements up to the largest doubles: stores that overflow
};

// A reproducible source of matrices; only the engine's raw bits are used, so
// the matrices do not depend on the library's distributions.
class RandomMatrices {
public:
    explicit RandomMatrices(std::uint64_t seed)
        : bits(seed)
    {
    }

    int Between(int lo, int hi) { return lo + static_cast<int>(bits() % static_cast<std::uint64_t>(hi - lo + 1)); }

    // A random sign and 53-bit significand times 2^exponent.
    double Scaled(int exponent)
    {
        const double significand = 1.0 + static_cast<double>(bits() >> 12) * 0x1p-52;
        const double magnitude = std::ldexp(significand, exponent);
        return (bits() & 1) ? -magnitude : magnitude;
    }

    double Element(Family family)
    {
        switch (family) {
        case Family::SmallIntegers:
            return Between(-9, 9);
        case Family::LargeIntegers:
            return static_cast<double>(static_cast<std::int64_t>(bits() >> 13) - (std::int64_t{1} << 50));
        case Family::WideExponents:
            return Scaled(Between(-40, 40));
        case Family::Sparse:
            return Between(0, 3) == 0 ? Between(-3, 3) : 0.0;
        case Family::RankDeficient:
            return Between(-9, 9);
        case Family::NearThreshold:
            return Scaled(Between(-26, -21));
        case Family::TinyResults:
            return Between(0, 1) == 0 ? static_cast<double>(Between(-9, 9)) : Scaled(Between(-1074, -1000));
        case Family::NearOverflow:
            return Between(0, 7) == 0 ? Scaled(Between(1016, 1023)) : Scaled(Between(-30, 0));
        }
        return 0.0;
    }

    // Random elements of the family in the leading n x n block, Sentinel in
    // every cell outside it.
    TMatrix Matrix(Family family, int n)
    {
        TMatrix m;
        for (int r = 1; r <= MaxOrder; ++r) {
            for (int c = 1; c <= MaxOrder; ++c)
                m(r, c) = (r <= n && c <= n) ? Element(family) : Sentinel;
        }
        if (family == Family::RankDeficient && n >= 2) {
            // Row `target` becomes a multiple of one other row plus another.
            const int target = Between(1, n);
            const int first = (target - 1 + Between(1, n - 1)) % n + 1;
            const int second = (target - 1 + Between(1, n - 1)) % n + 1;
            const double factor = Between(-3, 3);
            for (int c = 1; c <= n; ++c)
                m(target, c) = factor * m(first, c) + m(second, c);
        }
        return m;
    }

private:
    std::mt19937_64 bits;
};

enum class Outcome { Invertible, Singular, Overflow };

QString Name(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Invertible:
        return QStringLiteral("invertible");
    case Outcome::Singular:
        return QStringLiteral("singular");
    case Outcome::Overflow:
        return QStringLiteral("overflow");
    }
    return {};
}

struct Run {
    Outcome outcome;
    TMatrix m;
    std::uint8_t pivots[MaxOrder];
};

template <typename Kernel>
Run Invert(Kernel kernel, const TMatrix &input, int n)
{
    Run run{Outcome::Overflow, input, {}};
    try {
        run.outcome = kernel(run.m, n, run.pivots) ? Outcome::Invertible : Outcome::Singular;
    } catch (const EOverflow &) {
        run.outcome = Outcome::Overflow;
    }
    return run;
}

QString Hex(double x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%a", x);
    return QString::fromLatin1(text);
}

} // namespace

Q_DECLARE_METATYPE(Family)

class TestInvertMatrix : public QObject {
    Q_OBJECT

private slots:
    void inversion_data();
    void inversion();
    void extendedPrecisionDigits();
    void thresholdBoundary_data();
    void thresholdBoundary();
    void overflow_data();
    void overflow();
    void orderZeroOrLess();
    void matchesReference_data();
    void matchesReference();
};

void TestInvertMatrix::inversion_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<Cells>("input");
    QTest::addColumn<bool>("invertible");
    QTest::addColumn<QList<int>>("pivots");
    QTest::addColumn<Cells>("expected");   // empty: the state is not checked
    QTest::addColumn<double>("tolerance"); // 0: exactly equal

    QTest::newRow("example 1") << 3 << Cells{-1, 0, 3, 1, -4, 2, -9, 1, 5} << true << QList<int>{3, 2, 1}
                               << Scaled({22, -3, -12, 23, -22, -5, 35, -1, -4}, 83) << 1e-16;
    QTest::newRow("example 2, zeros passed over")
        << 4 << Cells{0, 0, -3, -2, 1, -4, 2, 1, -9, 1, 0, 0, 5, 6, -8, 7} << true << QList<int>{3, 2, 1, 4}
        << Scaled({-22, -37, -142, -1, -198, -333, -42, -9, -304, -118, -52, -70, -162, 177, 78, 105}, 1236) << 1e-16;
    QTest::newRow("exchange") << 2 << Cells{0, 1, 1, 0} << true << QList<int>{2, 1} << Cells{0, 1, 1, 0} << 0.0;
    QTest::newRow("tie takes the lower column")
        << 2 << Cells{1, -1, 1, 1} << true << QList<int>{1, 2} << Cells{0.5, 0.5, -0.5, 0.5} << 0.0;
    QTest::newRow("pivot away from the diagonal")
        << 4 << Cells{420, 210, 140, 105, 210, 140, 105, 84, 140, 105, 84, 70, 105, 84, 70, 60} << true
        << QList<int>{1, 2, 4, 3}
        << Cells{4.0 / 105, -2.0 / 7,  4.0 / 7,   -1.0 / 3, -2.0 / 7, 20.0 / 7, -45.0 / 7, 4,
                 4.0 / 7,   -45.0 / 7, 108.0 / 7, -10,      -1.0 / 3, 4,        -10,       20.0 / 3}
        << 1e-12;
    QTest::newRow("1 x 1") << 1 << Cells{4} << true << QList<int>{1} << Cells{0.25} << 0.0;
    QTest::newRow("1 x 1 zero") << 1 << Cells{0} << false << QList<int>{} << Cells{0} << 0.0;
    QTest::newRow("singular at step 2, state after step 1")
        << 2 << Cells{1, 2, 2, 4} << false << QList<int>{2} << Cells{0.5, 0.5, 0, -2} << 0.0;
    QTest::newRow("singular at step 3") << 3 << Cells{1, 2, 3, 4, 5, 6, 5, 7, 9} << false << QList<int>{3, 1} << Cells{}
                                        << 0.0;
    QTest::newRow("zero first row, unchanged")
        << 2 << Cells{0, 0, 1, 2} << false << QList<int>{} << Cells{0, 0, 1, 2} << 0.0;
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
                                 .arg(i / n + 1)
                                 .arg(i % n + 1)
                                 .arg(Digits17(got), Digits17(expected[i]))));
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

void TestInvertMatrix::overflow_data()
{
    QTest::addColumn<Cells>("input");       // 2 x 2
    QTest::addColumn<bool>("raisedBefore"); // the caller left the flag raised
    QTest::addColumn<bool>("overflows");

    constexpr double largest = std::numeric_limits<double>::max();
    // Step 1 pivots on column 1 (a tie takes the lower column); the update of
    // (2, 2) overflows.
    QTest::newRow("element update") << Cells{1, 1, -1e308, 1e308} << false << true;
    // The largest double plus half its last place: a tie, rounded to the even
    // neighbour, which is infinity.
    QTest::newRow("element update, tie at the limit") << Cells{1, 1, -0x1p970, largest} << false << true;
    // Below the tie it rounds to the largest double.
    QTest::newRow("element update, just below the limit") << Cells{1, 1, -0x1p969, largest} << false << false;
    // Step 1 divides 1e308 in the pivot column by 1e-6.
    QTest::newRow("pivot column") << Cells{1e-6, 0, 1e308, 1} << false << true;
    // Step 1 leaves -1e308 in row 2; step 2 divides it, in the pivot row, by
    // 1e-6.
    QTest::newRow("pivot row, step 2") << Cells{1, 0, 1e308, 1e-6} << false << true;
    // The pivot itself cannot overflow: |1 / p| <= 1e7.

    QTest::newRow("flag raised by the caller") << Cells{1, 2, 3, 4} << true << false;
    QTest::newRow("flag raised by the caller, overflow") << Cells{1e-6, 0, 1e308, 1} << true << true;
}

// An overflow raises EOverflow, wherever in the step it happens; otherwise
// the result is that of the reference kernel, bit for bit.
void TestInvertMatrix::overflow()
{
    QFETCH(Cells, input);
    QFETCH(bool, raisedBefore);
    QFETCH(bool, overflows);

    const TMatrix start = Filled(2, input);
    if (raisedBefore)
        std::feraiseexcept(FE_OVERFLOW);
    const Run got = Invert(InvertInPlace, start, 2);
    if (raisedBefore)
        std::feraiseexcept(FE_OVERFLOW);
    const Run expected = Invert(reference::InvertInPlace, start, 2);

    QCOMPARE(Name(got.outcome), Name(overflows ? Outcome::Overflow : Outcome::Invertible));
    QCOMPARE(Name(expected.outcome), Name(got.outcome));
    QVERIFY(OutsideUntouched(got.m, 2));
    if (!overflows) {
        for (int i = 0; i < 4; ++i) {
            const int r = i / 2 + 1;
            const int c = i % 2 + 1;
            QCOMPARE(Hex(got.m(r, c)), Hex(expected.m(r, c)));
        }
    }

    // An overflow reaches the caller of InvertMatrix too.
    if (overflows) {
        WorkMatrix = start;
        MatrixOrder = 2;
        QVERIFY_THROWS_EXCEPTION(EOverflow, InvertMatrix());
        MatrixOrder = 0;
    }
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

void TestInvertMatrix::matchesReference_data()
{
    QTest::addColumn<Family>("family");
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("someSingular");
    QTest::addColumn<bool>("someOverflow");

    QTest::newRow("small integers") << Family::SmallIntegers << 1000 << true << false;
    QTest::newRow("integers up to 2^50") << Family::LargeIntegers << 600 << false << false;
    QTest::newRow("exponents -40..40") << Family::WideExponents << 600 << false << false;
    QTest::newRow("mostly zeros") << Family::Sparse << 600 << true << false;
    QTest::newRow("rank deficient") << Family::RankDeficient << 600 << true << false;
    QTest::newRow("about 1e-7") << Family::NearThreshold << 600 << true << false;
    QTest::newRow("subnormals beside integers") << Family::TinyResults << 600 << true << false;
    QTest::newRow("up to the largest doubles") << Family::NearOverflow << 600 << false << true;
}

// Same result or exception, same pivot columns and, unless it overflowed, the
// same bits in every cell.
void TestInvertMatrix::matchesReference()
{
    QFETCH(Family, family);
    QFETCH(int, count);
    QFETCH(bool, someSingular);
    QFETCH(bool, someOverflow);

    RandomMatrices random(0x5eed0000u + static_cast<unsigned>(family));
    int seen[3] = {};
    for (int index = 0; index < count; ++index) {
        const int n = random.Between(1, MaxOrder);
        const TMatrix input = random.Matrix(family, n);
        const Run expected = Invert(reference::InvertInPlace, input, n);
        const Run got = Invert(InvertInPlace, input, n);
        ++seen[static_cast<int>(expected.outcome)];

        const QString which = QStringLiteral("matrix %1 (order %2)").arg(index).arg(n);
        if (got.outcome != expected.outcome)
            QFAIL(
                qPrintable(which + QStringLiteral(": %1, expected %2").arg(Name(got.outcome), Name(expected.outcome))));
        if (std::memcmp(got.pivots, expected.pivots, sizeof got.pivots) != 0)
            QFAIL(qPrintable(which + QStringLiteral(": other pivot columns")));
        if (!OutsideUntouched(got.m, n))
            QFAIL(qPrintable(which + QStringLiteral(": a cell outside the block changed")));
        if (expected.outcome == Outcome::Overflow)
            continue;
        for (int r = 1; r <= n; ++r) {
            for (int c = 1; c <= n; ++c) {
                if (!SameBits(got.m(r, c), expected.m(r, c)))
                    QFAIL(qPrintable(which
                                     + QStringLiteral(": element (%1, %2) is %3, expected %4")
                                           .arg(r)
                                           .arg(c)
                                           .arg(Hex(got.m(r, c)), Hex(expected.m(r, c)))));
            }
        }
    }
    QVERIFY2(!someSingular || seen[static_cast<int>(Outcome::Singular)] > 0, "no singular matrix drawn");
    QVERIFY2(!someOverflow || seen[static_cast<int>(Outcome::Overflow)] > 0, "no overflow drawn");
}

QTEST_GUILESS_MAIN(TestInvertMatrix)
#include "tst_invert_matrix.moc"

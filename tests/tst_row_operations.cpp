// The row operations' engine alone: random paths from A to I give det A as
// an independent Bareiss elimination over GMP's integers has it and an
// inverse that A times it proves; undo restores every state before exactly;
// the caps of 500 operations and of 100000 digits, at their borders; and
// the end that a state has reached.
#include <QRandomGenerator>
#include <QTest>

#include <gmpxx.h>

#include <variant>
#include <vector>

#include "row_operations/operation_parser.h"
#include "row_operations/row_operations.h"

// These declarations let std::vector<double> and EndState::Kind be used as QTest data columns.
Q_DECLARE_METATYPE(std::vector<double>)
Q_DECLARE_METATYPE(EndState::Kind)

namespace {

// det of the order-n matrix by Bareiss's fraction-free elimination, which
// divides exactly at every step.
mpz_class BareissDeterminant(int n, const std::vector<double> &entered)
{
    // Entries are whole numbers from RandomMatrix or the literal rows, so each double converts to
    // an integer exactly.
    std::vector<mpz_class> m(entered.size());
    for (std::size_t k = 0; k < entered.size(); ++k)
        m[k] = mpz_class(entered[k]);
    const auto at = [&](int i, int j) -> mpz_class & { return m[static_cast<std::size_t>(i * n + j)]; };
    // `previous` is the last pivot, 1 before the first step; every update divides by it exactly.
    // For {2,1,1,1}: at(1,1) = (1·2 - 1·1)/1 = 1, giving det 1.
    mpz_class previous = 1;
    int sign = 1;
    for (int k = 0; k < n - 1; ++k) {
        int r = k;
        // Look for a non-zero pivot in column k at or below row k; if the column has none, the
        // matrix is singular.
        while (r < n && at(r, k) == 0)
            ++r;
        if (r == n)
            return 0;
        if (r != k) {
            for (int j = 0; j < n; ++j)
                std::swap(at(k, j), at(r, j));
            // Each row swap flips the determinant's sign.
            sign = -sign;
        }
        for (int i = k + 1; i < n; ++i) {
            for (int j = k + 1; j < n; ++j)
                at(i, j) = (at(i, j) * at(k, k) - at(i, k) * at(k, j)) / previous;
        }
        previous = at(k, k);
    }
    // After the last step the bottom-right element is det A up to the swaps' sign; for n = 1 the
    // loop does nothing and this is the single entry.
    return sign * at(n - 1, n - 1);
}

mpq_class Element(const RowOperations &state, int row, int column)
{
    // Rows and columns are 1-based over [A | I], whose columns run from 1 to 2n.
    return mpq_class(state.at(row, column).get());
}

// Every element of [A | I] now, row after row.
std::vector<mpq_class> Snapshot(const RowOperations &state)
{
    std::vector<mpq_class> cells;
    for (int i = 1; i <= state.order(); ++i) {
        for (int j = 1; j <= 2 * state.order(); ++j)
            cells.push_back(Element(state, i, j));
    }
    return cells;
}

// Only for lines known to parse; Q_ASSERT is compiled out in release builds, where std::get throws
// std::bad_variant_access on a refusal instead.
RowOperation Parsed(const char *line, int order)
{
    std::variant<RowOperation, Refusal> parsed = ParseRowOperation(line, order);
    Q_ASSERT(std::holds_alternative<RowOperation>(parsed));
    return std::get<RowOperation>(parsed);
}

// A random swap, or a fraction-free replacement wi ← a · wi + c · wj with
// small a != 0 and c, as a course's paper may take them.
RowOperation RandomOperation(QRandomGenerator &random, int n)
{
    RowOperation operation;
    const int i = 1 + random.bounded(n);
    // j is drawn from n - 1 values and moved past i, so j != i; for n = 3 and i = 2 a draw of 2
    // becomes 3. This needs n >= 2, which every caller checks first.
    int j = 1 + random.bounded(n - 1);
    if (j >= i)
        ++j;
    // One draw in four is a swap, which is stored with the smaller row as target.
    if (random.bounded(4) == 0) {
        operation.kind = RowOperation::Kind::Swap;
        operation.target = std::min(i, j);
        operation.other = std::max(i, j);
        return operation;
    }
    operation.kind = RowOperation::Kind::Replacement;
    operation.target = i;
    const long a = 1 + random.bounded(3);
    operation.targetFactor = Rational(random.bounded(2) ? a : -a);
    // c lies in -3..3; with c = 0 there is no term, so a = 1 and c = 0 give a replacement that
    // changes nothing, which each caller skips.
    const long c = random.bounded(7) - 3;
    if (c != 0)
        operation.terms.push_back({j, Rational(c)});
    return operation;
}

std::vector<double> RandomMatrix(QRandomGenerator &random, int n, int bound)
{
    std::vector<double> entered;
    for (int k = 0; k < n * n; ++k)
        entered.push_back(random.bounded(2 * bound + 1) - bound);
    return entered;
}

// Follows the hints until they give no operation; false if one is refused.
bool FollowHints(RowOperations &state)
{
    // Apply returns a Refusal when it refuses, so any non-empty result stops the walk and reports
    // failure.
    for (Hint hint = state.NextHint(); hint.kind == Hint::Kind::Operation; hint = state.NextHint()) {
        if (state.Apply(hint.operation))
            return false;
    }
    return true;
}

} // namespace

class TestRowOperations : public QObject {
    Q_OBJECT

private slots:
    void determinantAndInverse_data();
    void determinantAndInverse();
    void undoRestoresEveryState();
    void operationsCap();
    void digitsCap();
    void end_data();
    void end();
};

void TestRowOperations::determinantAndInverse_data()
{
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<int>("randomSteps");
    // A fixed seed keeps the drawn matrices the same on every run.
    QRandomGenerator random(32);
    for (int n = 1; n <= MaxRowOperationsOrder; ++n) {
        for (const int steps : {0, 3, 20}) {
            std::vector<double> entered;
            do
                entered = RandomMatrix(random, n, 9);
            while (BareissDeterminant(n, entered) == 0);
            QTest::addRow("order %d, %d random steps first", n, steps) << entered << steps;
        }
    }
    QTest::newRow("a swap and -1: det 1") << std::vector<double>{2, 1, 1, 1} << 0;
    QTest::newRow("0 on the diagonal") << std::vector<double>{0, 0, 3, 0, 5, 0, 7, 0, 0} << 5;
}

void TestRowOperations::determinantAndInverse()
{
    QFETCH(std::vector<double>, entered);
    QFETCH(int, randomSteps);
    // Rows hold n·n entries, so n comes back as the rounded square root: 9 entries give 3.
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entered.size()))));
    RowOperations state(n, entered);
    QRandomGenerator random(static_cast<quint32>(n * 100 + randomSteps));
    // Random operations take A off the usual path first; with n = 1 there is no second row to
    // draw, so none are applied.
    for (int k = 0; k < randomSteps && n > 1; ++k) {
        const RowOperation operation = RandomOperation(random, n);
        // The identity replacement wi ← 1 · wi would be refused as changing nothing, so it is
        // skipped.
        if (!operation.targetFactor.isOne() || !operation.terms.empty() || operation.kind == RowOperation::Kind::Swap)
            QVERIFY(!state.Apply(operation));
    }
    QVERIFY(FollowHints(state));
    QCOMPARE(state.End().kind, EndState::Kind::Identity);

    // The engine's determinant has to equal the fraction-free result computed from the entered A,
    // not from the state after the random steps.
    QCOMPARE(mpq_class(state.Determinant().value.get()), mpq_class(BareissDeterminant(n, entered)));
    // A times the right half is I.
    for (int i = 0; i < n; ++i) {
        for (int j = 1; j <= n; ++j) {
            mpq_class sum = 0;
            for (int k = 0; k < n; ++k)
                sum += entered[static_cast<std::size_t>(i * n + k)] * Element(state, k + 1, n + j);
            QCOMPARE(sum, mpq_class(i + 1 == j ? 1 : 0));
        }
    }
}

void TestRowOperations::undoRestoresEveryState()
{
    QRandomGenerator random(7);
    for (int n = 1; n <= 6; ++n) {
        const std::vector<double> entered = RandomMatrix(random, n, 99);
        RowOperations state(n, entered);
        std::vector<std::vector<mpq_class>> before;
        std::vector<RowOperation> operations;
        for (int k = 0; k < 40 && n > 1; ++k) {
            const RowOperation operation = RandomOperation(random, n);
            if (operation.kind == RowOperation::Kind::Replacement && operation.targetFactor.isOne()
                && operation.terms.empty())
                continue;
            // Each snapshot is taken before its operation, so undoing pops them in reverse order.
            before.push_back(Snapshot(state));
            operations.push_back(operation);
            QVERIFY(!state.Apply(operation));
        }
        QCOMPARE(state.done(), operations);
        while (!before.empty()) {
            QVERIFY(state.Undo());
            QCOMPARE(Snapshot(state), before.back());
            before.pop_back();
            operations.pop_back();
            QCOMPARE(state.done(), operations);
        }
        // With the history empty, Undo reports false.
        QVERIFY(!state.Undo());
    }
}

void TestRowOperations::operationsCap()
{
    RowOperations state(2, {1, 2, 3, 4});
    const RowOperation swap = Parsed("w1 ↔ w2", 2);
    for (int k = 0; k < 500; ++k)
        QVERIFY(!state.Apply(swap));
    const std::vector<mpq_class> at500 = Snapshot(state);
    // The refused 501st operation is a scaling, not a swap, so the cap counts every kind of
    // operation; the state and the history of 500 stay unchanged.
    QCOMPARE(state.Apply(Parsed("w1 ← 2 · w1", 2)), Refusal(Refusal::Kind::TooManyOperations));
    QCOMPARE(Snapshot(state), at500);
    QCOMPARE(state.done().size(), std::size_t(500));
    QVERIFY(state.Undo());
    // A single Undo frees exactly one place below the cap.
    QVERIFY(!state.Apply(swap));
}

void TestRowOperations::digitsCap()
{
    // N = 10^100000 - 1 has 100000 digits, N + 1 one more: the border where
    // a digit count from the number's bits alone may be one too many.
    const std::string nines(100'000, '9');
    RowOperations state(2, {1, 0, 0, 1});
    QVERIFY(!state.Apply(Parsed(("w1 ← " + nines + " · w1").c_str(), 2)));
    QVERIFY(!state.Apply(Parsed("w2 ← w2 + w1", 2)));
    const std::vector<mpq_class> before = Snapshot(state);
    // Row 2 is N, 1 | N, 1; adding (1/N) · w1 makes its first entry N + 1 = 10^100000, which has
    // 100001 digits, so the operation is refused.
    QCOMPARE(state.Apply(Parsed(("w2 ← w2 + 1/" + nines + " · w1").c_str(), 2)), Refusal(Refusal::Kind::TooManyDigits));
    QCOMPARE(Snapshot(state), before);
    QCOMPARE(state.done().size(), std::size_t(2));
    // A denominator's digits count as well.
    QCOMPARE(state.Apply(Parsed(("w2 ← 1/" + nines + " · w2").c_str(), 2)), std::nullopt);
    // Then 1/(10N) has a denominator of 10^100001 - 10, which has 100001 digits.
    QCOMPARE(state.Apply(Parsed("w2 ← (1/10) · w2", 2)), Refusal(Refusal::Kind::TooManyDigits));
}

void TestRowOperations::end_data()
{
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<EndState::Kind>("kind");
    QTest::addColumn<int>("index");
    QTest::newRow("I from the start") << std::vector<double>{1, 0, 0, 1} << QStringList() << EndState::Kind::Identity
                                      << 0;
    QTest::newRow("nothing yet") << std::vector<double>{2, 1, 1, 1} << QStringList() << EndState::Kind::None << 0;
    QTest::newRow("a zero row made") << std::vector<double>{1, 2, 2, 4} << QStringList{"w2 ← w2 - 2 · w1"}
                                     << EndState::Kind::ZeroRow << 2;
    QTest::newRow("the first zero row") << std::vector<double>{0, 0, 0, 0} << QStringList() << EndState::Kind::ZeroRow
                                        << 1;
    QTest::newRow("the column with no zero row")
        << std::vector<double>{1, 1, 1, 0, 0, 1, 0, 0, 1} << QStringList() << EndState::Kind::SingularColumn << 2;
    QTest::newRow("the zero row before the column") << std::vector<double>{1, 1, 1, 0, 0, 1, 0, 0, 1}
                                                    << QStringList{"w3 ← w3 - w2"} << EndState::Kind::ZeroRow << 3;
    QTest::newRow("I again after leaving it")
        << std::vector<double>{1, 0, 0, 1} << QStringList{"w1 ↔ w2", "w2 ↔ w1"} << EndState::Kind::Identity << 0;
}

void TestRowOperations::end()
{
    QFETCH(std::vector<double>, entered);
    QFETCH(QStringList, lines);
    QFETCH(EndState::Kind, kind);
    QFETCH(int, index);
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entered.size()))));
    RowOperations state(n, entered);
    for (const QString &line : lines)
        QVERIFY(!state.Apply(Parsed(line.toUtf8().constData(), n)));
    QCOMPARE(state.End().kind, kind);
    QCOMPARE(state.End().index, index);
}

QTEST_APPLESS_MAIN(TestRowOperations)
#include "tst_row_operations.moc"

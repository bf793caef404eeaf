// The exercise matrix generator: its three guarantees on random settings,
// proved here with GMP's rationals apart from the generator's own check;
// ExactlyMeets() refusing what is not proved; the cases that cannot be met
// and the tight ones; and the seed.
#include <QTest>

#include <gmpxx.h>

#include <climits>
#include <optional>
#include <random>
#include <vector>

#include "exercise/exact_check.h"
#include "exercise/exercise_matrix.h"

Q_DECLARE_METATYPE(ExerciseBounds)

namespace {

using Rationals = std::vector<std::vector<mpq_class>>;

Rationals ToRationals(const ExerciseMatrix &matrix)
{
    Rationals a(static_cast<std::size_t>(matrix.order), std::vector<mpq_class>(static_cast<std::size_t>(matrix.order)));
    for (int i = 0; i < matrix.order; ++i) {
        for (int j = 0; j < matrix.order; ++j)
            a[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] = matrix.at(i, j);
    }
    return a;
}

// Gauss-Jordan elimination over the rationals: the determinant, and in
// `inverse` the inverse when it is not 0.
mpq_class DeterminantAndInverse(Rationals a, Rationals *inverse = nullptr)
{
    const std::size_t n = a.size();
    Rationals x(n, std::vector<mpq_class>(n));
    for (std::size_t i = 0; i < n; ++i)
        x[i][i] = 1;
    mpq_class det = 1;
    for (std::size_t column = 0; column < n; ++column) {
        std::size_t pivot = column;
        while (pivot < n && a[pivot][column] == 0)
            ++pivot;
        if (pivot == n)
            return 0;
        if (pivot != column) {
            std::swap(a[pivot], a[column]);
            std::swap(x[pivot], x[column]);
            det = -det;
        }
        const mpq_class p = a[column][column];
        det *= p;
        for (std::size_t j = 0; j < n; ++j) {
            a[column][j] /= p;
            x[column][j] /= p;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const mpq_class f = a[i][column];
            if (i == column || f == 0)
                continue;
            for (std::size_t j = 0; j < n; ++j) {
                a[i][j] -= f * a[column][j];
                x[i][j] -= f * x[column][j];
            }
        }
    }
    if (inverse)
        *inverse = std::move(x);
    return det;
}

// The adjugate by cofactors: adj_ij = (-1)^(i+j) det(A without row j and
// column i); (1) at order 1.
Rationals AdjugateByCofactors(const Rationals &a)
{
    const std::size_t n = a.size();
    Rationals adjugate(n, std::vector<mpq_class>(n));
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = 0; j < n; ++j) {
            Rationals minor;
            for (std::size_t r = 0; r < n; ++r) {
                if (r == j)
                    continue;
                minor.emplace_back();
                for (std::size_t s = 0; s < n; ++s) {
                    if (s != i)
                        minor.back().push_back(a[r][s]);
                }
            }
            adjugate[i][j] = (i + j) % 2 == 0 ? DeterminantAndInverse(minor) : -DeterminantAndInverse(minor);
        }
    }
    return adjugate;
}

// The cofactors only up to this order: beyond it, the adjugate of an
// invertible matrix as its determinant times its inverse.
constexpr int LargestOrderByCofactors = 10;

// Whether `matrix` meets `bounds`, all three guarantees proved here: the
// determinant exactly d, the elements within b, the adjugate's integers
// within c.
bool Meets(const ExerciseMatrix &matrix, const ExerciseBounds &bounds)
{
    if (matrix.order != bounds.order || matrix.elements.size() != static_cast<std::size_t>(bounds.order * bounds.order))
        return false;
    for (const int element : matrix.elements) {
        if (element < -bounds.elementBound || element > bounds.elementBound)
            return false;
    }
    const Rationals a = ToRationals(matrix);
    Rationals inverse;
    const mpq_class det = DeterminantAndInverse(a, &inverse);
    if (det != bounds.determinant) {
        qWarning("determinant %s, not %d", det.get_str().c_str(), bounds.determinant);
        return false;
    }
    Rationals adjugate;
    if (bounds.order <= LargestOrderByCofactors) {
        adjugate = AdjugateByCofactors(a);
    } else if (det != 0) {
        adjugate = inverse;
        for (auto &row : adjugate) {
            for (mpq_class &element : row)
                element *= det;
        }
    } else {
        qWarning("a singular matrix beyond order %d", LargestOrderByCofactors);
        return false;
    }
    for (const auto &row : adjugate) {
        for (const mpq_class &element : row) {
            if (element.get_den() != 1 || abs(element) > bounds.adjugateBound) {
                qWarning("adjugate element %s beyond %d", element.get_str().c_str(), bounds.adjugateBound);
                return false;
            }
        }
    }
    return true;
}

ExerciseBounds Bounds(int order, int determinant, int elementBound, int adjugateBound)
{
    ExerciseBounds bounds;
    bounds.order = order;
    bounds.determinant = determinant;
    bounds.elementBound = elementBound;
    bounds.adjugateBound = adjugateBound;
    return bounds;
}

ExerciseMatrix Matrix(int order, std::vector<int> elements)
{
    return ExerciseMatrix{order, std::move(elements)};
}

} // namespace

class TestExerciseMatrix : public QObject {
    Q_OBJECT

private slots:
    void guaranteesHoldOnRandomSettings();
    void exactlyMeetsRefusesWhatIsNotProved_data();
    void exactlyMeetsRefusesWhatIsNotProved();
    void impossibleAndTightCases_data();
    void impossibleAndTightCases();
    void seedChoosesTheMatrix();
};

// Settings drawn over the dialog's ranges: the order, b and c spread over
// their orders of magnitude, d over its range or, every other time, among
// the small ones that usually can be met. A singular matrix is checked by
// its cofactors, so d = 0 comes with orders up to LargestOrderByCofactors.
void TestExerciseMatrix::guaranteesHoldOnRandomSettings()
{
    std::mt19937_64 random(20261217);
    const auto uniform = [&](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
    const auto spread = [&](int high) {
        return static_cast<int>(
            std::min<double>(high, std::exp(std::uniform_real_distribution<double>(0, std::log(high + 1.0))(random))));
    };
    int found = 0;
    for (int draw = 0; draw < 60; ++draw) {
        ExerciseBounds bounds;
        bounds.order = draw % 4 == 3 ? uniform(11, 50) : uniform(1, 10);
        bounds.determinant = draw % 2 == 0 ? uniform(-1000, 1000) : uniform(-12, 12);
        bounds.elementBound = std::max(1, spread(1000));
        bounds.adjugateBound = std::max(1, spread(1000000));
        if (bounds.determinant == 0)
            bounds.order = std::min(bounds.order, LargestOrderByCofactors);
        const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, random(), std::chrono::milliseconds(40));
        if (!matrix)
            continue;
        ++found;
        QVERIFY2(Meets(*matrix, bounds), qPrintable(QString("order %1, d %2, b %3, c %4")
                                                        .arg(bounds.order)
                                                        .arg(bounds.determinant)
                                                        .arg(bounds.elementBound)
                                                        .arg(bounds.adjugateBound)));
    }
    QVERIFY2(found >= 20, qPrintable(QString("%1 found").arg(found)));
}

void TestExerciseMatrix::exactlyMeetsRefusesWhatIsNotProved_data()
{
    QTest::addColumn<ExerciseMatrix>("matrix");
    QTest::addColumn<std::vector<long long>>("adjugate");
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<bool>("meets");

    const ExerciseMatrix rotation = Matrix(2, {1, 1, -1, 1});
    const std::vector<long long> rotationAdjugate{1, -1, 1, 1};
    QTest::newRow("(1, 1; -1, 1), d = 2") << rotation << rotationAdjugate << Bounds(2, 2, 1, 1) << true;
    QTest::newRow("wrong determinant") << rotation << rotationAdjugate << Bounds(2, 3, 1, 1) << false;
    QTest::newRow("adjugate of the wrong sign")
        << rotation << std::vector<long long>{-1, 1, -1, -1} << Bounds(2, 2, 1, 1) << false;
    // Its absolute value does not exist in 64 bits.
    QTest::newRow("adjugate element LLONG_MIN")
        << rotation << std::vector<long long>{LLONG_MIN, -1, 1, 1} << Bounds(2, 2, 1, 1) << false;
    // 2I times I is 2I, yet det(2I) = 4.
    QTest::newRow("2I with adj = I, d = 2")
        << Matrix(2, {2, 0, 0, 2}) << std::vector<long long>{1, 0, 0, 1} << Bounds(2, 2, 9, 9) << false;
    QTest::newRow("2I with adj = 2I, d = 4")
        << Matrix(2, {2, 0, 0, 2}) << std::vector<long long>{2, 0, 0, 2} << Bounds(2, 4, 9, 9) << true;

    const ExerciseMatrix two = Matrix(2, {2, 1, 1, 1});
    const std::vector<long long> twoAdjugate{1, -1, -1, 2};
    QTest::newRow("(2, 1; 1, 1) within 2") << two << twoAdjugate << Bounds(2, 1, 2, 2) << true;
    QTest::newRow("element beyond b") << two << twoAdjugate << Bounds(2, 1, 1, 2) << false;
    QTest::newRow("adjugate element beyond c") << two << twoAdjugate << Bounds(2, 1, 2, 1) << false;
    QTest::newRow("order other than asked") << two << twoAdjugate << Bounds(3, 1, 2, 2) << false;

    // Rank 1 at order 2: the adjugate is not 0, and its multiples also
    // satisfy A M = M A = 0.
    const ExerciseMatrix rankOne = Matrix(2, {1, 2, 2, 4});
    QTest::newRow("singular, its adjugate")
        << rankOne << std::vector<long long>{4, -2, -2, 1} << Bounds(2, 0, 9, 9) << true;
    QTest::newRow("singular, twice its adjugate")
        << rankOne << std::vector<long long>{8, -4, -4, 2} << Bounds(2, 0, 9, 9) << false;
    QTest::newRow("singular, adjugate 0") << rankOne << std::vector<long long>(4, 0) << Bounds(2, 0, 9, 9) << false;
    QTest::newRow("singular, adjugate transposed wrongly")
        << Matrix(2, {1, 2, 3, 6}) << std::vector<long long>{6, -3, -2, 1} << Bounds(2, 0, 9, 9) << false;
    // Rank 1 at order 3: every cofactor is 0.
    const ExerciseMatrix ones = Matrix(3, std::vector<int>(9, 1));
    QTest::newRow("rank 1 of 3, adjugate 0") << ones << std::vector<long long>(9, 0) << Bounds(3, 0, 9, 9) << true;
    QTest::newRow("rank 1 of 3, c = 0 beyond its range")
        << ones << std::vector<long long>(9, 0) << Bounds(3, 0, 9, 0) << false;
    QTest::newRow("rank 1 of 3, adjugate not 0")
        << ones << std::vector<long long>{0, 0, 0, 0, 1, 0, 0, 0, 0} << Bounds(3, 0, 9, 9) << false;
    // Rank 2 at order 3: adj = t v w^T.
    const ExerciseMatrix rankTwo = Matrix(3, {1, 0, 0, 0, 1, 0, 0, 0, 0});
    QTest::newRow("rank 2 of 3, its adjugate")
        << rankTwo << std::vector<long long>{0, 0, 0, 0, 0, 0, 0, 0, 1} << Bounds(3, 0, 9, 9) << true;
    QTest::newRow("rank 2 of 3, -1 times it")
        << rankTwo << std::vector<long long>{0, 0, 0, 0, 0, 0, 0, 0, -1} << Bounds(3, 0, 9, 9) << false;

    QTest::newRow("order 1, (5)") << Matrix(1, {5}) << std::vector<long long>{1} << Bounds(1, 5, 9, 9) << true;
    QTest::newRow("order 1, adjugate (5)")
        << Matrix(1, {5}) << std::vector<long long>{5} << Bounds(1, 5, 9, 9) << false;
    QTest::newRow("order 1, (0)") << Matrix(1, {0}) << std::vector<long long>{1} << Bounds(1, 0, 9, 9) << true;
}

void TestExerciseMatrix::exactlyMeetsRefusesWhatIsNotProved()
{
    QFETCH(ExerciseMatrix, matrix);
    QFETCH(std::vector<long long>, adjugate);
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, meets);

    QCOMPARE(ExactlyMeets(matrix, adjugate, bounds), meets);
}

void TestExerciseMatrix::impossibleAndTightCases_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<bool>("found");

    QTest::newRow("order 1, d = 5, b = 9") << Bounds(1, 5, 9, 9) << true;
    QTest::newRow("order 1, d = 12, b = 9") << Bounds(1, 12, 9, 9) << false;
    QTest::newRow("order 1, d = 0") << Bounds(1, 0, 1, 1) << true;
    // (1, 1; -1, 1) is the one kind: its adjugate is (1, -1; 1, 1).
    QTest::newRow("order 2, d = 2, b = c = 1") << Bounds(2, 2, 1, 1) << true;
    // Every element of A adj A = d I is a sum of two products within 1.
    QTest::newRow("order 2, d = 3, b = c = 1") << Bounds(2, 3, 1, 1) << false;
    for (int order = 2; order <= 10; ++order) {
        QTest::addRow("order %d, d = 0", order) << Bounds(order, 0, 9, 9) << true;
        QTest::addRow("order %d, d = -12, b = c = 9", order) << Bounds(order, -12, 9, 9) << true;
    }
}

void TestExerciseMatrix::impossibleAndTightCases()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, found);

    const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, 7);
    QCOMPARE(matrix.has_value(), found);
    if (!matrix)
        return;
    QVERIFY(Meets(*matrix, bounds));
    if (bounds.order == 1)
        QCOMPARE(matrix->elements, std::vector<int>{bounds.determinant});
}

void TestExerciseMatrix::seedChoosesTheMatrix()
{
    for (const int order : {3, 5, 8}) {
        const ExerciseBounds bounds = Bounds(order, 1, 9, 9);
        const std::optional<ExerciseMatrix> first = NewExerciseMatrix(bounds, 1);
        const std::optional<ExerciseMatrix> again = NewExerciseMatrix(bounds, 1);
        const std::optional<ExerciseMatrix> second = NewExerciseMatrix(bounds, 2);
        QVERIFY(first && again && second);
        QCOMPARE(again->elements, first->elements);
        QVERIFY(second->elements != first->elements);
    }
}

QTEST_GUILESS_MAIN(TestExerciseMatrix)
#include "tst_exercise_matrix.moc"

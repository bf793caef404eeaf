// The exercise matrix generator: its three guarantees on random settings,
// proved here with GMP's rationals apart from the generator's own check;
// ExactlyMeets() refusing what is not proved, and the generator refusing a
// matrix that its check does not prove; the settings beyond the ranges, the
// cases that cannot be met and the tight ones, the matrices that need a
// searched start; its time limit, its density, its preferences and the
// variety of its draws; and the seed. Every draw reads a clock that
// advances by the readings, so that no figure here depends on the machine.
#include <QTest>

#include <gmpxx.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <numeric>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "exercise/exact_check.h"
#include "exercise/exercise_matrix.h"
#include "exercise/gives_away.h"
#include "support/step_clock.h"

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

// Whether `matrix` comes with its own determinant, d, and adjugate: both
// products A adj and adj A are d I in GMP's integers, which fixes adj when
// d is not 0; a singular matrix's adjugate is its cofactors'.
bool CarriesItsAdjugate(const ExerciseMatrix &matrix, const ExerciseBounds &bounds)
{
    const int n = matrix.order;
    if (matrix.determinant != bounds.determinant || matrix.adjugate.size() != static_cast<std::size_t>(n * n))
        return false;
    const auto adj = [&](int i, int j) { return matrix.adjugate[static_cast<std::size_t>(i * n + j)]; };
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            mpz_class left = 0, right = 0;
            for (int k = 0; k < n; ++k) {
                left += mpz_class(matrix.at(i, k)) * mpz_class(static_cast<long>(adj(k, j)));
                right += mpz_class(static_cast<long>(adj(i, k))) * mpz_class(matrix.at(k, j));
            }
            const mpz_class expected = i == j ? mpz_class(bounds.determinant) : mpz_class(0);
            if (left != expected || right != expected) {
                qWarning("(A adj)_%d%d = %s, (adj A)_%d%d = %s", i, j, left.get_str().c_str(), i, j,
                         right.get_str().c_str());
                return false;
            }
        }
    }
    if (bounds.determinant != 0)
        return true;
    if (n > LargestOrderByCofactors) {
        qWarning("a singular matrix beyond order %d", LargestOrderByCofactors);
        return false;
    }
    const Rationals cofactors = AdjugateByCofactors(ToRationals(matrix));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (cofactors[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)]
                != mpq_class(static_cast<long>(adj(i, j))))
                return false;
        }
    }
    return true;
}

// Whether `matrix` gives nothing away, by the definitions themselves: no
// line of 0s, no two rows or two columns whose 2 x 2 minors are all 0, and,
// when |d| > 1, no line whose elements' greatest common divisor exceeds 1.
bool GivesNothingAway(const ExerciseMatrix &matrix, int determinant)
{
    const int n = matrix.order;
    for (const bool columns : {false, true}) {
        const auto at = [&](int line, int k) { return columns ? matrix.at(k, line) : matrix.at(line, k); };
        for (int line = 0; line < n; ++line) {
            int divisor = 0;
            for (int k = 0; k < n; ++k)
                divisor = std::gcd(divisor, at(line, k));
            if (divisor == 0 || (std::abs(determinant) > 1 && divisor > 1))
                return false;
            for (int other = line + 1; other < n; ++other) {
                bool proportional = true;
                for (int k = 0; k < n; ++k) {
                    for (int l = k + 1; l < n; ++l)
                        proportional = proportional && at(line, k) * at(other, l) == at(line, l) * at(other, k);
                }
                if (proportional)
                    return false;
            }
        }
    }
    return true;
}

ExerciseMatrix Matrix(int order, std::vector<int> elements)
{
    return ExerciseMatrix{.order = order, .elements = std::move(elements), .determinant = 0, .adjugate = {}};
}

QString Describe(const ExerciseBounds &bounds)
{
    return QString("order %1, d %2, b %3, c %4")
        .arg(bounds.order)
        .arg(bounds.determinant)
        .arg(bounds.elementBound)
        .arg(bounds.adjugateBound);
}

int NonZero(const ExerciseMatrix &matrix)
{
    return static_cast<int>(
        std::count_if(matrix.elements.begin(), matrix.elements.end(), [](int element) { return element != 0; }));
}

std::optional<ExerciseMatrix> Draw(const ExerciseBounds &bounds, std::uint64_t seed,
                                   std::chrono::milliseconds limit = std::chrono::milliseconds(300))
{
    StepClock clock;
    return NewExerciseMatrix(bounds, seed, limit, clock.Hooks());
}

// How a test spoils the matrix that the generator is about to check.
enum class Spoil { Nothing, ElementBeyondBound, ElementOneMore, AdjugateElementOneMore };

} // namespace

Q_DECLARE_METATYPE(Spoil)

class TestExerciseMatrix : public QObject {
    Q_OBJECT

private slots:
    void guaranteesHoldOnRandomSettings();
    void exactlyMeetsRefusesWhatIsNotProved_data();
    void exactlyMeetsRefusesWhatIsNotProved();
    void refusesWhatItsCheckDoesNotProve_data();
    void refusesWhatItsCheckDoesNotProve();
    void settingsBeyondTheRanges_data();
    void settingsBeyondTheRanges();
    void impossibleAndTightCases_data();
    void impossibleAndTightCases();
    void findsTheMatricesThatNeedASearchedStart_data();
    void findsTheMatricesThatNeedASearchedStart();
    void endsWithinItsTime_data();
    void endsWithinItsTime();
    void densityAtOrder50();
    void restartsEndFullyDense();
    void whatGivesAway_data();
    void whatGivesAway();
    void prefersMatricesThatGiveNothingAway_data();
    void prefersMatricesThatGiveNothingAway();
    void drawsDiffer_data();
    void drawsDiffer();
    void seedChoosesTheMatrix();
};

// Settings drawn over the dialog's ranges, each matrix returned with its
// determinant and adjugate: the order, b and c spread over their orders of
// magnitude, d over its range or, every other time, among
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
        const std::optional<ExerciseMatrix> matrix = Draw(bounds, random(), std::chrono::milliseconds(40));
        if (!matrix)
            continue;
        ++found;
        QVERIFY2(Meets(*matrix, bounds), qPrintable(Describe(bounds)));
        QVERIFY2(CarriesItsAdjugate(*matrix, bounds), qPrintable(Describe(bounds)));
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
    QTest::newRow("(1, 1; -1, 1), d = 2") << rotation << rotationAdjugate << ExerciseBounds{2, 2, 1, 1} << true;
    QTest::newRow("wrong determinant") << rotation << rotationAdjugate << ExerciseBounds{2, 3, 1, 1} << false;
    QTest::newRow("adjugate of the wrong sign")
        << rotation << std::vector<long long>{-1, 1, -1, -1} << ExerciseBounds{2, 2, 1, 1} << false;
    // Its absolute value does not exist in 64 bits.
    QTest::newRow("adjugate element LLONG_MIN")
        << rotation << std::vector<long long>{LLONG_MIN, -1, 1, 1} << ExerciseBounds{2, 2, 1, 1} << false;
    // 2I times I is 2I, yet det(2I) = 4.
    QTest::newRow("2I with adj = I, d = 2")
        << Matrix(2, {2, 0, 0, 2}) << std::vector<long long>{1, 0, 0, 1} << ExerciseBounds{2, 2, 9, 9} << false;
    QTest::newRow("2I with adj = 2I, d = 4")
        << Matrix(2, {2, 0, 0, 2}) << std::vector<long long>{2, 0, 0, 2} << ExerciseBounds{2, 4, 9, 9} << true;

    const ExerciseMatrix two = Matrix(2, {2, 1, 1, 1});
    const std::vector<long long> twoAdjugate{1, -1, -1, 2};
    QTest::newRow("(2, 1; 1, 1) within 2") << two << twoAdjugate << ExerciseBounds{2, 1, 2, 2} << true;
    QTest::newRow("element beyond b") << two << twoAdjugate << ExerciseBounds{2, 1, 1, 2} << false;
    QTest::newRow("adjugate element beyond c") << two << twoAdjugate << ExerciseBounds{2, 1, 2, 1} << false;
    QTest::newRow("order other than asked") << two << twoAdjugate << ExerciseBounds{3, 1, 2, 2} << false;

    // Rank 1 at order 2: the adjugate is not 0, and its multiples also
    // satisfy A M = M A = 0.
    const ExerciseMatrix rankOne = Matrix(2, {1, 2, 2, 4});
    QTest::newRow("singular, its adjugate")
        << rankOne << std::vector<long long>{4, -2, -2, 1} << ExerciseBounds{2, 0, 9, 9} << true;
    QTest::newRow("singular, twice its adjugate")
        << rankOne << std::vector<long long>{8, -4, -4, 2} << ExerciseBounds{2, 0, 9, 9} << false;
    QTest::newRow("singular, adjugate 0")
        << rankOne << std::vector<long long>(4, 0) << ExerciseBounds{2, 0, 9, 9} << false;
    QTest::newRow("singular, adjugate transposed wrongly")
        << Matrix(2, {1, 2, 3, 6}) << std::vector<long long>{6, -3, -2, 1} << ExerciseBounds{2, 0, 9, 9} << false;
    // Rank 1 at order 3: every cofactor is 0.
    const ExerciseMatrix ones = Matrix(3, std::vector<int>(9, 1));
    QTest::newRow("rank 1 of 3, adjugate 0")
        << ones << std::vector<long long>(9, 0) << ExerciseBounds{3, 0, 9, 9} << true;
    QTest::newRow("rank 1 of 3, c = 0 beyond its range")
        << ones << std::vector<long long>(9, 0) << ExerciseBounds{3, 0, 9, 0} << false;
    QTest::newRow("rank 1 of 3, adjugate not 0")
        << ones << std::vector<long long>{0, 0, 0, 0, 1, 0, 0, 0, 0} << ExerciseBounds{3, 0, 9, 9} << false;
    // Rank 2 at order 3: adj = t v w^T.
    const ExerciseMatrix rankTwo = Matrix(3, {1, 0, 0, 0, 1, 0, 0, 0, 0});
    QTest::newRow("rank 2 of 3, its adjugate")
        << rankTwo << std::vector<long long>{0, 0, 0, 0, 0, 0, 0, 0, 1} << ExerciseBounds{3, 0, 9, 9} << true;
    QTest::newRow("rank 2 of 3, -1 times it")
        << rankTwo << std::vector<long long>{0, 0, 0, 0, 0, 0, 0, 0, -1} << ExerciseBounds{3, 0, 9, 9} << false;

    QTest::newRow("order 1, (5)") << Matrix(1, {5}) << std::vector<long long>{1} << ExerciseBounds{1, 5, 9, 9} << true;
    QTest::newRow("order 1, adjugate (5)")
        << Matrix(1, {5}) << std::vector<long long>{5} << ExerciseBounds{1, 5, 9, 9} << false;
    QTest::newRow("order 1, (0)") << Matrix(1, {0}) << std::vector<long long>{1} << ExerciseBounds{1, 0, 9, 9} << true;
}

void TestExerciseMatrix::exactlyMeetsRefusesWhatIsNotProved()
{
    QFETCH(ExerciseMatrix, matrix);
    QFETCH(std::vector<long long>, adjugate);
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, meets);

    QCOMPARE(ExactlyMeets(matrix, adjugate, bounds), meets);
}

void TestExerciseMatrix::refusesWhatItsCheckDoesNotProve_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<Spoil>("spoil");
    QTest::addColumn<bool>("found");

    // Order 3 ends before its time with one check; order 50 runs out of its
    // time, and checks half-way too.
    for (const int order : {3, 50}) {
        const ExerciseBounds bounds = ExerciseBounds{order, 1, 9, 9};
        QTest::addRow("order %d, as drawn", order) << bounds << Spoil::Nothing << true;
        QTest::addRow("order %d, an element beyond b", order) << bounds << Spoil::ElementBeyondBound << false;
        QTest::addRow("order %d, an element 1 more", order) << bounds << Spoil::ElementOneMore << false;
        QTest::addRow("order %d, an adjugate's element 1 more", order)
            << bounds << Spoil::AdjugateElementOneMore << false;
    }
}

// The walk's matrix, spoiled just before its exact check, is refused: the
// call gives nothing rather than a matrix that its check did not prove.
void TestExerciseMatrix::refusesWhatItsCheckDoesNotProve()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(Spoil, spoil);
    QFETCH(bool, found);

    StepClock clock;
    ExerciseHooks hooks = clock.Hooks();
    int checks = 0;
    hooks.beforeCheck = [&](ExerciseMatrix &matrix, std::vector<long long> &adjugate) {
        ++checks;
        if (spoil == Spoil::ElementBeyondBound)
            matrix.elements[4] = bounds.elementBound + 1;
        else if (spoil == Spoil::ElementOneMore)
            matrix.elements[4] += 1;
        else if (spoil == Spoil::AdjugateElementOneMore)
            adjugate[4] += 1;
    };
    const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, 3, std::chrono::milliseconds(30), hooks);
    QVERIFY(checks > 0);
    QCOMPARE(matrix.has_value(), found);
    if (matrix)
        QVERIFY(Meets(*matrix, bounds));
}

void TestExerciseMatrix::settingsBeyondTheRanges_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<bool>("found");

    // Each end of each range, and one past it, where a matrix would exist.
    QTest::newRow("order 0") << ExerciseBounds{0, 1, 9, 9} << false;
    QTest::newRow("order 1") << ExerciseBounds{1, 1, 9, 9} << true;
    QTest::newRow("order 50") << ExerciseBounds{50, 1, 9, 9} << true;
    QTest::newRow("order 51") << ExerciseBounds{51, 1, 9, 9} << false;
    QTest::newRow("d = -1001") << ExerciseBounds{5, -1001, 9, 1'000'000} << false;
    QTest::newRow("d = -1000") << ExerciseBounds{5, -1000, 9, 1'000'000} << true;
    QTest::newRow("d = 1000") << ExerciseBounds{5, 1000, 9, 1'000'000} << true;
    QTest::newRow("d = 1001") << ExerciseBounds{5, 1001, 9, 1'000'000} << false;
    QTest::newRow("b = 0") << ExerciseBounds{3, 0, 0, 9} << false;
    QTest::newRow("b = 1") << ExerciseBounds{3, 1, 1, 9} << true;
    QTest::newRow("b = 1000") << ExerciseBounds{3, 1, 1000, 9} << true;
    QTest::newRow("b = 1001") << ExerciseBounds{3, 1, 1001, 9} << false;
    QTest::newRow("c = 0") << ExerciseBounds{3, 0, 9, 0} << false;
    QTest::newRow("c = 1") << ExerciseBounds{3, 1, 9, 1} << true;
    QTest::newRow("c = 1,000,000") << ExerciseBounds{3, 1, 9, 1'000'000} << true;
    QTest::newRow("c = 1,000,001") << ExerciseBounds{3, 1, 9, 1'000'001} << false;
}

void TestExerciseMatrix::settingsBeyondTheRanges()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, found);

    const std::optional<ExerciseMatrix> matrix = Draw(bounds, 1);
    QCOMPARE(matrix.has_value(), found);
    if (matrix)
        QVERIFY(Meets(*matrix, bounds));
}

void TestExerciseMatrix::impossibleAndTightCases_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<bool>("found");

    QTest::newRow("order 1, d = 5, b = 9") << ExerciseBounds{1, 5, 9, 9} << true;
    QTest::newRow("order 1, d = 12, b = 9") << ExerciseBounds{1, 12, 9, 9} << false;
    QTest::newRow("order 1, d = 0") << ExerciseBounds{1, 0, 1, 1} << true;
    // (1, 1; -1, 1) is the one kind: its adjugate is (1, -1; 1, 1).
    QTest::newRow("order 2, d = 2, b = c = 1") << ExerciseBounds{2, 2, 1, 1} << true;
    // Every element of A adj A = d I is a sum of two products within 1.
    QTest::newRow("order 2, d = 3, b = c = 1") << ExerciseBounds{2, 3, 1, 1} << false;
    // Beyond Hadamard's bound for the adjugate: 4^(n - 1) > n^(n/2) c^n.
    QTest::newRow("order 3, d = 4, b = 1, c = 1") << ExerciseBounds{3, 4, 1, 1} << false;
    for (int order = 2; order <= 10; ++order) {
        QTest::addRow("order %d, d = 0", order) << ExerciseBounds{order, 0, 9, 9} << true;
        QTest::addRow("order %d, d = -12, b = c = 9", order) << ExerciseBounds{order, -12, 9, 9} << true;
    }
}

void TestExerciseMatrix::impossibleAndTightCases()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, found);

    const std::optional<ExerciseMatrix> matrix = Draw(bounds, 7);
    QCOMPARE(matrix.has_value(), found);
    if (!matrix)
        return;
    QVERIFY(Meets(*matrix, bounds));
    if (bounds.order == 1)
        QCOMPARE(matrix->elements, std::vector<int>{bounds.determinant});
}

void TestExerciseMatrix::findsTheMatricesThatNeedASearchedStart_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");

    // Neither diag(d, 1, ..., 1), nor d spread over the diagonal, nor a
    // 2 x 2 block lies within b; each has a matrix, such as the one named.
    QTest::newRow("(1, 1, 0; -1, 1, 1; 0, -1, 1)") << ExerciseBounds{3, 3, 1, 9};
    QTest::newRow("(1, 1, 1; 1, -1, 1; 1, 1, -1)") << ExerciseBounds{3, 4, 1, 9};
    QTest::newRow("Hadamard's of order 4") << ExerciseBounds{4, 16, 1, 100};
    QTest::newRow("(-7, 6, -2; 7, 8, -7; -2, -1, -9)") << ExerciseBounds{3, 997, 9, 1'000'000};
    // The searched block padded with the identity.
    QTest::newRow("order 50, d = 997, b = 9") << ExerciseBounds{50, 997, 9, 1'000'000};
    QTest::newRow("order 10, d = -1000, b = 1") << ExerciseBounds{10, -1000, 1, 1'000'000};
}

void TestExerciseMatrix::findsTheMatricesThatNeedASearchedStart()
{
    QFETCH(ExerciseBounds, bounds);

    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        const std::optional<ExerciseMatrix> matrix = Draw(bounds, seed);
        QVERIFY2(matrix, qPrintable(QString("seed %1").arg(seed)));
        QVERIFY(Meets(*matrix, bounds));
    }
}

void TestExerciseMatrix::endsWithinItsTime_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<bool>("found");
    QTest::addColumn<QString>("takes"); // "its time", "little" or "nothing"

    QTest::newRow("order 50, never without 0s") << ExerciseBounds{50, 1, 9, 9} << true << "its time";
    QTest::newRow("order 50, d = 0, a cofactor checked too") << ExerciseBounds{50, 0, 9, 9} << true << "its time";
    QTest::newRow("order 3, d = 3, b = 1, which needs a 0") << ExerciseBounds{3, 3, 1, 9} << true << "its time";
    // No matrix of order 4 within 1 has the determinant 11, though
    // Hadamard's bound, 16, allows it.
    QTest::newRow("order 4, d = 11, b = 1, none exists") << ExerciseBounds{4, 11, 1, 1'000'000} << false << "its time";
    QTest::newRow("order 3, soon without a 0") << ExerciseBounds{3, 1, 9, 9} << true << "little";
    QTest::newRow("order 2, d = 3, b = c = 1, beyond Hadamard's bound")
        << ExerciseBounds{2, 3, 1, 1} << false << "nothing";
}

// On a clock that advances only as the call reads it, no reading passes the
// limit, so the final check ended within it too. A call that cannot finish
// searches until near its limit, leaving the final check its reserve; one
// that no matrix can meet reads the clock only to start.
void TestExerciseMatrix::endsWithinItsTime()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(bool, found);
    QFETCH(QString, takes);

    const std::chrono::milliseconds limit(300);
    StepClock clock;
    const std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds, 11, limit, clock.Hooks());
    QCOMPARE(matrix.has_value(), found);
    const QString used = QString("%1 us in %2 readings").arg(clock.used().count()).arg(clock.readings());
    QVERIFY2(clock.used() <= limit, qPrintable(used));
    if (takes == QLatin1String("its time"))
        QVERIFY2(clock.used() >= limit * 3 / 4, qPrintable(used));
    else if (takes == QLatin1String("little"))
        QVERIFY2(clock.used() < limit / 10, qPrintable(used));
    else
        QVERIFY2(clock.readings() == 1, qPrintable(used));
}

// Where the walk runs out of time before every element is non-zero, it
// still holds a high density: one operation in 8 only may turn elements
// to 0.
void TestExerciseMatrix::densityAtOrder50()
{
    const ExerciseBounds bounds = ExerciseBounds{50, 1, 9, 9};
    double share = 0;
    for (std::uint64_t seed = 1; seed <= 10; ++seed) {
        const std::optional<ExerciseMatrix> matrix = Draw(bounds, seed);
        QVERIFY(matrix);
        share += NonZero(*matrix) / 2500.0;
    }
    QVERIFY2(share / 10 >= 0.95, qPrintable(QString::number(share / 10)));
}

// d = -12 with b = c = 9 at orders 7 to 10: a few walks stay caught among
// matrices with 0s until they start again.
void TestExerciseMatrix::restartsEndFullyDense()
{
    for (int order = 7; order <= 10; ++order) {
        const ExerciseBounds bounds = ExerciseBounds{order, -12, 9, 9};
        for (std::uint64_t seed = 1; seed <= 20; ++seed) {
            const std::optional<ExerciseMatrix> matrix = Draw(bounds, seed);
            QVERIFY(matrix);
            QVERIFY2(NonZero(*matrix) == order * order, qPrintable(QString("order %1, seed %2").arg(order).arg(seed)));
        }
    }
}

void TestExerciseMatrix::whatGivesAway_data()
{
    QTest::addColumn<ExerciseMatrix>("matrix");
    QTest::addColumn<int>("determinant");
    QTest::addColumn<bool>("givesAway");

    QTest::newRow("nothing") << Matrix(3, {2, 1, 3, 1, 4, 1, 3, 1, 5}) << 6 << false;
    QTest::newRow("a row of 0s") << Matrix(3, {2, 1, 3, 0, 0, 0, 3, 1, 5}) << 0 << true;
    QTest::newRow("a column of 0s") << Matrix(3, {2, 0, 3, 1, 0, 1, 3, 0, 5}) << 0 << true;
    QTest::newRow("equal rows") << Matrix(3, {2, 1, 3, 1, 4, 1, 2, 1, 3}) << 0 << true;
    QTest::newRow("opposite columns") << Matrix(3, {2, 1, -2, 1, 4, -1, 3, 1, -3}) << 0 << true;
    QTest::newRow("a row twice another") << Matrix(3, {1, 2, -1, 2, 4, -2, 3, 1, 5}) << 0 << true;
    QTest::newRow("rows 2 : 3") << Matrix(3, {2, 4, -2, 3, 6, -3, 3, 1, 5}) << 0 << true;
    QTest::newRow("6, 6, -6, -6 for d = 6")
        << Matrix(4, {6, 6, -6, -6, 1, 2, 3, 1, 2, 1, 1, 3, 1, 3, 2, 2}) << 6 << true;
    QTest::newRow("a column of 3s for d = -12") << Matrix(3, {3, 1, 2, -3, 4, 1, 6, 1, 5}) << -12 << true;
    // The divisor divides d = 1 or 0 only when it is 1, or always.
    QTest::newRow("a column of 3s for d = 1") << Matrix(3, {3, 1, 2, -3, 4, 1, 6, 1, 5}) << 1 << false;
    QTest::newRow("a column of 3s for d = 0") << Matrix(3, {3, 1, 2, -3, 4, 1, 6, 1, 5}) << 0 << false;
}

// MatrixGivesAway() on hand-made matrices, and the oracle of the tests
// beside it.
void TestExerciseMatrix::whatGivesAway()
{
    QFETCH(ExerciseMatrix, matrix);
    QFETCH(int, determinant);
    QFETCH(bool, givesAway);

    QCOMPARE(MatrixGivesAway(matrix, determinant), givesAway);
    QCOMPARE(GivesNothingAway(matrix, determinant), !givesAway);
}

void TestExerciseMatrix::prefersMatricesThatGiveNothingAway_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");

    for (const int determinant : {0, 6, -12}) {
        // A singular matrix of order 2 always has proportional rows.
        for (int order = determinant == 0 ? 3 : 2; order <= 10; ++order)
            QTest::addRow("order %d, d = %d", order, determinant) << ExerciseBounds{order, determinant, 9, 9};
    }
}

// With the dialog's bounds the matrix drawn gives nothing away, though the
// walk starts from diag(6, 1, ..., 1), from [[1, 1], [3, -9]] for d = -12
// (from diag(-6, 2, 1, ..., 1), every matrix of order 2 that it reaches has
// only even elements) and from diag(0, 1, ..., 1), with a row of 0s.
void TestExerciseMatrix::prefersMatricesThatGiveNothingAway()
{
    QFETCH(ExerciseBounds, bounds);

    for (std::uint64_t seed = 1; seed <= 5; ++seed) {
        const std::optional<ExerciseMatrix> matrix = Draw(bounds, seed);
        QVERIFY(matrix);
        QVERIFY2(GivesNothingAway(*matrix, bounds.determinant), qPrintable(QString("seed %1").arg(seed)));
    }
}

void TestExerciseMatrix::drawsDiffer_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");

    // The first matrix of order 2 with no 0 is mostly (-1, -1; 1, 1).
    QTest::newRow("order 2, d = 0") << ExerciseBounds{2, 0, 9, 9};
    QTest::newRow("order 3, d = 1") << ExerciseBounds{3, 1, 9, 9};
}

// Once every element is non-zero the walk goes on a random number of steps:
// 20 seeds give at least 15 different matrices. At order 2 the first matrix
// with no 0 repeats, 12 different in these 20 draws.
void TestExerciseMatrix::drawsDiffer()
{
    QFETCH(ExerciseBounds, bounds);

    std::set<std::vector<int>> distinct;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        const std::optional<ExerciseMatrix> matrix = Draw(bounds, seed);
        QVERIFY(matrix);
        distinct.insert(matrix->elements);
    }
    QVERIFY2(distinct.size() >= 15, qPrintable(QString("%1 different").arg(distinct.size())));
}

// The same seed gives the same matrix, another seed another one; at order
// 50 too, where the walk ends at its time.
void TestExerciseMatrix::seedChoosesTheMatrix()
{
    const std::chrono::milliseconds limit(30);
    for (const int order : {3, 5, 8, 50}) {
        const ExerciseBounds bounds = ExerciseBounds{order, 1, 9, 9};
        const std::optional<ExerciseMatrix> first = Draw(bounds, 1, limit);
        const std::optional<ExerciseMatrix> again = Draw(bounds, 1, limit);
        const std::optional<ExerciseMatrix> second = Draw(bounds, 2, limit);
        QVERIFY(first && again && second);
        QCOMPARE(again->elements, first->elements);
        QVERIFY(second->elements != first->elements);
    }
}

QTEST_GUILESS_MAIN(TestExerciseMatrix)
#include "tst_exercise_matrix.moc"

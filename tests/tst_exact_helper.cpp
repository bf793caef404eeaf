// The helper's exact results, through the program's side of the protocol,
// in the whole text of the exact view, verdict line included: against texts
// written out by hand, and against a plain Gauss-Jordan elimination over
// GMP's rationals. The inversion's outcome and the reported inverse come
// from the program's own kernel, as in the Compute command.
#include <QRandomGenerator>
#include <QTest>

#include <cmath>

#include "exact_fixture.h"
#include "exact_reference.h"
#include "support/expected_texts.h"

namespace {

const QChar Comma(u',');

std::vector<double> Entries(const QList<double> &list)
{
    return std::vector<double>(list.begin(), list.end());
}

int OrderOf(const QList<double> &entries)
{
    return static_cast<int>(std::lround(std::sqrt(static_cast<double>(entries.size()))));
}

// Pascal's symmetric matrix: binomial(i + j, i), its inverse integer.
QList<double> Pascal(int n)
{
    QList<double> entries;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            double binomial = 1;
            for (int k = 1; k <= i; ++k)
                binomial = binomial * (j + k) / k;
            entries << std::round(binomial);
        }
    }
    return entries;
}

enum class Kind { Small, Medium, Large, Singular, Huge };

// A random order-n matrix of integer-valued doubles.
QList<double> RandomMatrix(QRandomGenerator &random, int n, Kind kind)
{
    QList<double> entries;
    for (int k = 0; k < n * n; ++k) {
        switch (kind) {
        case Kind::Small:
        case Kind::Singular:
            entries << double(random.bounded(-9, 10));
            break;
        case Kind::Medium:
            entries << double(random.bounded(-1000, 1001));
            break;
        case Kind::Large: // up to 15 digits
            entries << std::trunc((random.generateDouble() * 2 - 1) * 1e15);
            break;
        case Kind::Huge: // 309 digits: multiples of 2^971
            entries << (random.bounded(2) ? -1 : 1) * (1e308 + random.generateDouble() * 7.9e307);
            break;
        }
    }
    if (kind == Kind::Singular) {
        // The last row, the sum of the first two (or a copy of the first).
        for (int j = 0; j < n; ++j)
            entries[(n - 1) * n + j] = entries[j] + (n > 2 ? entries[n + j] : 0);
    }
    return entries;
}

// The text for [[a, b], [-b, a]], not run: its determinant is a^2 + b^2,
// its adjugate [[a, -b], [b, a]], and its inverse that over the determinant.
QString RotationText(const mpz_class &a, const mpz_class &b)
{
    const mpz_class det = a * a + b * b;
    const auto text = [](const mpz_class &p, const mpz_class &q = 1) {
        mpq_class fraction(p, q);
        fraction.canonicalize();
        return QString::fromStdString(fraction.get_str());
    };
    return "Macierz stopnia 2:\n" + text(a) + ", " + text(b) + "\n" + text(-b) + ", " + text(a)
           + "\n\nWyznacznik: " + text(det) + "\n\nMacierz odwrotna:\n" + text(a, det) + ", " + text(-b, det) + "\n"
           + text(b, det) + ", " + text(a, det) + "\n\nMacierz odwrotna = 1/" + text(det) + " · macierz dołączona:\n"
           + text(a) + ", " + text(-b) + "\n" + text(b) + ", " + text(a) + "\n";
}

} // namespace

class TestExactHelper : public QObject {
    Q_OBJECT

private slots:
    void writtenOut_data();
    void writtenOut();
    void againstReference_data();
    void againstReference();
};

// The matrices whose texts are known by hand; the reference must give the
// same, which is checked too.
void TestExactHelper::writtenOut_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QString>("text");

    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5} << Example1ExactText;
    // The second pivot, exactly -1e-8, is below the program's threshold.
    QTest::newRow("called singular, determinant -1")
        << QList<double>{100000000, 99999999, 99999999, 99999998}
        << "Macierz stopnia 2:\n"
           "100000000, 99999999\n"
           "99999999, 99999998\n"
           "\n"
           "Wyznacznik: -1\n"
           "\n"
           "Macierz odwrotna:\n"
           "-99999998, 99999999\n"
           "99999999, -100000000\n"
           "\n"
           "Macierz odwrotna = 1/(-1) · macierz dołączona:\n"
           "99999998, -99999999\n"
           "-99999999, 100000000\n"
           "\n"
           "Program uznał tę macierz za osobliwą, ale jej wyznacznik nie jest zerem.\n";
    // The second pivot, exactly -2e-7, is computed with a relative error of
    // about 1e-6: every element of the report is off by 4.
    QTest::newRow("report off by 4") << QList<double>{5000000, 4999999, 4999999, 4999998}
                                     << "Macierz stopnia 2:\n"
                                        "5000000, 4999999\n"
                                        "4999999, 4999998\n"
                                        "\n"
                                        "Wyznacznik: -1\n"
                                        "\n"
                                        "Macierz odwrotna:\n"
                                        "-4999998, 4999999\n"
                                        "4999999, -5000000\n"
                                        "\n"
                                        "Macierz odwrotna = 1/(-1) · macierz dołączona:\n"
                                        "4999998, -4999999\n"
                                        "-4999999, 5000000\n"
                                        "\n"
                                        "Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości "
                                        "zaokrąglonych do 3 miejsc po przecinku: 4 z 4.\n";
    QTest::newRow("exactly singular, inverted by the program")
        << QList<double>{4930823344, -5058140091, -2978326913,  8293786180, -4698588877,
                         9199635572, 72848973292, -48064542412, 55462468265}
        << "Macierz stopnia 3:\n"
           "4930823344, -5058140091, -2978326913\n"
           "8293786180, -4698588877, 9199635572\n"
           "72848973292, -48064542412, 55462468265\n"
           "\n"
           "Wyznacznik: 0\n"
           "\n"
           "Macierz jest osobliwa: jej wyznacznik wynosi 0. Macierz odwrotna w raporcie jest skutkiem błędów "
           "zaokrągleń.\n";
    QTest::newRow("order 1, zero") << QList<double>{-0.0}
                                   << "Macierz stopnia 1:\n0\n\nWyznacznik: 0\n\n"
                                      "Macierz jest osobliwa: jej wyznacznik wynosi 0.\n";
    QTest::newRow("order 1, positive") << QList<double>{8}
                                       << "Macierz stopnia 1:\n8\n\nWyznacznik: 8\n\nMacierz odwrotna:\n1/8\n\n"
                                          "Macierz odwrotna = 1/8 · macierz dołączona:\n1\n\n"
                                          "Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości "
                                          "zaokrąglonych do 3 miejsc po przecinku: 0 z 1.\n";
    // The largest doubles, whose common factor 2^971 the helper divides out;
    // the program's elimination overflows, so there is nothing to compare.
    const mpz_class a = mpz_class(1) << 1023;
    const mpz_class b = a + (mpz_class(1) << 971);
    QTest::newRow("largest elements, not run")
        << QList<double>{0x1p1023, 0x1.0000000000001p1023, -0x1.0000000000001p1023, 0x1p1023} << RotationText(a, b);
}

void TestExactHelper::writtenOut()
{
    QFETCH(QList<double>, entries);
    QFETCH(QString, text);

    const ExactRequest request = exact_fixture::ProgramRequest(OrderOf(entries), Entries(entries));
    QCOMPARE(exact_reference::ExpectedText(request, Comma), text);
    QCOMPARE(exact_fixture::HelperText(request, Comma), text);
}

void TestExactHelper::againstReference_data()
{
    QTest::addColumn<QList<double>>("entries");

    QTest::newRow("Pascal, order 12") << Pascal(12);
    QTest::newRow("zero matrix, order 3") << QList<double>(9, 0.0);
    QTest::newRow("identity, order 4") << QList<double>{1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

    QRandomGenerator random(20240611);
    const struct {
        Kind kind;
        const char *name;
        int largestOrder;
    } kinds[] = {{Kind::Small, "small", 12},
                 {Kind::Medium, "3 digits", 12},
                 {Kind::Large, "15 digits", 12},
                 {Kind::Singular, "singular", 12},
                 {Kind::Huge, "309 digits", 5}};
    for (const auto &kind : kinds) {
        for (int n = 1; n <= kind.largestOrder; ++n) {
            if (kind.kind == Kind::Singular && n == 1)
                continue;
            QTest::addRow("%s, order %d", kind.name, n) << RandomMatrix(random, n, kind.kind);
        }
    }
    // From order 16 the adjugate's factor 2^(971 (n-1)) is long enough for
    // the helper to write its multiples piece by piece.
    QTest::newRow("309 digits, order 16") << RandomMatrix(random, 16, Kind::Huge);
    QTest::newRow("309 digits, order 20") << RandomMatrix(random, 20, Kind::Huge);
}

void TestExactHelper::againstReference()
{
    QFETCH(QList<double>, entries);

    const ExactRequest request = exact_fixture::ProgramRequest(OrderOf(entries), Entries(entries));
    QCOMPARE(exact_fixture::HelperText(request, Comma), exact_reference::ExpectedText(request, Comma));
}

QTEST_GUILESS_MAIN(TestExactHelper)
#include "tst_exact_helper.moc"

// The helper's exact results, through the program's side of the protocol,
// in the whole text of the exact view, verdict line included: against texts
// written out by hand, and against a plain Gauss-Jordan elimination over
// GMP's rationals. The inversion's outcome and the reported inverse come
// from the program's own kernel, as in the Compute command. The helper's
// rounded elements for integers beyond the doubles. And the view's LaTeX:
// its arrays read back give the text's numbers, and pdflatex compiles it.
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <memory>

#include "exact_fixture.h"
#include "exact_reference.h"
#include "support/expected_texts.h"
#include "support/latex_compile.h"
#include "view_texts/exact_text.h"
#include "view_texts/helper_input.h"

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

const QString LargeElements = QStringLiteral("Elementy o module co najmniej 9007199254740992 (2^53) program "
                                             "przechowuje w przybliżeniu, więc mogą się różnić od wpisanych.\n");

QString Verdict(int differing, int elements)
{
    return QStringLiteral("Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych do 3 "
                          "miejsc po przecinku: %1 z %2.\n")
        .arg(differing)
        .arg(elements);
}

// The "round" values of the helper's answer to `input`, separated by spaces.
QString RoundedValues(const QByteArray &input)
{
    QProcess helper;
    helper.start(exact_fixture::HelperPath(), QStringList());
    helper.write(input);
    helper.closeWriteChannel();
    if (!helper.waitForFinished(60'000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return QStringLiteral("<failed>");
    QStringList values;
    for (const QByteArray &line : helper.readAllStandardOutput().split('\n')) {
        if (line.startsWith("round "))
            values << QString::fromLatin1(line.sliced(6));
    }
    return values.join(' ');
}

// Rows of random matrices of every kind, orders 1 to `largestOrder` (309-digit
// ones to order 5; singular ones from order 2).
void AddRandomRows(QRandomGenerator &random, int largestOrder)
{
    const struct {
        Kind kind;
        const char *name;
        int largestOrder;
    } kinds[] = {{Kind::Small, "small", largestOrder},
                 {Kind::Medium, "3 digits", largestOrder},
                 {Kind::Large, "15 digits", largestOrder},
                 {Kind::Singular, "singular", largestOrder},
                 {Kind::Huge, "309 digits", 5}};
    for (const auto &kind : kinds) {
        for (int n = 1; n <= kind.largestOrder; ++n) {
            if (kind.kind == Kind::Singular && n == 1)
                continue;
            QTest::addRow("%s, order %d", kind.name, n) << RandomMatrix(random, n, kind.kind);
        }
    }
}

// The text for [[a, b], [-b, a]] (a and b beyond 2^53), not run: its determinant is a^2 + b^2,
// its adjugate [[a, -b], [b, a]], and its inverse that over the determinant.
QString RotationText(const mpz_class &a, const mpz_class &b)
{
    const mpz_class det = a * a + b * b;
    const auto text = [](const mpz_class &p, const mpz_class &q = 1) {
        mpq_class fraction(p, q);
        fraction.canonicalize();
        return QString::fromStdString(fraction.get_str());
    };
    return "Macierz stopnia 2:\n" + text(a) + ", " + text(b) + "\n" + text(-b) + ", " + text(a) + "\n\n" + LargeElements
           + "\nWyznacznik: " + text(det) + "\n\nMacierz odwrotna:\n" + text(a, det) + ", " + text(-b, det) + "\n"
           + text(b, det) + ", " + text(a, det) + "\n\nMacierz odwrotna = 1/" + text(det) + " · macierz dołączona:\n"
           + text(a) + ", " + text(-b) + "\n" + text(b) + ", " + text(a) + "\n";
}

// The view's text for `request`, its answer from the helper run to its end;
// null when the helper fails or its answer is not whole.
std::unique_ptr<ExactText> HelperAnswer(const ViewRequest &request)
{
    QProcess helper;
    helper.start(exact_fixture::HelperPath(), QStringList());
    helper.write(HelperInput(request));
    helper.closeWriteChannel();
    if (!helper.waitForFinished(60'000) || helper.exitStatus() != QProcess::NormalExit || helper.exitCode() != 0)
        return nullptr;
    auto text = std::make_unique<ExactText>(request, Comma);
    if (!text->Take(helper.readAllStandardOutput()) || !text->complete())
        return nullptr;
    return text;
}

// The numbers of the view's text, as its lines write them.
struct TextNumbers {
    QString det;
    QList<QStringList> matrices; // the entered matrix, then the inverse and the adjugate when d is not 0
};

// The rows after each matrix's heading, and the determinant.
TextNumbers NumbersOfText(const QString &whole, int n)
{
    TextNumbers numbers;
    const QStringList lines = whole.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (lines[i].startsWith(QStringLiteral("Wyznacznik: ")))
            numbers.det = lines[i].sliced(12);
        if (!lines[i].startsWith(QStringLiteral("Macierz ")) || !lines[i].endsWith(':'))
            continue;
        QStringList elements;
        for (qsizetype k = i + 1; k <= i + n; ++k)
            elements << lines[k].split(QStringLiteral(", "));
        numbers.matrices << elements;
    }
    return numbers;
}

// A strict reader of the exact view's LaTeX, which gives its numbers back
// in the text's form ("-p/q" for -\frac{p}{q}).
class LatexReader {
public:
    explicit LatexReader(const QString &latex)
        : latex_(latex)
    {
    }

    // The numbers of the whole fragment, and the factor of the adjugate's
    // display ("" when there is none); false at the first thing out of place.
    bool Read(int n, TextNumbers &numbers, QString &factor)
    {
        QStringList matrix;
        if (!Display(u"A = ", n, matrix) || !Expect(u", \\qquad \\det A = "))
            return false;
        numbers.matrices << matrix;
        const qsizetype end = latex_.indexOf(u'\n', at_);
        if (end < 0)
            return false;
        numbers.det = latex_.sliced(at_, end - at_).toString();
        at_ = end;
        if (!Expect(u"\n\\]\n"))
            return false;
        if (numbers.det == QStringLiteral("0"))
            return Expect(u"Macierz jest osobliwa i nie ma odwrotnej.\n") && at_ == latex_.size();
        matrix.clear();
        if (!Display(u"A^{-1} = ", n, matrix) || !Expect(u"\n\\]\n"))
            return false;
        numbers.matrices << matrix;
        if (at_ == latex_.size())
            return true;
        matrix.clear();
        if (!Display(u"A^{-1} = ", n, matrix, &factor) || !Expect(u"\n\\]\n"))
            return false;
        numbers.matrices << matrix;
        return at_ == latex_.size();
    }

private:
    bool Expect(QStringView text)
    {
        if (!latex_.sliced(at_).startsWith(text))
            return false;
        at_ += text.size();
        return true;
    }

    bool Digits(QString &number)
    {
        const qsizetype begin = at_;
        while (at_ < latex_.size() && latex_[at_].isDigit())
            ++at_;
        number += latex_.sliced(begin, at_ - begin);
        return at_ > begin;
    }

    // An integer, or \frac{p}{q} with an optional "-".
    bool Number(QString &number)
    {
        if (Expect(u"-"))
            number += '-';
        if (!Expect(u"\\frac{"))
            return Digits(number);
        if (!Digits(number) || !Expect(u"}{"))
            return false;
        number += '/';
        return Digits(number) && Expect(u"}");
    }

    // "\[" and LF, the line that opens the rows up when the array holds a
    // fraction, `before`, the factor and a space when asked for one, and the
    // order-n array.
    bool Display(QStringView before, int n, QStringList &elements, QString *factor = nullptr)
    {
        if (!Expect(u"\\[\n"))
            return false;
        const bool openedUp = Expect(u"\\renewcommand{\\arraystretch}{1.5}\n");
        if (!Expect(before) || (factor && (!Number(*factor) || !Expect(u" "))) || !Matrix(n, elements))
            return false;
        const bool fractions = std::any_of(elements.begin(), elements.end(),
                                           [](const QString &element) { return element.contains('/'); });
        return openedUp == fractions;
    }

    // An order-n array, its rows on lines of their own or its elements one
    // a line.
    bool Matrix(int n, QStringList &elements)
    {
        if (!Expect(u"\\left(\\begin{array}{") || !Expect(QString(n, u'r')) || !Expect(u"}\n"))
            return false;
        for (int i = 0; i < n; ++i) {
            bool oneALine = false;
            for (int j = 0; j < n; ++j) {
                QString number;
                if (!Number(number))
                    return false;
                elements << number;
                if (j == n - 1)
                    break;
                if (j == 0)
                    oneALine = Expect(u" &\n");
                else if (oneALine && !Expect(u" &\n"))
                    return false;
                if (!oneALine && !Expect(u" & "))
                    return false;
            }
            if ((i < n - 1 && !Expect(u" \\\\")) || !Expect(u"\n"))
                return false;
        }
        return Expect(u"\\end{array}\\right)");
    }

    QStringView latex_;
    qsizetype at_ = 0;
};

} // namespace

class TestExactHelper : public QObject {
    Q_OBJECT

private slots:
    void writtenOut_data();
    void writtenOut();
    void againstReference_data();
    void againstReference();
    void roundedElements_data();
    void roundedElements();
    void latexReadBack_data();
    void latexReadBack();
    void latexCompiles_data();
    void latexCompiles();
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
    // 3/80 = 0.0375 and 9/2000 = 0.0045 lie on ties, and the kernel's doubles
    // lie just below them: the report shows 0,037 and 0,004. The other ties'
    // doubles lie past them.
    QTest::newRow("3/80 on a tie") << QList<double>{27, 1, 1, 3}
                                   << "Macierz stopnia 2:\n27, 1\n1, 3\n\nWyznacznik: 80\n\n"
                                      "Macierz odwrotna:\n3/80, -1/80\n-1/80, 27/80\n\n"
                                      "Macierz odwrotna = 1/80 · macierz dołączona:\n3, -1\n-1, 27\n\n"
                                          + Verdict(1, 4);
    QTest::newRow("9/2000 on a tie") << QList<double>{223, 7, 1, 9}
                                     << "Macierz stopnia 2:\n223, 7\n1, 9\n\nWyznacznik: 2000\n\n"
                                        "Macierz odwrotna:\n9/2000, -7/2000\n-1/2000, 223/2000\n\n"
                                        "Macierz odwrotna = 1/2000 · macierz dołączona:\n9, -7\n-1, 223\n\n"
                                            + Verdict(1, 4);
    // -3/80 is reported -0,037, against an exact -0,038.
    QTest::newRow("-3/80 on a tie") << QList<double>{-27, -1, -1, -3}
                                    << "Macierz stopnia 2:\n-27, -1\n-1, -3\n\nWyznacznik: 80\n\n"
                                       "Macierz odwrotna:\n-3/80, 1/80\n1/80, -27/80\n\n"
                                       "Macierz odwrotna = 1/80 · macierz dołączona:\n-3, 1\n1, -27\n\n"
                                           + Verdict(1, 4);
    QTest::newRow("2^53") << QList<double>{9007199254740992}
                          << "Macierz stopnia 1:\n9007199254740992\n\n" + LargeElements
                                 + "\nWyznacznik: 9007199254740992\n\nMacierz odwrotna:\n1/9007199254740992\n\n"
                                   "Macierz odwrotna = 1/9007199254740992 · macierz dołączona:\n1\n\n"
                                 + Verdict(0, 1);
    QTest::newRow("just below -2^53") << QList<double>{-9007199254740991}
                                      << "Macierz stopnia 1:\n-9007199254740991\n\nWyznacznik: -9007199254740991\n\n"
                                         "Macierz odwrotna:\n-1/9007199254740991\n\n"
                                         "Macierz odwrotna = 1/(-9007199254740991) · macierz dołączona:\n1\n\n"
                                             + Verdict(0, 1);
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

    const ViewRequest request = exact_fixture::ProgramRequest(OrderOf(entries), Entries(entries));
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
    AddRandomRows(random, 12);
    // From order 16 the adjugate's factor 2^(971 (n-1)) is long enough for
    // the helper to write its multiples piece by piece.
    QTest::newRow("309 digits, order 16") << RandomMatrix(random, 16, Kind::Huge);
    QTest::newRow("309 digits, order 20") << RandomMatrix(random, 20, Kind::Huge);
}

void TestExactHelper::againstReference()
{
    QFETCH(QList<double>, entries);

    const ViewRequest request = exact_fixture::ProgramRequest(OrderOf(entries), Entries(entries));
    QCOMPARE(exact_fixture::HelperText(request, Comma), exact_reference::ExpectedText(request, Comma));
}

// The helper's rounding on integer matrices that no double holds, where the
// inverse's elements lie at the edges of the forms: its "round" values.
void TestExactHelper::roundedElements_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QString>("values");

    const auto matrix = [](const mpz_class &a, const mpz_class &b, const mpz_class &c, const mpz_class &d) {
        return QByteArray("2\n") + a.get_str().c_str() + ' ' + b.get_str().c_str() + '\n' + c.get_str().c_str() + ' '
               + d.get_str().c_str() + '\n';
    };
    const mpz_class ten22 = mpz_class("10000000000000000000000");
    // 2^1024 - 2^970, halfway between the largest double and 2^1024.
    const mpz_class halfway = (mpz_class(1) << 1024) - (mpz_class(1) << 970);

    QTest::newRow("ties, away from zero") << matrix(27, 1, 1, 3) << "38e-3 -13e-3 -13e-3 338e-3";
    QTest::newRow("-1/2000") << QByteArray("1\n-2000\n") << "-1e-3";
    QTest::newRow("-1/3000, rounded to zero") << QByteArray("1\n-3000\n") << "0e-3";
    // Determinant 10^4: (10^22 - 4) / 10^4 = 10^18 - 0.0004 rounds to 10^18,
    // written in the E form.
    QTest::newRow("just below 10^18") << matrix(1, 1, ten22 - 10004, ten22 - 4)
                                      << "1e18 0e-3 -999999999999999999000e-3 0e-3";
    // [[1, b], [0, 1]] has the inverse [[1, -b], [0, 1]].
    QTest::newRow("10^18") << matrix(1, mpz_class("-1000000000000000000"), 0, 1) << "1000e-3 1e18 0e-3 1000e-3";
    QTest::newRow("15 digits, a tie") << matrix(1, mpz_class("176366841446208500000000"), 0, 1)
                                      << "1000e-3 -176366841446209e9 0e-3 1000e-3";
    // Determinant 2: -b/2 = -176366841446208499999999.5, just below the tie.
    QTest::newRow("15 digits, below a tie")
        << matrix(2, mpz_class("352733682892416999999999"), 0, 1) << "500e-3 -176366841446208e9 0e-3 1000e-3";
    QTest::newRow("nearest double infinite") << matrix(1, halfway, 0, 1) << "1000e-3 -inf 0e-3 1000e-3";
    QTest::newRow("nearest double the largest")
        << matrix(1, -(halfway - 1), 0, 1) << "1000e-3 179769313486232e294 0e-3 1000e-3";
}

void TestExactHelper::roundedElements()
{
    QFETCH(QByteArray, input);
    QFETCH(QString, values);

    QCOMPARE(RoundedValues(input), values);
}

// Random matrices of orders 1 to 10 and of every kind, and one of order 30
// whose inverse and adjugate rows are written one element a line: the
// arrays read back give the text's numbers, and the adjugate times the
// factor, 1/d, gives the inverse.
void TestExactHelper::latexReadBack_data()
{
    QTest::addColumn<QList<double>>("entries");

    QRandomGenerator random(20261217);
    AddRandomRows(random, 10);
    QTest::newRow("determinant -1") << QList<double>{100000000, 99999999, 99999999, 99999998};
    QTest::newRow("309 digits, order 30") << RandomMatrix(random, 30, Kind::Huge);
}

void TestExactHelper::latexReadBack()
{
    QFETCH(QList<double>, entries);

    const int n = OrderOf(entries);
    const std::unique_ptr<ExactText> text = HelperAnswer(exact_fixture::ProgramRequest(n, Entries(entries)));
    QVERIFY(text);
    const TextNumbers expected = NumbersOfText(text->whole(), n);
    TextNumbers read;
    QString factor;
    QVERIFY(LatexReader(text->latex()).Read(n, read, factor));
    QCOMPARE(read.det, expected.det);
    const mpq_class det(read.det.toStdString());
    if (det == 0 || abs(det) == 1) {
        QCOMPARE(factor, QString());
        QCOMPARE(read.matrices, expected.matrices.mid(0, det == 0 ? 1 : 2));
        return;
    }
    QCOMPARE(read.matrices, expected.matrices);
    const mpq_class f(factor.toStdString());
    QCOMPARE(f, 1 / det);
    for (qsizetype k = 0; k < n * n; ++k) {
        const mpq_class product = f * mpq_class(read.matrices[2][k].toStdString());
        QCOMPARE(QString::fromStdString(product.get_str()), read.matrices[1][k]);
    }
}

// pdflatex compiles the fragment in the least document: Example 1, a
// singular matrix and order 10 with 15-digit elements.
void TestExactHelper::latexCompiles_data()
{
    QTest::addColumn<QList<double>>("entries");

    QRandomGenerator random(20261218);
    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5};
    QTest::newRow("singular") << QList<double>{1, 2, 2, 4};
    QTest::newRow("15 digits, order 10") << RandomMatrix(random, 10, Kind::Large);
}

void TestExactHelper::latexCompiles()
{
    QFETCH(QList<double>, entries);

    const std::unique_ptr<ExactText> text = HelperAnswer(
        exact_fixture::ProgramRequest(OrderOf(entries), Entries(entries)));
    QVERIFY(text);
    QString why;
    QVERIFY2(latex_compile::Compiles(text->latex(), &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestExactHelper)
#include "tst_exact_helper.moc"

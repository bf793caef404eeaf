// The Compute command on hard and large matrices: the inverse must have a
// small residual, and every number of the file and of the report, read back,
// must be the value computed to within half a unit of its last digit.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <numeric>
#include <optional>
#include <random>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

namespace {

using Rows = QList<QList<qint64>>;

// Hilbert matrix with each row times lcm(1, ..., 2n - 1): integers, and
// badly conditioned from order 8 or so on.
Rows ScaledHilbert(int n)
{
    qint64 lcm = 1;
    for (qint64 k = 2; k <= 2 * n - 1; ++k)
        lcm = std::lcm(lcm, k);
    Rows rows(n, QList<qint64>(n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            rows[i][j] = lcm / (i + j + 1);
    }
    return rows;
}

Rows RandomIntegers(int n, unsigned seed)
{
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> element(-100, 100);
    Rows rows(n, QList<qint64>(n));
    for (auto &row : rows) {
        for (auto &x : row)
            x = element(random);
    }
    return rows;
}

QString EditorText(const Rows &rows)
{
    QStringList lines;
    for (const auto &row : rows) {
        QString line;
        for (qint64 x : row)
            line += QString::number(x) + QLatin1Char(',');
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// ||I - A X||_1 / (n ||A||_1 ||X||_1 eps), in long double.
double ResidualRatio(const Rows &a, int n)
{
    long double normA = 0, normX = 0, normR = 0;
    for (int j = 1; j <= n; ++j) {
        long double colA = 0, colX = 0, colR = 0;
        for (int i = 1; i <= n; ++i) {
            colA += std::fabs(static_cast<long double>(a[i - 1][j - 1]));
            colX += std::fabs(static_cast<long double>(WorkMatrix(i, j)));
            long double ax = 0;
            for (int k = 1; k <= n; ++k)
                ax += static_cast<long double>(a[i - 1][k - 1]) * WorkMatrix(k, j);
            colR += std::fabs((i == j ? 1.0L : 0.0L) - ax);
        }
        normA = std::max(normA, colA);
        normX = std::max(normX, colX);
        normR = std::max(normR, colR);
    }
    return static_cast<double>(normR / (n * normA * normX * DBL_EPSILON));
}

// A number of the file or the report read back: its value, and half a unit
// of its last digit, within which it must lie from the value it shows.
struct ShownNumber {
    double value;
    double halfUnit;
};

// "-12,345", "0.27", "1,5E19" or "1.3E+0036": digits with `separator`
// before the decimals, and an optional exponent. Without an exponent it
// must show `decimals` decimals. Nothing when it is no such number.
std::optional<ShownNumber> ReadNumber(QString text, QChar separator, int decimals)
{
    const qsizetype e = text.indexOf(QLatin1Char('E'));
    int exponent = 0;
    if (e >= 0) {
        bool ok = false;
        exponent = text.mid(e + 1).toInt(&ok);
        if (!ok)
            return std::nullopt;
        text.truncate(e);
    }
    const qsizetype point = text.indexOf(separator);
    const int shownDecimals = point < 0 ? 0 : static_cast<int>(text.size() - point - 1);
    if (e < 0 && shownDecimals != decimals)
        return std::nullopt;
    if (point >= 0)
        text[point] = QLatin1Char('.');
    bool ok = false;
    const double mantissa = text.toDouble(&ok);
    if (!ok)
        return std::nullopt;
    return ShownNumber{mantissa * std::pow(10.0, exponent), 0.5 * std::pow(10.0, exponent - shownDecimals)};
}

// Whether `shown` is `value` to within half a unit of its last digit; the
// slack covers the rounding of the read-back decimal to a double.
bool Shows(const ShownNumber &shown, double value)
{
    const double slack = 4 * DBL_EPSILON * (std::fabs(value) + std::fabs(shown.value));
    return std::fabs(shown.value - value) <= shown.halfUnit + slack;
}

// The report's row i of matrix `m`: n numbers under `separator`, each after
// 6 spaces, 5 for a negative element (whose minus sign a rounding to zero
// drops), each showing its element.
bool ReportRowShows(const QString &line, const TMatrix &m, int i, int n, int decimals, QChar separator)
{
    const QStringList numbers = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (numbers.size() != n)
        return false;
    QString laidOut;
    for (int j = 1; j <= n; ++j) {
        const QString &text = numbers[j - 1];
        laidOut += QString(m(i, j) < 0 ? 5 : 6, QLatin1Char(' ')) + text;
        const std::optional<ShownNumber> shown = ReadNumber(text, separator, decimals);
        if (!shown || !Shows(*shown, m(i, j))) {
            qWarning("row %d, column %d: \"%s\" for %.17g", i, j, qPrintable(text), m(i, j));
            return false;
        }
    }
    return laidOut == line;
}

// The file's line i of the inverse: n fields of 8 characters or more, right
// aligned and each followed by a space, showing its element with a point.
bool FileLineShows(const QByteArray &line, int i, int n)
{
    const QString text = QString::fromLatin1(line);
    const QStringList fields = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    if (fields.size() != n)
        return false;
    QString laidOut;
    for (int j = 1; j <= n; ++j) {
        laidOut += fields[j - 1].rightJustified(8) + QLatin1Char(' ');
        const std::optional<ShownNumber> shown = ReadNumber(fields[j - 1], QLatin1Char('.'), 2);
        if (!shown || !Shows(*shown, WorkMatrix(i, j))) {
            qWarning("line %d, field %d: \"%s\" for %.17g", i, j, qPrintable(fields[j - 1]), WorkMatrix(i, j));
            return false;
        }
    }
    return laidOut == text;
}

} // namespace

class TestStress : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void compute_data();
    void compute();

private:
    QTemporaryDir dir_;
};

void TestStress::initTestCase()
{
    QVERIFY(OpenForm2());
    QVERIFY(dir_.isValid());
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
}

void TestStress::compute_data()
{
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<bool>("singular"); // some pivot falls below the threshold

    for (int n = 2; n <= 12; ++n)
        QTest::addRow("hilbert %d", n) << ScaledHilbert(n) << false;
    for (int n : {1, 2, 3, 5, 8, 13, 21, 34, 50})
        QTest::addRow("random %d", n) << RandomIntegers(n, 1000u + n) << false;
    QTest::addRow("random 50, second") << RandomIntegers(50, 7) << false;
    Rows repeated = RandomIntegers(50, 11);
    repeated.last() = repeated.first();
    QTest::addRow("random 50, the first row again last") << repeated << true;
}

void TestStress::compute()
{
    QFETCH(Rows, rows);
    QFETCH(bool, singular);
    const int n = rows.size();

    QCOMPARE(RunCompute(QString::number(n), EditorText(rows)).texts(), QStringList());
    const QByteArray bytes = ReadFileBytes(dir_.filePath(QStringLiteral("wynik.txt")));
    if (singular) {
        QCOMPARE(bytes, SingularLine.toLatin1() + "\r\n");
        QCOMPARE(Form2->Memo1->toPlainText(), SingularLine + QLatin1Char('\n'));
        return;
    }

    const double ratio = ResidualRatio(rows, n);
    QVERIFY2(ratio < 30, qPrintable(QStringLiteral("residual ratio %1").arg(ratio)));

    QList<QByteArray> fileLines = bytes.split('\n');
    QCOMPARE(fileLines.size(), n + 1);
    QCOMPARE(fileLines.takeLast(), QByteArray()); // the last line is ended too
    for (int i = 1; i <= n; ++i) {
        QVERIFY2(fileLines[i - 1].endsWith('\r'), "a line end other than CR LF");
        QVERIFY(FileLineShows(fileLines[i - 1].chopped(1), i, n));
    }

    // The environment gives the report a decimal comma (tests/CMakeLists.txt).
    const std::optional<ReportRows> report = ReportInEditor(n);
    QVERIFY2(report, "the editor holds no report of this order");
    for (int i = 1; i <= n; ++i) {
        QVERIFY(ReportRowShows(report->entered[i - 1], EnteredMatrix, i, n, 2, QLatin1Char(',')));
        QVERIFY(ReportRowShows(report->inverse[i - 1], WorkMatrix, i, n, 3, QLatin1Char(',')));
    }
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"

// The Compute command on hard and large matrices: the inverse must have a
// small residual, and the file and the report must show exactly the values
// computed.
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <cfloat>
#include <cmath>
#include <numeric>
#include <random>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/window_fixture.h"
#include "text/decimal_separator.h"
#include "text/report_number.h"
#include "text/result_field.h"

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

QString ReportRow(const TMatrix &m, int row, int n, int decimals)
{
    QString line;
    for (int j = 1; j <= n; ++j) {
        line += QString(m(row, j) < 0 ? 5 : 6, QLatin1Char(' '));
        line += ReportNumber(m(row, j), decimals, DecimalSeparator());
    }
    return line;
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
    OpenForm2();
    QVERIFY(dir_.isValid());
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
}

void TestStress::compute_data()
{
    QTest::addColumn<Rows>("rows");

    for (int n = 2; n <= 12; ++n)
        QTest::addRow("hilbert %d", n) << ScaledHilbert(n);
    for (int n : {1, 2, 3, 5, 8, 13, 21, 34, 50})
        QTest::addRow("random %d", n) << RandomIntegers(n, 1000u + n);
    QTest::addRow("random 50, second") << RandomIntegers(50, 7);
}

void TestStress::compute()
{
    QFETCH(Rows, rows);
    const int n = rows.size();

    QCOMPARE(TextsOf(RunCompute(QString::number(n), EditorText(rows))), QStringList());
    QFile file(dir_.filePath(QStringLiteral("wynik.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    if (bytes == "Macierz osobliwa !!!\r\n")
        QSKIP("counted as singular: no inverse to check");

    const double ratio = ResidualRatio(rows, n);
    QVERIFY2(ratio < 30, qPrintable(QStringLiteral("residual ratio %1").arg(ratio)));

    QByteArray expectedFile;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            expectedFile += ResultField(WorkMatrix(i, j)).toLatin1() + ' ';
        expectedFile += "\r\n";
    }
    QCOMPARE(bytes, expectedFile);

    const QStringList lines = EditorLines();
    QCOMPARE(lines.size(), 2 * n + 7 + 1);
    for (int i = 1; i <= n; ++i) {
        QCOMPARE(lines[1 + i], ReportRow(EnteredMatrix, i, n, 2));
        QCOMPARE(lines[n + 6 + i], ReportRow(WorkMatrix, i, n, 3));
    }
}

QTEST_MAIN(TestStress)
#include "tst_stress.moc"

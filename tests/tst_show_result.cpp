// The report in the editor, under the decimal separator of the environment's
// locale (run once with a comma, once with a point).
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "support/window_fixture.h"

namespace {

// The separator this run must show, told by the environment, not the code.
QChar ExpectedSeparator()
{
    return qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("pl")) ? QLatin1Char(',') : QLatin1Char('.');
}

// Expected texts are written with a comma.
QString Sep(QString text)
{
    return text.replace(QLatin1Char(','), ExpectedSeparator());
}

QStringList Sep(QStringList lines)
{
    for (QString &line : lines)
        line = Sep(line);
    return lines;
}

} // namespace

class TestShowResult : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    void example1();
    void example2InverseRows();
    void elementTexts_data();
    void elementTexts();
    void secondComputeAfterAReport();

private:
    QTemporaryDir dir_;
};

void TestShowResult::initTestCase()
{
    OpenForm2();
    QVERIFY(dir_.isValid());
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
}

void TestShowResult::example1()
{
    QCOMPARE(TextsOf(RunCompute(QStringLiteral("3"), QStringLiteral("-1,0,3,\n1,-4,2,\n-9,1,5,"))), QStringList());
    const QStringList report = Sep({
        "Macierz wprowadzona:",
        "",
        "     -1,00      0,00      3,00",
        "      1,00     -4,00      2,00",
        "     -9,00      1,00      5,00",
        "",
        "",
        "",
        "Macierz odwrotna do niej:",
        "",
        "      0,265     -0,036     -0,145",
        "      0,277     -0,265     -0,060",
        "      0,422     -0,012     -0,048",
    });
    QCOMPARE(Form2->Memo1->toPlainText(), report.join('\n') + '\n');
}

void TestShowResult::example2InverseRows()
{
    QCOMPARE(TextsOf(RunCompute(QStringLiteral("4"), QStringLiteral(",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7,"))),
             QStringList());
    const QStringList lines = EditorLines();
    QCOMPARE(lines.size(), 2 * 4 + 7 + 1); // the last line break opens an empty line
    QCOMPARE(lines[2], Sep("      0,00      0,00     -3,00     -2,00"));
    QCOMPARE(lines[11], Sep("     -0,018     -0,030     -0,115     -0,001"));
    QCOMPARE(lines[14], Sep("     -0,131      0,143      0,063      0,085"));
}

void TestShowResult::elementTexts_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("enteredRow1");
    QTest::addColumn<QString>("inverseRow1");

    // clang-format off
    QTest::newRow("negative value rounding to zero has no sign")
        << "1" << "-2500" << "     -2500,00" << "     0,000";
    QTest::newRow("negative zero counts as zero or more")
        << "2" << "-0,1\n1,0" << "      0,00      1,00" << "      0,000      1,000";
    QTest::newRow("two integer digits widen the column") << "2" << "12,0\n0,1" << "      12,00      0,00"
                                                          << "      0,083      0,000";
    QTest::newRow("1e20 in the general form")
        << "1" << "100000000000000000000" << "      1E20" << "      0,000";
    QTest::newRow("every integer digit below 1e18")
        << "1" << "123456789012345678" << "      123456789012345680,00" << "      0,000";
    QTest::newRow("halfway rounds away from zero") << "1" << "16" << "      16,00" << "      0,063";
    QTest::newRow("halfway rounds away from zero, negative") << "1" << "-16" << "     -16,00" << "     -0,063";
    QTest::newRow("general form with digits")
        << "1" << "-25000000000000000000" << "     -2,5E19" << "     0,000";
    // clang-format on
}

void TestShowResult::elementTexts()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, enteredRow1);
    QFETCH(QString, inverseRow1);

    QCOMPARE(TextsOf(RunCompute(order, rows)), QStringList());
    const QStringList lines = EditorLines();
    const int n = order.toInt();
    QCOMPARE(lines.size(), 2 * n + 7 + 1);
    QCOMPARE(lines[2], Sep(enteredRow1));
    QCOMPARE(lines[n + 7], Sep(inverseRow1));
}

void TestShowResult::secondComputeAfterAReport()
{
    QCOMPARE(TextsOf(RunCompute(QStringLiteral("3"), QStringLiteral("-1,0,3,\n1,-4,2,\n-9,1,5,"))), QStringList());
    const QString report = Form2->Memo1->toPlainText();
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(),
             QStringList{QStringLiteral("Źle podane elementy do macierz !!!\rStopień macierzy wynosi '3' więc "
                                        "podaj tyle wierszy i po tyle elemetnów w każdym wierszu !!!")});
    QCOMPARE(Form2->Memo1->toPlainText(), report);
}

QTEST_MAIN(TestShowResult)
#include "tst_show_result.moc"

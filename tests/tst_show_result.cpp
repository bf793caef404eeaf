// The report in the editor, under the decimal separator of the environment's
// locale (run once with a comma, once with a point).
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

namespace {

// The separator this run must show, told by the environment, not the code.
QChar ExpectedSeparator()
{
    // Any LC_ALL that starts with "pl" expects a comma. Every other value, including an unset
    // LC_ALL, expects a point.
    return qEnvironmentVariable("LC_ALL").startsWith(QStringLiteral("pl")) ? QLatin1Char(',') : QLatin1Char('.');
}

// Expected texts are written with a comma.
QString Sep(QString text)
{
    // Every comma is replaced, so expected texts may use a comma only as the decimal separator.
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

    void report_data();
    void report();
    void secondComputeAfterAReport();

private:
    QTemporaryDir dir_;
};

void TestShowResult::initTestCase()
{
    QVERIFY(OpenForm2());
    QVERIFY(dir_.isValid());
    // The path is set once, so every row overwrites the same wynik.txt.
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
}

void TestShowResult::report_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QStringList>("entered");
    QTest::addColumn<QStringList>("inverse");

    QTest::newRow("example 1") << "3" << Example1Rows << Example1Entered << Example1Inverse;
    QTest::newRow("example 2, empty elements are 0") << "4" << Example2Rows << Example2Entered << Example2Inverse;
    // clang-format off
    QTest::newRow("negative value rounding to zero has no sign")
        << "1" << "-2500" << QStringList{"     -2500,00"} << QStringList{"     0,000"};
    QTest::newRow("negative zero counts as zero or more")
        << "2" << "-0,1\n1,0" << QStringList{"      0,00      1,00", "      1,00      0,00"}
        << QStringList{"      0,000      1,000", "      1,000      0,000"};
    // Each element is preceded by six columns of blanks, and a minus sign takes the last of them:
    // "     -16,00" against "      16,00".
    QTest::newRow("two integer digits widen the column")
        << "2" << "12,0\n0,1" << QStringList{"      12,00      0,00", "      0,00      1,00"}
        << QStringList{"      0,083      0,000", "      0,000      1,000"};
    QTest::newRow("1e20 in the general form")
        << "1" << "100000000000000000000" << QStringList{"      1E20"} << QStringList{"      0,000"};
    QTest::newRow("every integer digit below 1e18")
        << "1" << "123456789012345678" << QStringList{"      123456789012345680,00"} << QStringList{"      0,000"};
    // 1/16 is 0.0625, which lies halfway between 0.062 and 0.063 and is shown as 0,063.
    QTest::newRow("halfway rounds away from zero")
        << "1" << "16" << QStringList{"      16,00"} << QStringList{"      0,063"};
    QTest::newRow("halfway rounds away from zero, negative")
        << "1" << "-16" << QStringList{"     -16,00"} << QStringList{"     -0,063"};
    QTest::newRow("general form with digits")
        << "1" << "-25000000000000000000" << QStringList{"     -2,5E19"} << QStringList{"     0,000"};
    // clang-format on
}

void TestShowResult::report()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QStringList, entered);
    QFETCH(QStringList, inverse);

    QCOMPARE(RunCompute(order, rows).texts(), QStringList());
    // ReportText assembles the whole editor text from the entered and inverse lines, with the
    // separator fitted to this run.
    QCOMPARE(Form2->Memo1->toPlainText(), ReportText(Sep(entered), Sep(inverse)));
}

void TestShowResult::secondComputeAfterAReport()
{
    QCOMPARE(RunCompute(QStringLiteral("3"), Example1Rows).texts(), QStringList());
    // After the first Compute the editor holds the report rather than the rows.
    const QString report = Form2->Memo1->toPlainText();
    // The recorder is created before the click so that it catches the boxes the click shows.
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    // The report text does not match order 3, so the second Compute shows the mismatch box and
    // leaves the report as it was.
    QCOMPARE(recorder.texts(), QStringList{MismatchBox(QStringLiteral("3"))});
    QCOMPARE(Form2->Memo1->toPlainText(), report);
}

QTEST_MAIN(TestShowResult)
#include "tst_show_result.moc"

// The Compute command through the real window: order, line count, the order
// limit, and what every outcome leaves in the workspace.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

// Drives the Compute command through the real form and the shared workspace globals; each test
// sets the path, order and editor text it needs, since the window and the workspace carry over
// from one test function to the next.
class TestComputeCommand : public QObject {
    Q_OBJECT

private slots:
    // Runs once before every test function, so all of them share the one window opened here and
    // the matrix values earlier tests leave behind.
    void initTestCase();

    void lineCount_data();
    void lineCount();
    void mismatchMessageBytes();
    void orderAboveFifty();
    void smallerOrderKeepsTheRestOfTheMatrix();
    void rejectedReadKeepsEnteredMatrix();

private:
    // Holds the result file that each successful Compute writes, so no test writes to the default
    // result path; QTemporaryDir removes it when the test object is destroyed.
    QTemporaryDir dir_;
};

void TestComputeCommand::initTestCase()
{
    // If the window cannot be opened, QtTest skips every test function, since each one goes
    // through Form2.
    QVERIFY(OpenForm2());
    QVERIFY(dir_.isValid());
}

// Each row gives the order field exactly as typed, the editor text, and the box texts expected; an
// empty list means Compute runs through without a box.
void TestComputeCommand::lineCount_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");

    // clang-format off
    QTest::newRow("one break after the rows") << "3" << "1,0,0,\n0,1,0,\n0,0,1,\n" << QStringList();
    // One trailing line break ends the third row and counts as three lines, but a second break
    // adds an empty fourth line, so 4 lines against order 3 mismatch.
    QTest::newRow("two breaks after the rows") << "3" << "1,0,0,\n0,1,0,\n0,0,1,\n\n" << QStringList{MismatchBox("3")};
    // The empty editor counts as zero lines, which mismatches even order 1.
    QTest::newRow("empty editor") << "1" << "" << QStringList{MismatchBox("1")};
    QTest::newRow("three rows for order 2") << "2" << "1,2\n3,4\n5,6" << QStringList{MismatchBox("2")};
    // Each of these rows has one line against an order of 3, and the box quotes the field's text
    // verbatim (" 3", "+3", "03", "$3") rather than a parsed number.
    QTest::newRow("text as typed: spaces") << " 3" << "1,2," << QStringList{MismatchBox(" 3")};
    QTest::newRow("text as typed: plus") << "+3" << "1,2," << QStringList{MismatchBox("+3")};
    QTest::newRow("text as typed: zero") << "03" << "1,2," << QStringList{MismatchBox("03")};
    QTest::newRow("text as typed: hex") << "$3" << "1,2," << QStringList{MismatchBox("$3")};
    // clang-format on
}

void TestComputeCommand::lineCount()
{
    QFETCH(QString, order);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);

    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    QCOMPARE(RunCompute(order, text).texts(), boxes);
    // MatrixOrder is back at 0 after every row, whether Compute finished or stopped at a box.
    QCOMPARE(MatrixOrder, 0);
    if (!boxes.isEmpty()) // stopped before the reader: no comma added
        QCOMPARE(Form2->Memo1->toPlainText(), text);
}

void TestComputeCommand::mismatchMessageBytes()
{
    const BoxList shown = RunCompute(QStringLiteral("3"), QStringLiteral("1,2,"));
    QCOMPARE(shown.size(), 1);
    QCOMPARE(shown[0].caption, QStringLiteral("BŁĄD !!!"));
    QCOMPARE(shown[0].icon, QMessageBox::Critical);
    // Compared as UTF-8 bytes, so any change in an encoded letter or in the \r line break fails,
    // and not just a change in what is visible.
    const QByteArray expected =
        "\xC5\xB9le podane elementy do macierz !!!\rStopie\xC5\x84 macierzy wynosi '3' wi\xC4\x99"
        "c podaj tyle wierszy i po tyle elemetn\xC3\xB3w w ka\xC5\xBC"
        "dym wierszu !!!";
    QCOMPARE(shown[0].text.toUtf8(), expected);
}

void TestComputeCommand::orderAboveFifty()
{
    // Marks column 1 of every row up to MaxOrder, so a read that wrongly went ahead would
    // overwrite at least EnteredMatrix(1, 1).
    for (int r = 1; r <= MaxOrder; ++r)
        EnteredMatrix(r, 1) = 5.0;
    // Fifty-one one-element lines match the line count for order 51, so the check that is reached
    // is the order limit.
    const QString text = QStringList(51, QStringLiteral("1")).join('\n');
    QCOMPARE(RunCompute(QStringLiteral("51"), text).texts(), QStringList{OrderAboveFiftyBox});
    QCOMPARE(Form2->Memo1->toPlainText(), text);
    QCOMPARE(EnteredMatrix(1, 1), 5.0);
    QCOMPARE(MatrixOrder, 0);

    // A mismatching line count is reported first, as for any order.
    QCOMPARE(RunCompute(QStringLiteral("60"), text).texts(), QStringList{MismatchBox("60")});
}

// A 2×2 read after a 3×3 one overwrites only the top-left block; row 3 keeps 7 and 9 from the
// first read, and (1, 3) keeps its 0.
void TestComputeCommand::smallerOrderKeepsTheRestOfTheMatrix()
{
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    QCOMPARE(RunCompute(QStringLiteral("3"), QStringLiteral("2,0,0\n0,3,0\n7,8,9")).texts(), QStringList());
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("1,2\n3,5")).texts(), QStringList());
    QCOMPARE(MatrixOrder, 0);
    QCOMPARE(EnteredMatrix(1, 1), 1.0);
    QCOMPARE(EnteredMatrix(1, 2), 2.0);
    QCOMPARE(EnteredMatrix(2, 1), 3.0);
    QCOMPARE(EnteredMatrix(2, 2), 5.0);
    QCOMPARE(EnteredMatrix(1, 3), 0.0);
    QCOMPARE(EnteredMatrix(3, 1), 7.0);
    QCOMPARE(EnteredMatrix(3, 3), 9.0);
}

// The second read stops at 'x', so the values 4 and 8 from the first, accepted read stay in
// EnteredMatrix, and DataValid goes false.
void TestComputeCommand::rejectedReadKeepsEnteredMatrix()
{
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("4,0\n0,8")).texts(), QStringList());
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("1,x\n3,4")).texts(), QStringList{BadCharacterBox});
    QCOMPARE(MatrixOrder, 0);
    QCOMPARE(DataValid, false);
    QCOMPARE(EnteredMatrix(1, 1), 4.0);
    QCOMPARE(EnteredMatrix(2, 2), 8.0);
}

QTEST_MAIN(TestComputeCommand)
#include "tst_compute_command.moc"

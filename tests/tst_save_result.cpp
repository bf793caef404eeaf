// The result file through the Compute command: its bytes, the path checks,
// and every way writing can end.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

// Each case sets the result path in Edit2, runs Compute and then checks three things: the boxes
// shown, the bytes on disk, and the globals DataValid, ResultFileNo and MatrixOrder. All cases
// share one temporary directory.
class TestSaveResult : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void fileBytes_data();
    void fileBytes();
    void pathChecks_data();
    void pathChecks();
    void existingFileIsEmptiedFirst();
    void singularMatrix();
    void overflowInTheInversion();
    void writeFailsAfterTheInversion();

private:
    // Joins `relative` onto the temporary directory with a '/'. It does not check that the result
    // exists.
    QString path(const QString &relative) const { return dir_.path() + QLatin1Char('/') + relative; }
    // One directory lasts the whole run, so a file made by one data row is still there for the
    // next unless the case removes it.
    QTemporaryDir dir_;
};

void TestSaveResult::initTestCase()
{
    QVERIFY(OpenForm2());
    QVERIFY(dir_.isValid());
    // These two entries are made as directories. "x.txt" then names a directory in the "names a
    // directory" row, and "dane.txt" gives a dotted directory name for the extension rows.
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("dane.txt")));
    QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("x.txt")));
}

void TestSaveResult::init()
{
    // Each case starts with CheckBox1 cleared, whatever an earlier case left.
    Form2->CheckBox1->setChecked(false);
}

void TestSaveResult::fileBytes_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QByteArray>("bytes");

    // clang-format off
    QTest::newRow("example 1") << "3" << Example1Rows << Example1File;
    QTest::newRow("example 2, a negative value rounds to -0.00") << "4" << Example2Rows << Example2File;
    // The inverse of 1 is 1. It is written as eight characters with two decimals, then a blank,
    // then CR LF.
    QTest::newRow("1 x 1") << "1" << "1" << QByteArray("    1.00 \r\n");
    // The inversion leaves -0 at (1, 2): the field keeps its sign.
    QTest::newRow("a field wider than 8 grows its line")
        << "2" << "1,0\n12346,1" << QByteArray("    1.00    -0.00 \r\n-12346.00     1.00 \r\n");
    // clang-format on
}

void TestSaveResult::fileBytes()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QByteArray, bytes);

    Form2->Edit2->setText(path(QStringLiteral("wynik.txt")));
    // An empty list means Compute showed no message box.
    QCOMPARE(RunCompute(order, rows).texts(), QStringList());
    QCOMPARE(ReadFileBytes(path(QStringLiteral("wynik.txt"))), bytes);
    QVERIFY(DataValid);
}

// "%D/" stands for the temporary directory.
void TestSaveResult::pathChecks_data()
{
    QTest::addColumn<QString>("resultPath");
    QTest::addColumn<QStringList>("boxes");
    // The rows also pin the order of the checks. Blanks alone are not taken as an empty path. The
    // directory is checked before the extension. The extension matches in any case, but not with a
    // trailing blank.
    QTest::addColumn<QString>("created"); // empty: no file appears

    QTest::newRow("empty") << "" << QStringList{NoPathBox} << "";
    QTest::newRow("blanks only") << "   " << QStringList{BadDirectoryBox} << "";
    QTest::newRow("no directory") << "wynik.txt" << QStringList{BadDirectoryBox} << "";
    QTest::newRow("missing directory") << "%D/brak/wynik.txt" << QStringList{BadDirectoryBox} << "";
    QTest::newRow("missing directory wins over extension") << "%D/brak/wynik.dat" << QStringList{BadDirectoryBox} << "";
    QTest::newRow("other extension") << "%D/wynik.dat" << QStringList{BadExtensionBox} << "";
    QTest::newRow("no extension") << "%D/wynik" << QStringList{BadExtensionBox} << "";
    QTest::newRow("directory only") << "%D/" << QStringList{BadExtensionBox} << "";
    QTest::newRow("dot in a directory name") << "%D/dane.txt/wynik" << QStringList{BadExtensionBox} << "";
    QTest::newRow("trailing blank") << "%D/wynik.txt " << QStringList{BadExtensionBox} << "";
    QTest::newRow("longer extension") << "%D/wynik.text" << QStringList{BadExtensionBox} << "";
    QTest::newRow("upper case") << "%D/WYNIK.TXT" << QStringList() << "WYNIK.TXT";
    QTest::newRow("mixed case") << "%D/wynik.Txt" << QStringList() << "wynik.Txt";
    QTest::newRow("inside a directory with a dot") << "%D/dane.txt/w.txt" << QStringList() << "dane.txt/w.txt";
    QTest::newRow("names a directory") << "%D/x.txt" << QStringList{CannotCreateBox} << "";
}

void TestSaveResult::pathChecks()
{
    QFETCH(QString, resultPath);
    QFETCH(QStringList, boxes);
    QFETCH(QString, created);

    // The listing before Compute lets a failing row prove that no entry appeared.
    const QStringList before = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    const int fileNo = ResultFileNo;
    Form2->Edit2->setText(QString(resultPath).replace(QStringLiteral("%D/"), dir_.path() + QLatin1Char('/')));
    const BoxList shown = RunCompute(QStringLiteral("3"), Example1Rows);

    QCOMPARE(shown.texts(), boxes);
    QCOMPARE(DataValid, boxes.isEmpty());
    // ResultFileNo must end as it began, whether the save worked or failed.
    QCOMPARE(ResultFileNo, fileNo);
    if (created.isEmpty()) {
        QCOMPARE(QDir(dir_.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), before);
        // On a failure the editor still holds the typed rows exactly, with nothing appended.
        QCOMPARE(Form2->Memo1->toPlainText(), Example1Rows); // no report
    } else {
        // QFile::remove fails when the file is missing, so this also proves the file was created.
        // Removing it keeps `before` right for the next row.
        QVERIFY(QFile::remove(path(created)));
    }
}

void TestSaveResult::existingFileIsEmptiedFirst()
{
    QFile old(path(QStringLiteral("stary.txt")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // The 500 bytes are far longer than the 11 written, so any leftover bytes would show in the
    // comparison below.
    old.write(QByteArray(500, 'x'));
    old.close();

    Form2->Edit2->setText(old.fileName());
    QCOMPARE(RunCompute(QStringLiteral("1"), QStringLiteral("1")).texts(), QStringList());
    QCOMPARE(ReadFileBytes(old.fileName()), QByteArray("    1.00 \r\n"));
}

void TestSaveResult::singularMatrix()
{
    Form2->Edit2->setText(path(QStringLiteral("osobliwa.txt")));
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("1,2\n2,4")).texts(), QStringList());
    // A singular matrix shows no box. The file gets the singular line ending in CR LF, and the
    // editor gets it ending in LF.
    QCOMPARE(ReadFileBytes(path(QStringLiteral("osobliwa.txt"))), SingularLine.toLatin1() + "\r\n");
    QCOMPARE(Form2->Memo1->toPlainText(), SingularLine + QLatin1Char('\n'));
    QVERIFY(!DataValid);
    // Whatever the outcome, MatrixOrder is back to 0 after Compute.
    QCOMPARE(MatrixOrder, 0);
}

void TestSaveResult::overflowInTheInversion()
{
    // Step 1 pivots on 2, and row 2 then grows by half of -1.7e308.
    const QString big = QStringLiteral("17") + QString(307, QLatin1Char('0'));
    const QString rows = QStringLiteral("2,1,\n-") + big + QLatin1Char(',') + big + QLatin1Char(',');
    Form2->Edit2->setText(path(QStringLiteral("przepelnienie.txt")));
    // The overflow is reported with the same box as a file that cannot be created. The file is
    // left empty and no report is written.
    QCOMPARE(RunCompute(QStringLiteral("2"), rows).texts(), QStringList{CannotCreateBox});
    QCOMPARE(ReadFileBytes(path(QStringLiteral("przepelnienie.txt"))), QByteArray());
    QCOMPARE(Form2->Memo1->toPlainText(), rows); // no report
    QVERIFY(!DataValid);
    QCOMPARE(MatrixOrder, 0);
}

void TestSaveResult::writeFailsAfterTheInversion()
{
    // /dev/full takes the writes and fails when they are flushed.
    const QString link = path(QStringLiteral("pelny.txt"));
    // QFile::link makes a symbolic link, so the result path leads to /dev/full.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), link));
    Form2->Edit2->setText(link);
    QCOMPARE(RunCompute(QStringLiteral("3"), Example1Rows).texts(), QStringList{CannotCreateBox});
    // The write failure shows CannotCreateBox, yet unlike the overflow case the inverse is kept
    // and shown.
    QVERIFY(DataValid); // the computed inverse is still reported
    // QCOMPARE on doubles compares fuzzily, so 22/83 need only match to floating-point precision.
    QCOMPARE(WorkMatrix(1, 1), 22.0 / 83);
    QCOMPARE(Form2->Memo1->toPlainText(), ReportText(Example1Entered, Example1Inverse));
    QCOMPARE(MatrixOrder, 0);
}

// QTEST_MAIN builds a QApplication, which the form's widgets need.
QTEST_MAIN(TestSaveResult)
#include "tst_save_result.moc"

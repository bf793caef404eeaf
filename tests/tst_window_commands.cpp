// The window's commands: the two examples and Clear, the fields kept across
// minimising, and the safety net around every command.
#include <QApplication>
#include <QFile>
#include <QTest>

#include <stdexcept>

#include "app/form2.h"
#include "app/guarded_handler.h"
#include "matrix/workspace.h"
#include "platform/app_dir.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

// Drives the main window Form2 through simulated keys and clicks and checks its editor, its
// fields, the result files and the boxes a BoxRecorder collects. The functions share one window
// and the counter ResultFileNo, so each one that checks the box, changes the path or writes a
// numbered file puts these back or removes the file, and later functions start from the defaults.
// initTestCase opens the window once, and init activates it again before every function, because
// earlier functions hide or minimise it.
class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void example1();
    void example1Numbered();
    void example2ThenCompute();
    void clear();
    void restoredWindowKeepsFields();
    void errorEscapingACommand_data();
    void errorEscapingACommand();
    void boxesOfASeriesStandOverTheWindow();
};

void TestWindowCommands::example1()
{
    CleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    BoxRecorder recorder;
    // Alt+1 runs the first example; QTRY_COMPARE keeps processing events until the editor holds
    // the report, so the result may come after the key event returns.
    QTest::keyClick(Form2, Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), ReportText(Example1Entered, Example1Inverse));
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("3"));
    QCOMPARE(Form2->Edit2->text(), QCoreApplication::applicationDirPath() + QStringLiteral("/przyklad.txt"));
    QCOMPARE(ReadFileBytes(ExampleResultPath()), Example1File);
}

void TestWindowCommands::example1Numbered()
{
    CleanExampleFiles();
    Form2->CheckBox1->setChecked(true);
    // Read before the click, because the file the click writes is named with this number, not with
    // the counter's later value.
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    // Unchecked at once, so later functions write the unnumbered file again.
    Form2->CheckBox1->setChecked(false);
    QCOMPARE(Form2->Memo1->toPlainText(), ReportText(Example1Entered, Example1Inverse));
    QVERIFY(!QFile::exists(ExampleResultPath()));
    QCOMPARE(ReadFileBytes(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number)), Example1File);
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
}

void TestWindowCommands::example2ThenCompute()
{
    CleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    QTest::keyClick(Form2, Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), Example2Rows + QLatin1Char('\n'));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
    QCOMPARE(Form2->Edit2->text(), ExampleResultPath());
    // The second example only fills the editor and the fields; no file exists until Compute is
    // clicked.
    QVERIFY(!QFile::exists(ExampleResultPath()));

    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(ReadFileBytes(ExampleResultPath()), Example2File);
    QCOMPARE(Form2->Memo1->toPlainText(), ReportText(Example2Entered, Example2Inverse));
    CleanExampleFiles();
}

void TestWindowCommands::clear()
{
    Form2->CheckBox1->setChecked(true);
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
    // Edit1 holds the focus when Alt+C arrives, and after Clear the focus must still be there.
    Form2->Edit1->setFocus();

    QTest::keyClick(Form2, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), QString());
    QCOMPARE(Form2->Edit1->text(), QString());
    QCOMPARE(Form2->Edit2->text(), DefaultResultPath());
    QVERIFY(Form2->CheckBox1->isChecked());
    // The checked box survives Clear, and the counter ends one above the value read before the
    // example ran.
    QCOMPARE(ResultFileNo, number + 1);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
    Form2->CheckBox1->setChecked(false);
}

void TestWindowCommands::restoredWindowKeepsFields()
{
    Form2->Edit2->setText(QStringLiteral("/tmp/mine.txt"));
    Form2->showMinimized();
    // A short wait lets the minimising take effect before the window is restored.
    QTest::qWait(20);
    Form2->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    Form2->hide();
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->Edit2->text(), QStringLiteral("/tmp/mine.txt"));
    // Puts the default path back so later functions write where they expect.
    Form2->Edit2->setText(DefaultResultPath());
}

void TestWindowCommands::errorEscapingACommand_data()
{
    QTest::addColumn<bool>("standard"); // a std::exception, else an int
    QTest::addColumn<QString>("message");

    QTest::newRow("std::exception: its own message") << true << QStringLiteral("Coś poszło nie tak");
    // An int carries no message of its own, so the box must show the net's fixed text.
    QTest::newRow("any other error: the net's message") << false << UnknownErrorBox;
}

// The safety net shows the error in the error box over the main window, and
// the window goes on working.
void TestWindowCommands::errorEscapingACommand()
{
    QFETCH(bool, standard);
    QFETCH(QString, message);

    BoxRecorder recorder;
    // The lambda throws either kind of error; RunGuarded must catch it and show a box instead of
    // ending the test process.
    RunGuarded([standard] {
        if (standard)
            throw std::runtime_error("Coś poszło nie tak");
        throw 42;
    });
    QCOMPARE(recorder.texts(), QStringList{message});
    QVERIFY(recorder.allAreErrorBoxes());
    QVERIFY(recorder.allStandOver(Form2));

    Form2->Edit1->clear();
    // Clicking BitBtn4 must still fill Edit1 with 4, which proves the window keeps working after
    // the error.
    QTest::mouseClick(Form2->BitBtn4, Qt::LeftButton);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
}

// A command with one box per bad line: every box of the series stands over
// the main window and carries its icon.
void TestWindowCommands::boxesOfASeriesStandOverTheWindow()
{
    // Each of the three lines has a space before its comma, so Compute shows one bad-character box
    // per line: three in all.
    const BoxList shown = RunCompute(QStringLiteral("3"), QStringLiteral("1 ,\n2 ,\n3 ,"));
    QCOMPARE(shown.texts(), QStringList(3, BadCharacterBox));
    QVERIFY(shown.allAreErrorBoxes());
    QVERIFY(shown.allStandOver(Form2));
}

QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"

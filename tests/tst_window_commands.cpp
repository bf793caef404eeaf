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
#include "support/window_fixture.h"

class TestWindowCommands : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { OpenActiveForm2(); }
    void init() { ActivateForm2(); }

    void example1();
    void example1Numbered();
    void example2ThenCompute();
    void clear();
    void restoredWindowKeepsFields();
    void errorEscapingACommand();
    void boxesOfASeriesStandOverTheWindow();
};

void TestWindowCommands::example1()
{
    CleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    BoxRecorder recorder;
    QTest::keyClick(Form2, Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(EditorLines().first(), Example1Report);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(EditorLines().size(), 2 * 3 + 7 + 1);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("3"));
    QCOMPARE(Form2->Edit2->text(), QCoreApplication::applicationDirPath() + QStringLiteral("/przyklad.txt"));
    QCOMPARE(ReadFileBytes(ExampleResultPath()), QByteArray("    0.27    -0.04    -0.14 \r\n"
                                                            "    0.28    -0.27    -0.06 \r\n"
                                                            "    0.42    -0.01    -0.05 \r\n"));
}

void TestWindowCommands::example1Numbered()
{
    CleanExampleFiles();
    Form2->CheckBox1->setChecked(true);
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    Form2->CheckBox1->setChecked(false);
    QCOMPARE(EditorLines().first(), Example1Report);
    QVERIFY(!QFile::exists(ExampleResultPath()));
    QCOMPARE(ReadFileBytes(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number)).size(), 87);
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
}

void TestWindowCommands::example2ThenCompute()
{
    CleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    QTest::keyClick(Form2, Qt::Key_2, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), QStringLiteral(",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7,\n"));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
    QCOMPARE(Form2->Edit2->text(), ExampleResultPath());
    QVERIFY(!QFile::exists(ExampleResultPath()));

    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(ReadFileBytes(ExampleResultPath()).startsWith("   -0.02    -0.03    -0.11    -0.00 \r\n"));
    QCOMPARE(EditorLines().size(), 2 * 4 + 7 + 1);
    CleanExampleFiles();
}

void TestWindowCommands::clear()
{
    Form2->CheckBox1->setChecked(true);
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
    Form2->Edit1->setFocus();

    QTest::keyClick(Form2, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), QString());
    QCOMPARE(Form2->Edit1->text(), QString());
    QCOMPARE(Form2->Edit2->text(), DefaultResultPath());
    QVERIFY(Form2->CheckBox1->isChecked());
    QCOMPARE(ResultFileNo, number + 1);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
    Form2->CheckBox1->setChecked(false);
}

void TestWindowCommands::restoredWindowKeepsFields()
{
    Form2->Edit2->setText(QStringLiteral("/tmp/mine.txt"));
    Form2->showMinimized();
    QTest::qWait(20);
    Form2->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    Form2->hide();
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->Edit2->text(), QStringLiteral("/tmp/mine.txt"));
    Form2->Edit2->setText(DefaultResultPath());
}

void TestWindowCommands::errorEscapingACommand()
{
    BoxRecorder recorder;
    RunGuarded([] { throw std::runtime_error("Coś poszło nie tak"); });
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Coś poszło nie tak")});
    QVERIFY(recorder.allAreErrorBoxes());

    // The window goes on working.
    QTest::mouseClick(Form2->BitBtn4, Qt::LeftButton);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
}

// A command with one box per bad line: every box of the series, and the
// safety net's, stands over the main window and carries its icon.
void TestWindowCommands::boxesOfASeriesStandOverTheWindow()
{
    {
        BoxRecorder recorder;
        Form2->Edit1->setText(QStringLiteral("3"));
        Form2->Memo1->setPlainText(QStringLiteral("1 ,\n2 ,\n3 ,"));
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QCOMPARE(recorder.boxes.size(), 3);
        QVERIFY(recorder.allAreErrorBoxes());
        QVERIFY(recorder.allStandOver(Form2));
    }
    BoxRecorder safetyNet;
    RunGuarded([] { throw std::runtime_error("Coś poszło nie tak"); });
    QCOMPARE(safetyNet.boxes.size(), 1);
    QVERIFY(safetyNet.allStandOver(Form2));
}

QTEST_MAIN(TestWindowCommands)
#include "tst_window_commands.moc"

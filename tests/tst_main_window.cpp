// The window: start-up state, layout, tab order, accelerators, the examples,
// Clear, closing, and the safety net around the commands; the keyboard, the
// view and undo at the second try.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>

#include <stdexcept>

#include "app/form2.h"
#include "app/guarded_handler.h"
#include "matrix/workspace.h"
#include "platform/app_dir.h"
#include "platform/memo_lines.h"
#include "support/window_fixture.h"

namespace {

// Only the first line of Example 1's report is checked; the tests compare EditorLines().first()
// against this text.
const QString Example1Report = QStringLiteral("Macierz wprowadzona:");

// Searches Form2's children recursively by objectName and returns null when no child has that
// name; controls() verifies the pointer before using it.
QWidget *Control(const QString &name)
{
    return Form2->findChild<QWidget *>(name);
}

// Diagonally dominant rows of order n, without their final commas.
QString DominantRows(int n)
{
    // Diagonal entries are 10*n. Off-diagonal entries are (r+c)%7-3, which lies in -3..3, so each
    // diagonal entry outweighs the rest of its row (10n > 3(n-1)). For n = 2: row 1 is 20 and
    // (1+2)%7-3 = 0, row 2 is 0 and 20, so the result is "20,0\n0,20".
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
        QStringList row;
        for (int c = 1; c <= n; ++c)
            row << QString::number(r == c ? 10 * n : (r + c) % 7 - 3);
        rows << row.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('\n'));
}

// Ctrl+Z is sent straight to Memo1; the callers give the editor focus first.
void PressUndo()
{
    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier);
}

// What a command leaves to see: the caret at the end, and the end in view.
void VerifyEndInView(bool taller)
{
    QPlainTextEdit *memo = Form2->Memo1;
    // The caret must sit at the very end of the document.
    QVERIFY(memo->textCursor().atEnd());
    const QScrollBar *bar = memo->verticalScrollBar();
    // A scroll bar at its maximum means the bottom is shown. A maximum of zero means all the text
    // fits, which is what taller == false expects.
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(bar->maximum() > 0, taller);
    // The last line with text: the last row of the inverse, in a report.
    QTextBlock last = memo->document()->lastBlock();
    // Trailing empty blocks, such as the one after the last line break, are skipped; the loop
    // stops at the first block if every block is empty.
    while (last.text().isEmpty() && last.previous().isValid())
        last = last.previous();
    // Both the last line with text and the caret must lie inside the viewport, not just the scroll
    // value being right.
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(QTextCursor(last))));
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
}

} // namespace

// All slots share one Form2, and each test puts back the fields it changed. Qt Test runs slots in
// the order they are declared, so closeAccelerator, which hides the window, comes last.
class TestMainWindow : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void startUpState();
    void window();
    void controls_data();
    void controls();
    void captionsOverlapNothing();
    void editorSettings();
    void tabOrder();
    void focusAccelerators_data();
    void focusAccelerators();
    void checkBoxAccelerator();
    void computeAccelerator();
    void example1();
    void example1Numbered();
    void example2ThenCompute();
    void clear();
    void restoredWindowKeepsFields();
    void escapeAndEnterDoNothing();
    void errorEscapingACommand();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void endInView_data();
    void endInView();
    void undoBringsBackTheMatrix_data();
    void undoBringsBackTheMatrix();
    void undoAfterExampleOrClear();
    void boxesOfASeriesStandOverTheWindow();
    void editorDrawsAsShaped();
    void pictures_data();
    void pictures();
    void standInFonts_data();
    void standInFonts();
    void closeAccelerator(); // last: the window is closed afterwards

private:
    void cleanExampleFiles();
    // A temporary directory for the result files that computing tests write; QTemporaryDir deletes
    // it when the test object is destroyed.
    QTemporaryDir dir_;
};

void TestMainWindow::initTestCase()
{
    // OpenForm2's result is not checked; the wait for activation is what fails if the window does
    // not come up.
    OpenForm2();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

void TestMainWindow::init()
{
    // Before each test the window is activated again, and the test fails if it does not become
    // active.
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

// Removes the fixed example result file and the numbered file with number 0; tests that create
// files with other numbers remove those themselves.
void TestMainWindow::cleanExampleFiles()
{
    QFile::remove(ExampleResultPath());
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_0.txt"));
}

void TestMainWindow::startUpState()
{
    // At start-up Memo1 has focus and the only filled field is Edit2, which points to wynik.txt in
    // the executable's directory.
    QCOMPARE(QApplication::focusWidget(), Form2->Memo1);
    QCOMPARE(Form2->Memo1->toPlainText(), QString());
    QCOMPARE(Form2->Edit1->text(), QString());
    QCOMPARE(Form2->Edit2->text(), QCoreApplication::applicationDirPath() + QStringLiteral("/wynik.txt"));
    // File names are appended to ApplicationDir directly, as in cleanExampleFiles, so it has to
    // end with a slash.
    QVERIFY(ApplicationDir().endsWith(QLatin1Char('/')));
    QVERIFY(!Form2->CheckBox1->isChecked());
}

void TestMainWindow::window()
{
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Wyznaczanie macierzy odwrotnej"));
    // The minimum and maximum sizes equal the size, so the window cannot be resized; the maximize
    // hint is off, while minimize and close remain.
    QCOMPARE(Form2->size(), QSize(346, 358));
    QCOMPARE(Form2->minimumSize(), QSize(346, 358));
    QCOMPARE(Form2->maximumSize(), QSize(346, 358));
    QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form2->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(Form2->windowFlags() & Qt::WindowCloseButtonHint);
    // frameGeometry includes the window frame, so this is the position of the outer corner, not of
    // the client area.
    QCOMPARE(Form2->frameGeometry().topLeft(), QPoint(413, 174));
    QCOMPARE(Form2->windowIcon().pixmap(48, 48).size(), QSize(48, 48));
    QCOMPARE(Form2->backgroundRole(), QPalette::Button);
    QCOMPARE(Form2->font().pointSize(), 8);
}

void TestMainWindow::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    // Captions keep the & in front of the accelerator letter; QLabel::text and
    // QAbstractButton::text both return it as written.
    QTest::newRow("Label2") << "Label2" << QRect(0, 4, 212, 13) << "&Macierz: (między liczbami wstawiaj przecinki)";
    QTest::newRow("Memo1") << "Memo1" << QRect(0, 23, 345, 186) << "";
    QTest::newRow("Label3") << "Label3" << QRect(0, 214, 238, 13) << "&Stopien macierzy (macierz musi być kwadratowa):";
    QTest::newRow("Edit1") << "Edit1" << QRect(8, 233, 57, 21) << "";
    QTest::newRow("Label1") << "Label1" << QRect(3, 260, 136, 13) << "Ścieżka &do pliku wynikowego";
    QTest::newRow("Edit2") << "Edit2" << QRect(7, 279, 234, 21) << "";
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(24, 304, 169, 17) << "&Każdy wynik w osobnym pliku";
    QTest::newRow("Button1") << "Button1" << QRect(7, 327, 75, 25) << "&Licz";
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(104, 329, 75, 25) << "&Czyść";
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(256, 256, 83, 25) << "Przykład &1";
    QTest::newRow("BitBtn4") << "BitBtn4" << QRect(255, 288, 83, 25) << "Przykład &2";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(264, 328, 75, 25) << "&Zamknij";
}

void TestMainWindow::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    QWidget *control = Control(name);
    QVERIFY(control);
    // Labels and the check box may be wider than laid out, so only their position, their height
    // and a lower bound on their width are checked; every other control must match exactly.
    if (qobject_cast<QLabel *>(control) || qobject_cast<QCheckBox *>(control)) {
        // A stand-in font may need more width; the caption is never cut.
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->height(), geometry.height());
        QVERIFY(control->width() >= geometry.width());
        QVERIFY(control->width() >= control->sizeHint().width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), caption);
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QVERIFY(!push->autoDefault());
            QVERIFY(!push->isDefault());
            // Button1 is the only push button without an icon.
            QCOMPARE(push->icon().isNull(), name == "Button1");
        }
    }
}

// Widened captions must not run into a neighbour or out of the window.
void TestMainWindow::captionsOverlapNothing()
{
    // FindDirectChildrenOnly limits the check to the window's own controls and leaves out inner
    // widgets such as the editor's scroll bars.
    const QList<QWidget *> controls = Form2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *a : controls) {
        QVERIFY2(Form2->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : controls) {
            // Only labels and the check box are tested against every other control, so two buttons
            // are never compared with each other.
            if (a != b && (qobject_cast<QLabel *>(a) || qobject_cast<QCheckBox *>(a)))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

void TestMainWindow::editorSettings()
{
    QPlainTextEdit *memo = Form2->Memo1;
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // tabChangesFocus lets Tab leave the editor, which tabOrder relies on.
    QVERIFY(memo->tabChangesFocus());
    QVERIFY(QFontInfo(memo->font()).fixedPitch()); // a monospace stands in for it
    QCOMPARE(Form2->Label2->buddy(), memo);
    QCOMPARE(Form2->Label3->buddy(), Form2->Edit1);
    QCOMPARE(Form2->Label1->buddy(), Form2->Edit2);

    // Enter starts a new line in the editor.
    memo->setFocus();
    memo->setPlainText(QStringLiteral("1,2,"));
    memo->moveCursor(QTextCursor::End);
    // Return, Shift+Return and Shift+keypad Enter must each start a new block. Three typed lines
    // plus the empty block after the last break make the four blocks counted below.
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "3,4,");
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, "5,6,");
    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(memo->toPlainText(), QStringLiteral("1,2,\n3,4,\n5,6,\n"));
    QCOMPARE(memo->document()->blockCount(), 4); // real lines, not separators
}

void TestMainWindow::tabOrder()
{
    Form2->Memo1->setFocus();
    // The cycle starts and ends on Memo1; each Tab is sent to the widget that currently holds
    // focus.
    const QList<QWidget *> order{Form2->Edit1,   Form2->Button1,   Form2->Edit2,   Form2->BitBtn1, Form2->BitBtn2,
                                 Form2->CheckBox1, Form2->BitBtn3, Form2->BitBtn4, Form2->Memo1};
    for (QWidget *next : order) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestMainWindow::focusAccelerators_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Alt+M") << int(Qt::Key_M) << "Memo1";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "Edit1";
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "Edit2";
}

void TestMainWindow::focusAccelerators()
{
    QFETCH(int, key);
    QFETCH(QString, focused);

    // BitBtn4 is a starting point that no row names, so the focus can only have moved because of
    // the accelerator.
    Form2->BitBtn4->setFocus();
    QTest::keyClick(Form2, Qt::Key(key), Qt::AltModifier);
    QTRY_COMPARE(QApplication::focusWidget(), Control(focused));
}

void TestMainWindow::checkBoxAccelerator()
{
    Form2->Memo1->setFocus();
    const bool before = Form2->CheckBox1->isChecked();
    // The expected state is derived from the state read first, and a second Alt+K must undo the
    // toggle.
    QTest::keyClick(Form2, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(Form2->CheckBox1->isChecked(), !before);
    QCOMPARE(QApplication::focusWidget(), Form2->CheckBox1);
    QTest::keyClick(Form2, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(Form2->CheckBox1->isChecked(), before);
}

void TestMainWindow::computeAccelerator()
{
    Form2->Edit1->setText(QStringLiteral("x"));
    BoxRecorder recorder;
    QTest::keyClick(Form2, Qt::Key_L, Qt::AltModifier);
    // With "x" as the order, Alt+L must give exactly this one error box.
    QTRY_COMPARE(recorder.texts(), QStringList{QStringLiteral("Źle podany stopień macierzy !!!")});
    QVERIFY(recorder.allAreErrorBoxes());
}

void TestMainWindow::example1()
{
    cleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    BoxRecorder recorder;
    // Alt+1 runs Przykład 1, whose report replaces the text typed earlier; Edit1 and Edit2 are set
    // to the example's order and file.
    QTest::keyClick(Form2, Qt::Key_1, Qt::AltModifier);
    QTRY_COMPARE(EditorLines().first(), Example1Report);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(EditorLines().size(), 2 * 3 + 7 + 1);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("3"));
    QCOMPARE(Form2->Edit2->text(), QCoreApplication::applicationDirPath() + QStringLiteral("/przyklad.txt"));
    // The result file is compared byte for byte: fixed-width columns, a trailing space and CRLF
    // line ends.
    QCOMPARE(ReadFileBytes(ExampleResultPath()), QByteArray("    0.27    -0.04    -0.14 \r\n"
                                                       "    0.28    -0.27    -0.06 \r\n"
                                                       "    0.42    -0.01    -0.05 \r\n"));
}

void TestMainWindow::example1Numbered()
{
    cleanExampleFiles();
    Form2->CheckBox1->setChecked(true);
    // The numbered file's name uses the value of ResultFileNo read just before the click.
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    // The check box is cleared straight after the click so that later tests see it unticked again.
    Form2->CheckBox1->setChecked(false);
    QCOMPARE(EditorLines().first(), Example1Report);
    // With the box ticked, nothing is written at ExampleResultPath.
    QVERIFY(!QFile::exists(ExampleResultPath()));
    QCOMPARE(ReadFileBytes(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number)).size(), 87);
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
}

void TestMainWindow::example2ThenCompute()
{
    cleanExampleFiles();
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    QTest::keyClick(Form2, Qt::Key_2, Qt::AltModifier);
    // Alt+2 only fills the editor and the two fields; no result file exists until Licz is clicked
    // below.
    QTRY_COMPARE(Form2->Memo1->toPlainText(), QStringLiteral(",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7,\n"));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
    QCOMPARE(Form2->Edit2->text(), ExampleResultPath());
    QVERIFY(!QFile::exists(ExampleResultPath()));

    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
    // Only the first line of the written file is compared.
    QVERIFY(ReadFileBytes(ExampleResultPath()).startsWith("   -0.02    -0.03    -0.11    -0.00 \r\n"));
    QCOMPARE(EditorLines().size(), 2 * 4 + 7 + 1);
    cleanExampleFiles();
}

void TestMainWindow::clear()
{
    Form2->CheckBox1->setChecked(true);
    const int number = ResultFileNo;
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    // Removes the numbered file that the example click wrote.
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_%1.txt").arg(number));
    Form2->Edit1->setFocus();

    // Clear empties the editor and Edit1 and resets Edit2, but leaves the check box ticked and
    // focus on Edit1.
    QTest::keyClick(Form2, Qt::Key_C, Qt::AltModifier);
    QTRY_COMPARE(Form2->Memo1->toPlainText(), QString());
    QCOMPARE(Form2->Edit1->text(), QString());
    QCOMPARE(Form2->Edit2->text(), DefaultResultPath());
    QVERIFY(Form2->CheckBox1->isChecked());
    // After the example and Clear together, ResultFileNo is one above the value read before the
    // example.
    QCOMPARE(ResultFileNo, number + 1);
    QCOMPARE(QApplication::focusWidget(), Form2->Edit1);
    Form2->CheckBox1->setChecked(false);
}

void TestMainWindow::restoredWindowKeepsFields()
{
    Form2->Edit2->setText(QStringLiteral("/tmp/mine.txt"));
    // Minimizing, restoring, hiding and showing must not reset Edit2; the 20 ms wait gives the
    // minimize a moment before the restore.
    Form2->showMinimized();
    QTest::qWait(20);
    Form2->showNormal();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    Form2->hide();
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
    QCOMPARE(Form2->Edit2->text(), QStringLiteral("/tmp/mine.txt"));
    // Puts the default path back for the tests that follow.
    Form2->Edit2->setText(DefaultResultPath());
}

void TestMainWindow::escapeAndEnterDoNothing()
{
    Form2->Edit1->setText(QStringLiteral("x"));
    Form2->Memo1->setPlainText(QStringLiteral("1,"));
    BoxRecorder recorder;
    // The static_casts give the braced list the single type QWidget *, so the range-for can deduce
    // it.
    for (QWidget *field : {static_cast<QWidget *>(Form2->Edit1), static_cast<QWidget *>(Form2->Edit2),
                           static_cast<QWidget *>(Form2->CheckBox1)}) {
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(field, Qt::Key_Escape);
    }
    // No change is expected, so a fixed wait, not QTRY, lets anything queued by the keys run
    // before the checks.
    QTest::qWait(200);
    QCOMPARE(recorder.texts(), QStringList());
    QVERIFY(Form2->isVisible());
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("1,"));
    QVERIFY(!Form2->CheckBox1->isChecked());

    // Space still toggles the focused check box.
    QTest::keyClick(Form2->CheckBox1, Qt::Key_Space);
    QVERIFY(Form2->CheckBox1->isChecked());
    QTest::keyClick(Form2->CheckBox1, Qt::Key_Space);
    QVERIFY(!Form2->CheckBox1->isChecked());
}

void TestMainWindow::errorEscapingACommand()
{
    BoxRecorder recorder;
    // The test expects the exception's message as the only box, and that box must be an error box.
    RunGuarded([] { throw std::runtime_error("Coś poszło nie tak"); });
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Coś poszło nie tak")});
    QVERIFY(recorder.allAreErrorBoxes());

    // The window goes on working.
    QTest::mouseClick(Form2->BitBtn4, Qt::LeftButton);
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
}

void TestMainWindow::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("boxes");

    // Four button rows per key give eight rows, with names such as "Licz, Return".
    const QList<std::pair<const char *, int>> keys{{"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
    for (const auto &[keyName, key] : keys) {
        const auto row = [&](const char *caption) -> QTestData & { return QTest::addRow("%s, %s", caption, keyName); };
        row("Licz") << "Button1" << key << "typed by the user"
                    << QStringList{QStringLiteral("Źle podany stopień macierzy !!!")};
        row("Czyść") << "BitBtn3" << key << "" << QStringList();
        row("Przykład 1") << "BitBtn2" << key << Example1Report << QStringList();
        row("Przykład 2") << "BitBtn4" << key << ",,-3,-2," << QStringList();
    }
}

// Enter presses the focused button at once, as it does in the original
// toolkit; Zamknij is tried in close_ends_loop.
void TestMainWindow::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, boxes);

    cleanExampleFiles();
    Form2->Edit1->setText(QStringLiteral("x"));
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    auto *pushButton = qobject_cast<QPushButton *>(Control(button));
    pushButton->setFocus();
    BoxRecorder recorder;
    // Keypad Enter carries KeypadModifier as a real keyboard sends it; Return is sent with no
    // modifier.
    QTest::keyClick(pushButton, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(recorder.texts(), boxes);
    QCOMPARE(EditorLines().first(), firstLine);
    // The pressed button must not become the default, so Enter acts on focus, not through a
    // default button.
    QVERIFY(!pushButton->isDefault());
    cleanExampleFiles();
}

void TestMainWindow::endInView_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows"); // empty: Example 1 or 2, by the order
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("taller"); // than the editor

    // Example 1's report is taller than the editor and Example 2's four rows are not. The order-50
    // row computes DominantRows(50) and has no last line to compare.
    QTest::newRow("Example 1: its report") << "1" << "" << "      0,422     -0,012     -0,048" << true;
    QTest::newRow("Example 2: its rows") << "2" << "" << "5,6,-8,7," << false;
    QTest::newRow("order-50 report") << "50" << DominantRows(50) << "" << true;
    QTest::newRow("singular line") << "2" << "1,2\n2,4" << "Macierz osobliwa !!!" << false;
}

void TestMainWindow::endInView()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, lastLine);
    QFETCH(bool, taller);

    cleanExampleFiles();
    // Scrolling to the top first means a passing check shows that the command itself scrolled
    // down.
    Form2->Memo1->verticalScrollBar()->setValue(0);
    if (rows.isEmpty()) {
        QTest::mouseClick(order == "1" ? Form2->BitBtn2 : Form2->BitBtn4, Qt::LeftButton);
    } else {
        // Computed results are written into dir_; Edit2 is set back to the default path at the
        // end.
        Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
        // Computing must raise no box.
        QCOMPARE(TextsOf(RunCompute(order, rows)), QStringList());
    }
    // processEvents lets pending layout and scrolling run before the view is measured.
    QApplication::processEvents();
    const QStringList lines = EditorLines();
    QCOMPARE(lines.last(), QString()); // the caret's line, after the last line break
    // The expected numbers use a decimal comma, so the last text line is compared only when the
    // system locale's decimal point is a comma.
    if (!lastLine.isEmpty() && QLocale::system().decimalPoint() == QStringLiteral(","))
        QCOMPARE(lines.at(lines.size() - 2), lastLine);
    VerifyEndInView(taller);
    cleanExampleFiles();
    Form2->Edit2->setText(DefaultResultPath());
}

void TestMainWindow::undoBringsBackTheMatrix_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // with the commas that the command added
    QTest::addColumn<QString>("result");

    // read is the typed text with a comma added at the end of each line. An empty result marks the
    // row-length row, where the command stops on a box and the editor keeps the read text.
    QTest::newRow("report") << "3" << "-1,0,3\n1,-4,2\n-9,1,5" << "-1,0,3,\n1,-4,2,\n-9,1,5,"
                            << "Macierz wprowadzona:";
    QTest::newRow("singular line") << "2" << "1,2\n2,4,\n" << "1,2,\n2,4,\n" << "Macierz osobliwa !!!";
    QTest::newRow("row-length box") << "2" << "1,2,3\n4" << "1,2,3,\n4," << "";
}

// One Undo brings back the matrix as read, a second one as typed; Redo, by
// either of its keys, goes forward again.
void TestMainWindow::undoBringsBackTheMatrix()
{
    QFETCH(QString, order);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(QString, result);

    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    RunCompute(order, typed);
    const QString after = Form2->Memo1->toPlainText();
    // With no result line, the editor must hold the read text; otherwise its first line must be
    // the result.
    if (result.isEmpty())
        QCOMPARE(after, read);
    else
        QCOMPARE(EditorLines().first(), result);

    Form2->Memo1->setFocus();
    // Only a command that wrote a result needs an extra Undo to get back to the read text.
    if (!result.isEmpty()) {
        PressUndo();
        QCOMPARE(Form2->Memo1->toPlainText(), read);
    }
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), typed);
    PressUndo(); // nothing more: the typed text was set at once
    QCOMPARE(Form2->Memo1->toPlainText(), typed);

    // Ctrl+Shift+Z and Ctrl+Y each redo one step: first to the read text, then to the text after
    // the command. For the row-length row these two texts are the same.
    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), read);
    QTest::keyClick(Form2->Memo1, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), after);
    Form2->Edit2->setText(DefaultResultPath());
}

void TestMainWindow::undoAfterExampleOrClear()
{
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    QTest::mouseClick(Form2->BitBtn4, Qt::LeftButton);
    Form2->Memo1->setFocus();
    // One Undo after Przykład 2 brings back the text set before it.
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("typed by the user"));

    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton);
    QCOMPARE(Form2->Memo1->toPlainText(), QString());
    // Clear is undone in one step as well, back to the text that the earlier Undo restored.
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("typed by the user"));
}

// A command with one box per bad line: every box of the series, and the
// safety net's, stands over the main window and carries its icon.
void TestMainWindow::boxesOfASeriesStandOverTheWindow()
{
    {
        // The inner block destroys the first recorder before the second one is created.
        BoxRecorder recorder;
        Form2->Edit1->setText(QStringLiteral("3"));
        // Order 3, with a space before each of the three commas; the test expects one box per
        // line, three in all.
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

// The editor skips text shaping, which lays out long report lines in half the
// time; with the monospace stand-in (no kerning, no ligatures) the picture
// must be the one that shaping gives.
void TestMainWindow::editorDrawsAsShaped()
{
    QPlainTextEdit *memo = Form2->Memo1;
    // The editor's font must ask for no text shaping.
    QVERIFY(memo->font().styleStrategy() & QFont::PreferNoShaping);
    cleanExampleFiles();
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    // Adds a line with non-ASCII letters, a negative decimal and an exponent, so the picture
    // covers more than the report's digits.
    MemoAppendLine(memo, QStringLiteral("Macierz osobliwa !!! Źle podane dane, -0,018 1E20"));
    Form2->Edit1->setFocus(); // no caret in either picture
    const QImage unshaped = memo->grab().toImage();

    const QFont font = memo->font();
    QFont shaped = font;
    // The same editor is grabbed again with default shaping, then the original font is restored;
    // QImage == requires the two pictures to be identical pixel for pixel.
    shaped.setStyleStrategy(QFont::PreferDefault);
    memo->setFont(shaped);
    const QImage withShaping = memo->grab().toImage();
    memo->setFont(font);
    QVERIFY(unshaped == withShaping);
    cleanExampleFiles();
}

// The pictures as Qt's theme look-up and the style give them, in every mode
// a button draws.
void TestMainWindow::pictures_data()
{
    QTest::addColumn<QString>("control"); // empty for the window's own icon
    QTest::addColumn<QIcon>("expected");

    const QStyle *style = Form2->style();
    // Each expected icon is a theme name with a style icon as fallback; both Przykład buttons
    // expect the same one.
    const QIcon help = QIcon::fromTheme("help-contents", style->standardIcon(QStyle::SP_MessageBoxQuestion));
    QTest::newRow("window") << "" << QIcon(":/icons/macierz-odwrotna.png");
    QTest::newRow("Zamknij") << "BitBtn1"
                             << QIcon::fromTheme("application-exit", style->standardIcon(QStyle::SP_DialogCloseButton));
    QTest::newRow("Przykład 1") << "BitBtn2" << help;
    QTest::newRow("Przykład 2") << "BitBtn4" << help;
    QTest::newRow("Czyść") << "BitBtn3"
                           << QIcon::fromTheme("view-refresh", style->standardIcon(QStyle::SP_BrowserReload));
}

void TestMainWindow::pictures()
{
    QFETCH(QString, control);
    QFETCH(QIcon, expected);

    QIcon actual = Form2->windowIcon();
    // The window icon is compared at 48x48; buttons are compared at their own iconSize.
    QSize size(48, 48);
    if (!control.isEmpty()) {
        auto *button = qobject_cast<QPushButton *>(Control(control));
        QVERIFY(button);
        actual = button->icon();
        size = button->iconSize();
    }
    QVERIFY(!expected.isNull());
    // The available sizes must match, and so must the pixmaps rendered in the Normal, Disabled and
    // Active modes.
    QCOMPARE(actual.availableSizes(), expected.availableSizes());
    for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active})
        QCOMPARE(actual.pixmap(size, mode).toImage(), expected.pixmap(size, mode).toImage());
}

// The window is drawn in the font that substituting for the layout's
// families gives.
void TestMainWindow::standInFonts_data()
{
    QTest::addColumn<QString>("control"); // empty for the window
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("standIns");

    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    QTest::newRow("window") << "" << "Tahoma" << sans;
    QTest::newRow("caption") << "Label2" << "Tahoma" << sans;
    QTest::newRow("button") << "BitBtn1" << "Tahoma" << sans;
    QTest::newRow("editor") << "Memo1" << "Courier New" << QStringList{"Liberation Mono", "DejaVu Sans Mono"};
}

void TestMainWindow::standInFonts()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(QStringList, standIns);

    // The substitutions are installed so that the expected QFontInfo resolves the same way as the
    // widget's font, and they are removed at the end so later rows do not inherit them.
    QFont::insertSubstitutions(family, standIns);
    const QFont substituted(family, 8);
    const QFontInfo expected(substituted);
    const QFontInfo actual((control.isEmpty() ? static_cast<QWidget *>(Form2) : Control(control))->font());
    QCOMPARE(actual.family(), expected.family());
    QCOMPARE(actual.styleName(), expected.styleName());
    // The point size must be 8, whichever family is found.
    QCOMPARE(actual.pointSize(), 8);
    QCOMPARE(actual.fixedPitch(), expected.fixedPitch());
    QFont::removeSubstitutions(family);
}

void TestMainWindow::closeAccelerator()
{
    BoxRecorder recorder;
    QTest::keyClick(Form2, Qt::Key_Z, Qt::AltModifier);
    // QTRY_VERIFY waits until the window is hidden; no box may appear along the way.
    QTRY_VERIFY(!Form2->isVisible());
    QCOMPARE(recorder.texts(), QStringList());
}

// QTEST_MAIN creates the QApplication that widgets need and runs the slots in declaration order,
// so this test ends with closeAccelerator.
QTEST_MAIN(TestMainWindow)
#include "tst_main_window.moc"

// The matrix editor: its settings, the end of what a command wrote kept in
// view, Undo and Redo around the commands, and how it draws.
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include "app/form2.h"
#include "platform/app_dir.h"
#include "platform/memo_lines.h"
#include "support/window_fixture.h"

namespace {

// Diagonally dominant rows of order n, without their final commas.
QString DominantRows(int n)
{
    QStringList rows;
    for (int r = 1; r <= n; ++r) {
        QStringList row;
        for (int c = 1; c <= n; ++c)
            row << QString::number(r == c ? 10 * n : (r + c) % 7 - 3);
        rows << row.join(QLatin1Char(','));
    }
    return rows.join(QLatin1Char('\n'));
}

void PressUndo()
{
    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier);
}

// What a command leaves to see: the caret at the end, and the end in view.
void VerifyEndInView(bool taller)
{
    QPlainTextEdit *memo = Form2->Memo1;
    QVERIFY(memo->textCursor().atEnd());
    const QScrollBar *bar = memo->verticalScrollBar();
    QCOMPARE(bar->value(), bar->maximum());
    QCOMPARE(bar->maximum() > 0, taller);
    // The last line with text: the last row of the inverse, in a report.
    QTextBlock last = memo->document()->lastBlock();
    while (last.text().isEmpty() && last.previous().isValid())
        last = last.previous();
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(QTextCursor(last))));
    QVERIFY(memo->viewport()->rect().contains(memo->cursorRect()));
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void editorSettings();
    void endInView_data();
    void endInView();
    void undoBringsBackTheMatrix_data();
    void undoBringsBackTheMatrix();
    void undoAfterExampleOrClear();
    void undoReachesBackOneCommand();
    void startingAfreshKeepsCaretAndView();
    void editorDrawsAsShaped();

private:
    QTemporaryDir dir_;
};

void TestEditor::editorSettings()
{
    QPlainTextEdit *memo = Form2->Memo1;
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QVERIFY(memo->tabChangesFocus());
    QVERIFY(QFontInfo(memo->font()).fixedPitch()); // a monospace stands in for it
    QCOMPARE(Form2->Label2->buddy(), memo);
    QCOMPARE(Form2->Label3->buddy(), Form2->Edit1);
    QCOMPARE(Form2->Label1->buddy(), Form2->Edit2);

    // Enter starts a new line in the editor.
    memo->setFocus();
    memo->setPlainText(QStringLiteral("1,2,"));
    memo->moveCursor(QTextCursor::End);
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "3,4,");
    QTest::keyClick(memo, Qt::Key_Return, Qt::ShiftModifier);
    QTest::keyClicks(memo, "5,6,");
    QTest::keyClick(memo, Qt::Key_Enter, Qt::KeypadModifier | Qt::ShiftModifier);
    QCOMPARE(memo->toPlainText(), QStringLiteral("1,2,\n3,4,\n5,6,\n"));
    QCOMPARE(memo->document()->blockCount(), 4); // real lines, not separators
}

void TestEditor::endInView_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows"); // empty: Example 1 or 2, by the order
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("taller"); // than the editor

    // clang-format off
    QTest::newRow("Example 1: its report") << "1" << "" << "      0,422     -0,012     -0,048" << true;
    QTest::newRow("Example 2: its rows") << "2" << "" << "5,6,-8,7," << false;
    QTest::newRow("order-50 report") << "50" << DominantRows(50) << "" << true;
    QTest::newRow("singular line") << "2" << "1,2\n2,4" << "Macierz osobliwa !!!" << false;
    // clang-format on
}

void TestEditor::endInView()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, lastLine);
    QFETCH(bool, taller);

    CleanExampleFiles();
    Form2->Memo1->verticalScrollBar()->setValue(0);
    if (rows.isEmpty()) {
        QTest::mouseClick(order == "1" ? Form2->BitBtn2 : Form2->BitBtn4, Qt::LeftButton);
    } else {
        Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
        QCOMPARE(RunCompute(order, rows).texts(), QStringList());
    }
    QApplication::processEvents();
    const QStringList lines = EditorLines();
    QCOMPARE(lines.last(), QString()); // the caret's line, after the last line break
    if (!lastLine.isEmpty() && QLocale::system().decimalPoint() == QStringLiteral(","))
        QCOMPARE(lines.at(lines.size() - 2), lastLine);
    VerifyEndInView(taller);
    CleanExampleFiles();
    Form2->Edit2->setText(DefaultResultPath());
}

void TestEditor::undoBringsBackTheMatrix_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("read"); // with the commas that the command added
    QTest::addColumn<QString>("result");

    // clang-format off
    QTest::newRow("report") << "3" << "-1,0,3\n1,-4,2\n-9,1,5" << "-1,0,3,\n1,-4,2,\n-9,1,5,"
                            << "Macierz wprowadzona:";
    QTest::newRow("singular line") << "2" << "1,2\n2,4,\n" << "1,2,\n2,4,\n" << "Macierz osobliwa !!!";
    QTest::newRow("row-length box") << "2" << "1,2,3\n4" << "1,2,3,\n4," << "";
    // clang-format on
}

// One Undo brings back the matrix as read, a second one as typed; Redo, by
// either of its keys, goes forward again.
void TestEditor::undoBringsBackTheMatrix()
{
    QFETCH(QString, order);
    QFETCH(QString, typed);
    QFETCH(QString, read);
    QFETCH(QString, result);

    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    RunCompute(order, typed);
    const QString after = Form2->Memo1->toPlainText();
    if (result.isEmpty())
        QCOMPARE(after, read);
    else
        QCOMPARE(EditorLines().first(), result);

    Form2->Memo1->setFocus();
    if (!result.isEmpty()) {
        PressUndo();
        QCOMPARE(Form2->Memo1->toPlainText(), read);
    }
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), typed);
    PressUndo(); // nothing more: the typed text was set at once
    QCOMPARE(Form2->Memo1->toPlainText(), typed);

    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), read);
    QTest::keyClick(Form2->Memo1, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), after);
    Form2->Edit2->setText(DefaultResultPath());
}

void TestEditor::undoAfterExampleOrClear()
{
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    QTest::mouseClick(Form2->BitBtn4, Qt::LeftButton);
    Form2->Memo1->setFocus();
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("typed by the user"));

    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton);
    QCOMPARE(Form2->Memo1->toPlainText(), QString());
    PressUndo();
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("typed by the user"));
}

// Every command starts the history afresh, so that a long sitting holds no
// more than the last command's steps: Undo stops at the text that the last
// command found, even when the user pasted it over an earlier report.
void TestEditor::undoReachesBackOneCommand()
{
    QPlainTextEdit *memo = Form2->Memo1;
    Form2->Edit1->setText(QStringLiteral("2"));
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    memo->setPlainText(QStringLiteral("1,0\n0,1"));
    for (const QString &typed : {QStringLiteral("4,0\n0,2"), QStringLiteral("5,0\n0,5")}) {
        // As the editor's Paste puts it in: the history records it.
        QTextCursor cursor(memo->document());
        cursor.select(QTextCursor::Document);
        cursor.insertText(typed);
        BoxRecorder recorder;
        QTest::mouseClick(Form2->Button1, Qt::LeftButton);
        QCOMPARE(recorder.texts(), QStringList());
    }
    QCOMPARE(EditorLines().first(), QStringLiteral("Macierz wprowadzona:"));
    memo->setFocus();
    PressUndo();
    QCOMPARE(memo->toPlainText(), QStringLiteral("5,0,\n0,5,"));
    PressUndo();
    QCOMPARE(memo->toPlainText(), QStringLiteral("5,0\n0,5"));
    PressUndo();
    QCOMPARE(memo->toPlainText(), QStringLiteral("5,0\n0,5"));
    Form2->Edit2->setText(DefaultResultPath());
}

// A command that changes nothing still starts the history afresh; the user's
// caret, selection and view stay where they were.
void TestEditor::startingAfreshKeepsCaretAndView()
{
    QPlainTextEdit *memo = Form2->Memo1;
    memo->setPlainText(DominantRows(50));
    memo->setFocus();
    QTextCursor caret(memo->document()->findBlockByNumber(30));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    caret.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    memo->setTextCursor(caret);
    const int anchor = caret.anchor();
    const int position = caret.position();
    memo->verticalScrollBar()->setValue(20);
    memo->horizontalScrollBar()->setValue(40);
    Form2->Edit1->setText(QStringLiteral("x"));

    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Źle podany stopień macierzy !!!")});
    QCOMPARE(memo->toPlainText(), DominantRows(50));
    QCOMPARE(memo->textCursor().anchor(), anchor);
    QCOMPARE(memo->textCursor().position(), position);
    QCOMPARE(memo->verticalScrollBar()->value(), 20);
    QCOMPARE(memo->horizontalScrollBar()->value(), 40);
    QVERIFY(!memo->document()->isUndoAvailable());
}

// The editor skips text shaping, which lays out long report lines in half the
// time; with the monospace stand-in (no kerning, no ligatures) the picture
// must be the one that shaping gives.
void TestEditor::editorDrawsAsShaped()
{
    QPlainTextEdit *memo = Form2->Memo1;
    QVERIFY(memo->font().styleStrategy() & QFont::PreferNoShaping);
    CleanExampleFiles();
    QTest::mouseClick(Form2->BitBtn2, Qt::LeftButton);
    MemoAppendLine(memo, QStringLiteral("Macierz osobliwa !!! Źle podane dane, -0,018 1E20"));
    Form2->Edit1->setFocus(); // no caret in either picture
    const QImage unshaped = memo->grab().toImage();

    const QFont font = memo->font();
    QFont shaped = font;
    shaped.setStyleStrategy(QFont::PreferDefault);
    memo->setFont(shaped);
    const QImage withShaping = memo->grab().toImage();
    memo->setFont(font);
    QVERIFY(unshaped == withShaping);
    CleanExampleFiles();
}

QTEST_MAIN(TestEditor)
#include "tst_editor.moc"

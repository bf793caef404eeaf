// The matrix editor: its settings, the end of what a command wrote kept in
// view, Undo and Redo around the commands, and how it draws.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

#include <functional>

#include "app/form2.h"
#include "platform/app_dir.h"
#include "platform/matrix_editor.h"
#include "platform/memo_lines.h"
#include "support/expected_texts.h"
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

// What a command leaves to see: the caret at the end, and the end in view;
// the view taller than the editor or not.
bool EndInView(bool taller)
{
    QPlainTextEdit *memo = Form2->Memo1;
    const QScrollBar *bar = memo->verticalScrollBar();
    // The last line with text: the last row of the inverse, in a report.
    QTextBlock last = memo->document()->lastBlock();
    while (last.text().isEmpty() && last.previous().isValid())
        last = last.previous();
    const QRect view = memo->viewport()->rect();
    return memo->textCursor().atEnd() && bar->value() == bar->maximum() && (bar->maximum() > 0) == taller
           && view.contains(memo->cursorRect(QTextCursor(last))) && view.contains(memo->cursorRect());
}

// Whether the editor draws its placeholder text: its picture differs from
// the one without it. The caret, which blinks, is elsewhere meanwhile.
bool ShowsPlaceholder()
{
    MatrixEditor *memo = Form2->Memo1;
    Form2->Edit1->setFocus();
    const QString placeholder = memo->placeholderText();
    const QImage with = memo->viewport()->grab().toImage();
    memo->setPlaceholderText(QString());
    const QImage without = memo->viewport()->grab().toImage();
    memo->setPlaceholderText(placeholder);
    return with != without;
}

} // namespace

class TestEditor : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(OpenActiveForm2());
        // The path that the first show sets is no step to undo.
        QVERIFY(!Form2->Edit2->isUndoAvailable());
    }
    void init() { QVERIFY(ActivateForm2()); }

    void editorSettings();
    void placeholderIsNoText();
    void endInView_data();
    void endInView();
    void undoAfterCommands_data();
    void undoAfterCommands();
    void redoAfterReport();
    void startingAfreshKeepsTextCaretAndView();
    void pasteMapsCharacters_data();
    void pasteMapsCharacters();
    void computeAfterPaste_data();
    void computeAfterPaste();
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

// While the editor is empty it says where the menu's items are. That
// is no text: the line count, the reader and assistive technology find the
// editor empty.
void TestEditor::placeholderIsNoText()
{
    MatrixEditor *memo = Form2->Memo1;
    QCOMPARE(memo->placeholderText(), QStringLiteral("Prawy przycisk myszy (lub Shift+F10): macierz odwrotna w "
                                                     "ułamkach zwykłych, kroki eliminacji, działania na wierszach, "
                                                     "nowa macierz do ćwiczeń, arkusz ćwiczeń."));
    memo->clear();
    QVERIFY(ShowsPlaceholder());
    QCOMPARE(memo->toPlainText(), QString());
    QCOMPARE(MemoLineCount(memo), 0);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(memo);
    QCOMPARE(accessible->text(QAccessible::Value), QString());
    QCOMPARE(accessible->textInterface()->characterCount(), 0);
    QCOMPARE(RunCompute(QStringLiteral("1"), QString()).texts(), QStringList{MismatchBox(QStringLiteral("1"))});
    QCOMPARE(memo->toPlainText(), QString());

    memo->setPlainText(QStringLiteral("1,"));
    QVERIFY(!ShowsPlaceholder());
    memo->clear();
    QVERIFY(ShowsPlaceholder());
}

void TestEditor::endInView_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows"); // empty: Example 1 or 2, by the order
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("taller"); // than the editor

    // clang-format off
    QTest::newRow("Example 1: its report") << "1" << "" << "      0.422     -0.012     -0.048" << true;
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
    if (!lastLine.isEmpty())
        QCOMPARE(lines.at(lines.size() - 2), lastLine);
    QVERIFY(EndInView(taller));
    CleanExampleFiles();
    Form2->Edit2->setText(DefaultResultPath());
}

namespace {

// The user's input before a command, with a history of its own: `earlier`
// pasted into the empty editor, then `typed` pasted over all of it (an empty
// `typed` deletes it); the order typed into its empty field; the path set.
void EnterAsTheUser(const QString &earlier, const QString &typed, const QString &order, const QString &path)
{
    MatrixEditor *memo = Form2->Memo1;
    memo->setPlainText(QString());
    memo->setFocus();
    QApplication::clipboard()->setText(earlier);
    QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(memo, Qt::Key_A, Qt::ControlModifier);
    if (typed.isEmpty()) {
        QTest::keyClick(memo, Qt::Key_Delete);
    } else {
        QApplication::clipboard()->setText(typed);
        QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
    }
    Form2->Edit1->setText(QString());
    Form2->Edit1->setFocus();
    QTest::keyClicks(Form2->Edit1, order);
    Form2->Edit2->setText(path);
}

// What Ctrl+Z, and Ctrl+Z again, give in a control.
QStringList TwoUndos(QWidget *control, const std::function<QString()> &text)
{
    control->setFocus();
    QStringList seen;
    for (int i = 0; i < 2; ++i) {
        QTest::keyClick(control, Qt::Key_Z, Qt::ControlModifier);
        seen << text();
    }
    return seen;
}

} // namespace

void TestEditor::undoAfterCommands_data()
{
    QTest::addColumn<QStringList>("buttons"); // pressed in turn
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QStringList>("memoUndos");
    QTest::addColumn<QStringList>("orderUndos");
    QTest::addColumn<QStringList>("pathUndos"); // "typed", "example" or "default" path

    const QString earlier = QStringLiteral("7,7,");
    const QString example1Typed = QStringLiteral("-1,0,3\n1,-4,2\n-9,1,5");
    const QString example1Read = QStringLiteral("-1,0,3,\n1,-4,2,\n-9,1,5,");
    const QString example1Rows = example1Read + QLatin1Char('\n');
    const QString mismatch3 = QStringLiteral("Źle podane elementy do macierz !!!\rStopień macierzy wynosi '3' więc "
                                             "podaj tyle wierszy i po tyle elemetnów w każdym wierszu !!!");
    const QStringList keptPath{"typed", "typed"};
    QString rows51;
    for (int i = 0; i < 51; ++i)
        rows51 += QStringLiteral("1,\n");
    const QStringList none;

    // A command that stops at a check changes nothing and takes nothing.
    // clang-format off
    QTest::newRow("bad order") << QStringList{"Licz"} << "x" << "1,2," << QStringList{"Źle podany stopień macierzy !!!"}
        << QStringList{earlier, ""} << QStringList{"", ""} << keptPath;
    QTest::newRow("order 0") << QStringList{"Licz"} << "0" << "1,2," << none
        << QStringList{earlier, ""} << QStringList{"", ""} << keptPath;
    QTest::newRow("line count") << QStringList{"Licz"} << "3" << "1,2,\n3,4," << QStringList{mismatch3}
        << QStringList{earlier, ""} << QStringList{"", ""} << keptPath;
    QTest::newRow("order above 50") << QStringList{"Licz"} << "51" << rows51
        << QStringList{"Stopień macierzy nie może być większy niż 50 !!!"}
        << QStringList{earlier, ""} << QStringList{"", ""} << keptPath;
    QTest::newRow("bad character") << QStringList{"Licz"} << "2" << "1,a,\n2,3," << QStringList{"Źle podane dane w macierzy !!!"}
        << QStringList{earlier, ""} << QStringList{"", ""} << keptPath;
    // The history starts afresh right before the first change: Undo goes back
    // to the matrix as read, then as typed, and no further.
    QTest::newRow("report, commas added") << QStringList{"Licz"} << "3" << example1Typed << none
        << QStringList{example1Read, example1Typed} << QStringList{"", ""} << keptPath;
    QTest::newRow("report, no comma added") << QStringList{"Licz"} << "3" << example1Read << none
        << QStringList{example1Read, example1Read} << QStringList{"", ""} << keptPath;
    QTest::newRow("singular line") << QStringList{"Licz"} << "2" << "1,2\n2,4" << none
        << QStringList{"1,2,\n2,4,", "1,2\n2,4"} << QStringList{"", ""} << keptPath;
    QTest::newRow("row-length box") << QStringList{"Licz"} << "2" << "1,2,3\n4"
        << QStringList{"Źle podane dane w macierzy, liczba wierszy i kolumn (elementów w wierszu musi być taka sama) !!!"}
        << QStringList{"1,2,3\n4", "1,2,3\n4"} << QStringList{"", ""} << keptPath;
    QTest::newRow("Licz twice: line count on the report") << QStringList{"Licz", "Licz"} << "3" << example1Typed
        << QStringList{mismatch3} << QStringList{example1Read, example1Typed} << QStringList{"", ""} << keptPath;
    // The commands that fill the fields: one undo step in each field too.
    QTest::newRow("Przykład 1") << QStringList{"Przykład 1"} << "12" << "1,2," << none
        << QStringList{example1Rows, "1,2,"} << QStringList{"12", ""} << QStringList{"typed", "typed"};
    QTest::newRow("Przykład 2") << QStringList{"Przykład 2"} << "12" << "1,2," << none
        << QStringList{"1,2,", "1,2,"} << QStringList{"12", ""} << QStringList{"typed", "typed"};
    QTest::newRow("Przykład 2 twice") << QStringList{"Przykład 2", "Przykład 2"} << "12" << "1,2," << none
        << QStringList{"1,2,", "1,2,"} << QStringList{"12", ""} << QStringList{"typed", "typed"};
    QTest::newRow("Przykład 2, its order typed") << QStringList{"Przykład 2"} << "4" << "1,2," << none
        << QStringList{"1,2,", "1,2,"} << QStringList{"", ""} << QStringList{"typed", "typed"};
    QTest::newRow("Czyść") << QStringList{"Czyść"} << "12" << "1,2," << none
        << QStringList{"1,2,", "1,2,"} << QStringList{"12", ""} << QStringList{"typed", "typed"};
    QTest::newRow("Czyść, editor empty") << QStringList{"Czyść"} << "12" << "" << none
        << QStringList{earlier, ""} << QStringList{"12", ""} << QStringList{"typed", "typed"};
    // clang-format on
}

void TestEditor::undoAfterCommands()
{
    QFETCH(QStringList, buttons);
    QFETCH(QString, order);
    QFETCH(QString, typed);
    QFETCH(QStringList, boxes);
    QFETCH(QStringList, memoUndos);
    QFETCH(QStringList, orderUndos);
    QFETCH(QStringList, pathUndos);

    CleanExampleFiles();
    const QString typedPath = dir_.filePath(QStringLiteral("wynik.txt"));
    EnterAsTheUser(QStringLiteral("7,7,"), typed, order, typedPath);
    const QMap<QString, QPushButton *> button{{"Licz", Form2->Button1},
                                              {"Przykład 1", Form2->BitBtn2},
                                              {"Przykład 2", Form2->BitBtn4},
                                              {"Czyść", Form2->BitBtn3}};
    BoxRecorder recorder;
    for (const QString &name : buttons)
        QTest::mouseClick(button.value(name), Qt::LeftButton);
    QCOMPARE(recorder.texts(), boxes);

    const QMap<QString, QString> path{
        {"typed", typedPath}, {"example", ExampleResultPath()}, {"default", DefaultResultPath()}};
    QStringList expectedPaths;
    for (const QString &which : pathUndos)
        expectedPaths << path.value(which);
    QCOMPARE(TwoUndos(Form2->Memo1, [] { return Form2->Memo1->toPlainText(); }), memoUndos);
    QCOMPARE(TwoUndos(Form2->Edit1, [] { return Form2->Edit1->text(); }), orderUndos);
    QCOMPARE(TwoUndos(Form2->Edit2, [] { return Form2->Edit2->text(); }), expectedPaths);
    CleanExampleFiles();
    Form2->Edit2->setText(DefaultResultPath());
}

// Redo, by either of its keys, goes forward again after the report.
void TestEditor::redoAfterReport()
{
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    EnterAsTheUser(QStringLiteral("7,7,"), QStringLiteral("2,0\n0,4"), QStringLiteral("2"),
                   dir_.filePath(QStringLiteral("wynik.txt")));
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    const QString report = Form2->Memo1->toPlainText();
    QCOMPARE(EditorLines().first(), QStringLiteral("Macierz wprowadzona:"));
    QCOMPARE(TwoUndos(Form2->Memo1, [] { return Form2->Memo1->toPlainText(); }),
             (QStringList{"2,0,\n0,4,", "2,0\n0,4"}));
    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("2,0,\n0,4,"));
    QTest::keyClick(Form2->Memo1, Qt::Key_Y, Qt::ControlModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), report);
    Form2->Edit2->setText(DefaultResultPath());
}

// Starting afresh keeps every character, the caret, the selection and the
// view, and lets go of the history.
void TestEditor::startingAfreshKeepsTextCaretAndView()
{
    MatrixEditor *memo = Form2->Memo1;
    const QString special = QStringLiteral("1,2,") + QChar(QChar::LineSeparator) + QStringLiteral("3,4,")
                            + QChar(QChar::Nbsp);
    memo->setPlainText(DominantRows(50));
    QTextCursor(memo->document()->findBlockByNumber(31)).insertText(special);
    const QString raw = memo->document()->toRawText();
    memo->setFocus();
    QTextCursor caret(memo->document()->findBlockByNumber(30));
    caret.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 4);
    caret.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 3);
    memo->setTextCursor(caret);
    const int anchor = caret.anchor();
    const int position = caret.position();
    memo->verticalScrollBar()->setValue(20);
    memo->horizontalScrollBar()->setValue(40);
    QVERIFY(memo->document()->isUndoAvailable());

    MemoForgetHistory(memo);
    QCOMPARE(memo->document()->toRawText(), raw);
    QCOMPARE(memo->document()->blockCount(), 50);
    QCOMPARE(memo->textCursor().anchor(), anchor);
    QCOMPARE(memo->textCursor().position(), position);
    QCOMPARE(memo->verticalScrollBar()->value(), 20);
    QCOMPARE(memo->horizontalScrollBar()->value(), 40);
    QVERIFY(!memo->document()->isUndoAvailable());
}

void TestEditor::pasteMapsCharacters_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("held"); // the document's raw text after it

    const QChar minus(0x2212);
    const QChar lineSeparator(QChar::LineSeparator);
    const QChar paragraph(QChar::ParagraphSeparator);
    for (const char *way : {"Ctrl+V", "Shift+Insert", "drop"}) {
        const auto row = [way](const char *what) -> QTestData & {
            return QTest::addRow("%s, %s", way, what) << QString::fromLatin1(way);
        };
        row("minus signs") << QString(minus) + "1,0," + minus + "3"
                           << "-1,0,-3";
        row("full-width forms") << QStringLiteral("\uFF11\uFF10,\uFF0D\uFF19\uFF0C\uFF0D,") << "10,-9,-,";
        row("every digit") << QStringLiteral("\uFF10\uFF11\uFF12\uFF13\uFF14\uFF15\uFF16\uFF17\uFF18\uFF19")
                           << "0123456789";
        row("two lines") << QString(minus) + "1,\n2," << QStringLiteral("-1,") + paragraph + "2,";
        // Everything else reaches the reader, which judges it.
        row("line separator kept") << QStringLiteral("1,2,") + lineSeparator + "3,4,"
                                   << QStringLiteral("1,2,") + lineSeparator + "3,4,";
        row("no-break space, tab, letter, hyphen")
            << QStringLiteral("1\u00A0\t2,x\u2010") << QStringLiteral("1\u00A0\t2,x\u2010");
    }
}

void TestEditor::pasteMapsCharacters()
{
    QFETCH(QString, way);
    QFETCH(QString, pasted);
    QFETCH(QString, held);

    MatrixEditor *memo = Form2->Memo1;
    memo->setPlainText(QString());
    memo->setFocus();
    if (way == "drop") {
        QMimeData dragged;
        dragged.setText(pasted);
        const QPoint at = memo->viewport()->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &enter);
        QDropEvent drop(at, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(memo->viewport(), &drop);
        QVERIFY(drop.isAccepted());
    } else {
        QApplication::clipboard()->setText(pasted);
        if (way == "Ctrl+V")
            QTest::keyClick(memo, Qt::Key_V, Qt::ControlModifier);
        else
            QTest::keyClick(memo, Qt::Key_Insert, Qt::ShiftModifier);
    }
    QCOMPARE(memo->document()->toRawText(), held);
    // One undo step, as any paste.
    QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(memo->toPlainText(), QString());
}

// Example 1 copied from a document that writes its minus signs as U+2212
// computes as Example 1 does; a line separator inside a pasted line keeps
// the rows on one line.
void TestEditor::computeAfterPaste_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QByteArray>("file");

    const QChar minus(0x2212);
    // clang-format off
    QTest::newRow("Example 1 with minus signs") << "3"
        << QString(minus) + "1,0,3,\n1," + minus + "4,2,\n" + minus + "9,1,5,\n" << QStringList()
        << QByteArray("    0.27    -0.04    -0.14 \r\n    0.28    -0.27    -0.06 \r\n    0.42    -0.01    -0.05 \r\n");
    QTest::newRow("two rows joined by a line separator") << "2"
        << QStringLiteral("1,2,\u20283,4,")
        << QStringList{"Źle podane elementy do macierz !!!\rStopień macierzy wynosi '2' więc podaj tyle wierszy i po "
                       "tyle elemetnów w każdym wierszu !!!"}
        << QByteArray("<missing>");
    // clang-format on
}

void TestEditor::computeAfterPaste()
{
    QFETCH(QString, order);
    QFETCH(QString, pasted);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, file);

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("wynik.txt"));
    EnterAsTheUser(QString(), pasted, order, path);
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), boxes);
    QCOMPARE(ReadFileBytes(path), file);
    if (boxes.isEmpty())
        QCOMPARE(EditorLines().mid(0, 5),
                 (QStringList{"Macierz wprowadzona:", "", "     -1.00      0.00      3.00",
                              "      1.00     -4.00      2.00", "     -9.00      1.00      5.00"}));
    Form2->Edit2->setText(DefaultResultPath());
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

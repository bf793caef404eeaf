// The order and path fields keep a pasted or dropped text up to its first
// line break, by every way of pasting, with Undo as after a paste.
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "app/form2.h"
#include "platform/single_line_edit.h"
#include "platform/toolkit_translation.h"
#include "support/window_fixture.h"

namespace {

enum class Way { CtrlV, ShiftInsert, ContextMenu, Drop };

// Chooses Paste in the field's context menu once it is open.
void PasteFromContextMenu(QLineEdit *field)
{
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QVERIFY(menu);
        for (QAction *action : menu->actions()) {
            if (action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste"))
                action->trigger();
        }
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Keyboard, field->rect().center(),
                            field->mapToGlobal(field->rect().center()));
    QApplication::sendEvent(field, &event);
}

// Puts `text` into the field as the user would by `way`, at the caret (a
// drop: at the end).
void Paste(QLineEdit *field, Way way, const QString &text)
{
    field->setFocus();
    switch (way) {
    case Way::CtrlV:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        break;
    case Way::ShiftInsert:
        QApplication::clipboard()->setText(text);
        QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
        break;
    case Way::ContextMenu:
        QApplication::clipboard()->setText(text);
        PasteFromContextMenu(field);
        break;
    case Way::Drop: {
        // A drop comes to the field that took the drag as it entered.
        QMimeData dragged;
        dragged.setText(text);
        const QPoint end(field->width() - 4, field->height() / 2);
        QDragEnterEvent enter(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &enter);
        QDropEvent drop(end, Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(field, &drop);
        break;
    }
    }
}

const QList<std::pair<const char *, Way>> Ways{{"Ctrl+V", Way::CtrlV},
                                               {"Shift+Insert", Way::ShiftInsert},
                                               {"context menu", Way::ContextMenu},
                                               {"drop", Way::Drop}};

QLineEdit *Field(const QString &name)
{
    return qobject_cast<QLineEdit *>(Control(name));
}

void Undo(QLineEdit *field)
{
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
}

} // namespace

class TestSingleLineEdit : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void paste_data();
    void paste();
    void pasteOverSelection_data();
    void pasteOverSelection();
    void undoAsAfterAPaste_data();
    void undoAsAfterAPaste();
    void computeAfterPastedLines();
    void dropOfSeveralLinesIsACopy_data();
    void dropOfSeveralLinesIsACopy();
    void replaceTextIsOneUndoStep_data();
    void replaceTextIsOneUndoStep();
    // It installs the translation; the menu tests before and after it find
    // Paste by its caption in the language installed.
    void contextMenuInPolish();
};

void TestSingleLineEdit::paste_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    for (const auto &[wayName, way] : Ways) {
        for (const char *field : {"Edit1", "Edit2"}) {
            const auto row = [&](const char *what) -> QTestData & {
                return QTest::addRow("%s, %s, %s", field, wayName, what) << field << int(way);
            };
            row("LF at the end") << "3\n"
                                 << "3";
            row("two lines") << "2\n3\n"
                             << "2";
            row("CR LF at the end") << "/srv/dane/a.txt\r\n"
                                    << "/srv/dane/a.txt";
            row("lone CR") << "4\r5"
                           << "4";
            row("line break first") << "\n3"
                                    << "";
            row("no line break, leading blanks") << "  7 "
                                                 << "  7 ";
        }
        // The order field maps what documents write for a number; a path is
        // used exactly as typed.
        const QString minusThree = QString(QChar(0x2212)) + QStringLiteral("3");
        const QString fullWidth = QStringLiteral("\uFF11\uFF12\uFF0C\uFF0D");
        QTest::addRow("Edit1, %s, minus sign", wayName) << "Edit1" << int(way) << minusThree << "-3";
        QTest::addRow("Edit1, %s, full-width forms and a line", wayName) << "Edit1" << int(way) << fullWidth + "\n9"
                                                                         << "12,-";
        QTest::addRow("Edit1, %s, no-break space kept", wayName) << "Edit1" << int(way) << "3\u00A0"
                                                                 << "3\u00A0";
        QTest::addRow("Edit2, %s, minus sign kept", wayName) << "Edit2" << int(way) << minusThree << minusThree;
        QTest::addRow("Edit2, %s, full-width forms kept", wayName) << "Edit2" << int(way) << fullWidth << fullWidth;
    }
}

void TestSingleLineEdit::paste()
{
    QFETCH(QString, field);
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    QLineEdit *edit = Field(field);
    QVERIFY(qobject_cast<SingleLineEdit *>(edit));
    edit->clear();
    Paste(edit, Way(way), pasted);
    QCOMPARE(edit->text(), kept);
    edit->clear();
}

void TestSingleLineEdit::pasteOverSelection_data()
{
    QTest::addColumn<int>("way");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("kept");

    for (const auto &[wayName, way] : Ways) {
        if (way == Way::Drop)
            continue; // a drop goes where it is dropped, not over the selection
        QTest::addRow("%s, line break first", wayName) << int(way) << "\n3"
                                                       << "1";
        QTest::addRow("%s, one line and a break", wayName) << int(way) << "x\r\n"
                                                           << "1x";
    }
}

// "123" with "23" selected: the first line replaces the selection; an empty
// first line removes it.
void TestSingleLineEdit::pasteOverSelection()
{
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    QLineEdit *edit = Form2->Edit1;
    edit->setText(QStringLiteral("123"));
    edit->setSelection(1, 2);
    Paste(edit, Way(way), pasted);
    QCOMPARE(edit->text(), kept);
    edit->clear();
}

void TestSingleLineEdit::undoAsAfterAPaste_data()
{
    QTest::addColumn<int>("way");
    for (const auto &[wayName, way] : Ways)
        QTest::newRow(wayName) << int(way);
}

// Typing "1", pasting "2" and a line break, typing "3": Undo takes back
// the "3", then the paste, as after a paste of a plain "2".
void TestSingleLineEdit::undoAsAfterAPaste()
{
    QFETCH(int, way);

    QStringList steps[2];
    const QString pasted[2] = {QStringLiteral("2\n"), QStringLiteral("2")};
    QLineEdit *edit = Form2->Edit1;
    for (int i = 0; i < 2; ++i) {
        edit->clear();
        edit->setFocus();
        QTest::keyClicks(edit, "1");
        Paste(edit, Way(way), pasted[i]);
        edit->end(false);
        QTest::keyClicks(edit, "3");
        steps[i] << edit->text();
        Undo(edit);
        steps[i] << edit->text();
        Undo(edit);
        steps[i] << edit->text();
    }
    if (Way(way) != Way::Drop)
        QCOMPARE(steps[0], (QStringList{"123", "12", "1"}));
    QCOMPARE(steps[0], steps[1]);
    edit->clear();
}

// The order and a path copied with their line ends: Compute takes them as
// they show.
void TestSingleLineEdit::computeAfterPastedLines()
{
    QTemporaryDir dir;
    Paste(Form2->Edit1, Way::CtrlV, QStringLiteral("2\n"));
    Form2->Edit2->clear();
    Paste(Form2->Edit2, Way::CtrlV, dir.filePath(QStringLiteral("wynik.txt")) + QStringLiteral("\r\n"));
    Form2->Memo1->setPlainText(QStringLiteral("2,0,\n0,4,"));
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
    QCOMPARE(ReadFileBytes(dir.filePath(QStringLiteral("wynik.txt"))),
             QByteArray("    0.50    -0.00 \r\n   -0.00     0.25 \r\n"));
}

void TestSingleLineEdit::dropOfSeveralLinesIsACopy_data()
{
    QTest::addColumn<QString>("dragged");
    QTest::addColumn<int>("action"); // with which the drop is accepted
    QTest::addColumn<QString>("kept");

    QTest::newRow("two rows: a copy") << "1,2,\n3,4," << int(Qt::CopyAction) << "1,2,";
    QTest::newRow("one line: may stay a move") << "3" << int(Qt::MoveAction) << "3";
}

// Rows dragged from the editor onto the order field: the field keeps the
// first line, and the drop is taken as a copy, so that the editor keeps the
// rows. (Offscreen a drag ends at once: the drop event is sent as the drag
// would deliver it, with a move proposed.)
void TestSingleLineEdit::dropOfSeveralLinesIsACopy()
{
    QFETCH(QString, dragged);
    QFETCH(int, action);
    QFETCH(QString, kept);

    Form2->Memo1->setPlainText(QStringLiteral("1,2,\n3,4,"));
    QLineEdit *edit = Form2->Edit1;
    edit->clear();
    QMimeData data;
    data.setText(dragged);
    const QPoint at(4, edit->height() / 2);
    // Shift asks for a move.
    QDragEnterEvent enter(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &enter);
    QDragMoveEvent move(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QApplication::sendEvent(edit, &move);
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, &data, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(drop.proposedAction(), Qt::MoveAction);
    QApplication::sendEvent(edit, &drop);

    QVERIFY(drop.isAccepted());
    QCOMPARE(int(drop.dropAction()), action);
    QCOMPARE(int(move.dropAction()), action); // shown as it will end
    QCOMPARE(edit->text(), kept);
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("1,2,\n3,4,"));
    edit->clear();
}

void TestSingleLineEdit::replaceTextIsOneUndoStep_data()
{
    QTest::addColumn<QString>("typedBefore"); // two steps, a cursor move between
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("typedAfter");
    QTest::addColumn<QStringList>("undos"); // what Ctrl+Z gives, again and again

    // clang-format off
    QTest::newRow("over typed text") << "12" << "3" << "" << QStringList{"12", "1", ""};
    QTest::newRow("typing after it is a step of its own") << "12" << "3" << "4" << QStringList{"3", "12", "1"};
    QTest::newRow("emptied, then typed") << "12" << "" << "4" << QStringList{"", "12", "1"};
    QTest::newRow("into an emptied field") << "1\b" << "3" << "" << QStringList{"", "1", ""};
    QTest::newRow("the same text: history kept") << "12" << "12" << "" << QStringList{"1", "", ""};
    // clang-format on
}

// What the examples and Clear put into the fields. QLineEdit does not
// document how it groups undo steps: these rows pin what ReplaceText relies
// on.
void TestSingleLineEdit::replaceTextIsOneUndoStep()
{
    QFETCH(QString, typedBefore);
    QFETCH(QString, replacement);
    QFETCH(QString, typedAfter);
    QFETCH(QStringList, undos);

    auto *edit = qobject_cast<SingleLineEdit *>(Form2->Edit1);
    QVERIFY(edit);
    edit->setText(QString());
    edit->setFocus();
    for (const QChar ch : typedBefore) {
        if (ch == QLatin1Char('\b')) {
            QTest::keyClick(edit, Qt::Key_Backspace);
        } else {
            QTest::keyClicks(edit, QString(ch));
            QTest::keyClick(edit, Qt::Key_Home); // a cursor move ends a step
            QTest::keyClick(edit, Qt::Key_End);
        }
    }
    edit->ReplaceText(replacement);
    QCOMPARE(edit->text(), replacement);
    QTest::keyClicks(edit, typedAfter);
    QStringList seen;
    for (qsizetype i = 0; i < undos.size(); ++i) {
        Undo(edit);
        seen << edit->text();
    }
    QCOMPARE(seen, undos);
    edit->clear();
}

// The menu's Paste is found by its caption, which the program shows in Polish.
void TestSingleLineEdit::contextMenuInPolish()
{
    QVERIFY(InstallToolkitTranslation(ToolkitTranslationsDir()));
    QCOMPARE(QLineEdit::tr("&Paste"), QStringLiteral("&Wklej"));
    Form2->Edit1->clear();
    Paste(Form2->Edit1, Way::ContextMenu, QStringLiteral("3\n"));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("3"));
}

QTEST_MAIN(TestSingleLineEdit)
#include "tst_single_line_edit.moc"

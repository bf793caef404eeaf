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
    void contextMenuInPolish(); // last: it installs the translation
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
    }
}

void TestSingleLineEdit::paste()
{
    QFETCH(QString, field);
    QFETCH(int, way);
    QFETCH(QString, pasted);
    QFETCH(QString, kept);

    QLineEdit *edit = Field(field);
    QVERIFY(dynamic_cast<SingleLineEdit *>(edit));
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

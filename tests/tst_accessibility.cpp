// What assistive technology is told: each control's name, the error box's
// caption and text, the order of the focus and the caret in the fields, the
// editor's description, and the editor menu's items of the views.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstring>

#include "app/form2.h"
#include "platform/described_menu_item.h"
#include "platform/error_box.h"
#include "support/accessibility_events.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

using accessibility_events::Told;
using accessibility_events::ToldEvents;

namespace {

const QString Placeholder = QStringLiteral("Prawy przycisk myszy (lub Shift+F10): macierz odwrotna w ułamkach "
                                           "zwykłych, kroki eliminacji, działania na wierszach, nowa macierz "
                                           "do ćwiczeń, arkusz ćwiczeń.");

QString EditorDescription()
{
    return QAccessible::queryAccessibleInterface(Form2->Memo1)->text(QAccessible::Description);
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void controlNames_data();
    void controlNames();
    void errorBox_data();
    void errorBox();
    void focusThenCaret_data();
    void focusThenCaret();
    void editorDescription_data();
    void editorDescription();
    void descriptionToldWhenItChanges();
    void descriptionFollowsThePlaceholder();
    void menuItemAnswersAsQts_data();
    void menuItemAnswersAsQts();
};

void TestAccessibility::controlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    // Inputs are named by their labels, buttons by their captions.
    // clang-format off
    QTest::newRow("Memo1") << "Memo1" << "Macierz: (między liczbami wstawiaj przecinki)" << int(QAccessible::EditableText);
    QTest::newRow("Edit1") << "Edit1" << "Stopien macierzy (macierz musi być kwadratowa):" << int(QAccessible::EditableText);
    QTest::newRow("Edit2") << "Edit2" << "Ścieżka do pliku wynikowego" << int(QAccessible::EditableText);
    QTest::newRow("CheckBox1") << "CheckBox1" << "Każdy wynik w osobnym pliku" << int(QAccessible::CheckBox);
    QTest::newRow("Button1") << "Button1" << "Licz" << int(QAccessible::Button);
    QTest::newRow("BitBtn1") << "BitBtn1" << "Zamknij" << int(QAccessible::Button);
    QTest::newRow("BitBtn2") << "BitBtn2" << "Przykład 1" << int(QAccessible::Button);
    QTest::newRow("BitBtn3") << "BitBtn3" << "Czyść" << int(QAccessible::Button);
    QTest::newRow("BitBtn4") << "BitBtn4" << "Przykład 2" << int(QAccessible::Button);
    // clang-format on
}

void TestAccessibility::controlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Form2->findChild<QWidget *>(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

void TestAccessibility::errorBox_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("spoken");

    QTest::newRow("one line") << CannotCreateBox << CannotCreateBox;
    QTest::newRow("two lines, a space between them")
        << MismatchBox("3")
        << "Źle podane elementy do macierz !!! Stopień macierzy wynosi '3' więc podaj tyle wierszy i po tyle "
           "elemetnów w każdym wierszu !!!";
}

// The box's caption, then its message as one line: a screen reader reads
// two sentences where the box shows two lines, and the box still shows them.
void TestAccessibility::errorBox()
{
    QFETCH(QString, text);
    QFETCH(QString, spoken);

    QString boxName, labelName, shown;
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        boxName = accessible->text(QAccessible::Name);
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->role() == QAccessible::StaticText)
                labelName = accessible->child(i)->text(QAccessible::Name);
        }
        shown = box->text();
        for (const QLabel *label : box->findChildren<QLabel *>()) {
            if (label->text() != text && !label->text().isEmpty())
                shown = QStringLiteral("<a label shows: ") + label->text() + '>';
        }
        box->close();
    });
    ShowErrorBox(text);
    QCOMPARE(boxName, QStringLiteral("BŁĄD !!!"));
    QCOMPARE(labelName, spoken);
    QCOMPARE(shown, text);
}

void TestAccessibility::focusThenCaret_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("the order field, empty") << "Memo1"
                                            << "Edit1"
                                            << "";
    QTest::newRow("the order field, 50") << "Memo1"
                                         << "Edit1"
                                         << "50";
    QTest::newRow("the path field") << "Button1"
                                    << "Edit2"
                                    << "/tmp/wynik.txt";
}

// Tab into a field: a screen reader hears of the focus first, then of the
// caret, or of the whole text selected, so that it announces the field and
// reads what it holds.
void TestAccessibility::focusThenCaret()
{
    QFETCH(QString, from);
    QFETCH(QString, field);
    QFETCH(QString, text);

    QVERIFY(ActivateForm2());
    auto *edit = qobject_cast<QLineEdit *>(Control(field));
    edit->setText(text);
    Control(from)->setFocus();
    QTRY_VERIFY(Control(from)->hasFocus());

    const auto isCaret = [](const Told &t) {
        return t.type == QAccessible::TextCaretMoved || t.type == QAccessible::TextSelectionChanged;
    };
    QList<Told> told;
    {
        const ToldEvents events;
        QVERIFY(events.active());
        QTest::keyClick(Control(from), Qt::Key_Tab);
        QVERIFY(edit->hasFocus());
        // The caret comes again once the focus has been told.
        QTRY_VERIFY(!events.told().isEmpty() && events.told().last().object == edit && isCaret(events.told().last()));
        QTest::qWait(50);
        told = events.told();
    }

    qsizetype lastFocus = -1;
    for (qsizetype i = 0; i < told.size(); ++i) {
        if (told[i].type == QAccessible::Focus && told[i].object == edit)
            lastFocus = i;
    }
    QVERIFY(lastFocus >= 0);
    const Told &last = told.last();
    QCOMPARE(last.object, edit);
    QVERIFY(isCaret(last));
    if (text.isEmpty()) {
        QCOMPARE(int(last.type), int(QAccessible::TextCaretMoved));
        QCOMPARE(last.cursor, 0);
    } else {
        QCOMPARE(int(last.type), int(QAccessible::TextSelectionChanged));
        QCOMPARE(last.selectionStart, 0);
        QCOMPARE(last.selectionEnd, int(text.size()));
        QCOMPARE(last.cursor, int(text.size()));
    }
}

void TestAccessibility::editorDescription_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("description");

    QTest::newRow("empty: where the views are") << "" << Placeholder;
    QTest::newRow("a row") << "1,2,"
                           << "";
    QTest::newRow("a line break alone") << "\n"
                                        << "";
    QTest::newRow("a space") << " "
                             << "";
}

// While the editor is empty its description is the placeholder that it
// shows, and nothing otherwise; its text stays the editor's own.
void TestAccessibility::editorDescription()
{
    QFETCH(QString, text);
    QFETCH(QString, description);

    Form2->Memo1->setPlainText(text);
    QCOMPARE(EditorDescription(), description);
    QAccessibleTextInterface *read = QAccessible::queryAccessibleInterface(Form2->Memo1)->textInterface();
    QCOMPARE(read->text(0, read->characterCount()), text);
}

// Typing tells a screen reader of the description only when it changes: at
// the first character and when the editor is empty again.
void TestAccessibility::descriptionToldWhenItChanges()
{
    QVERIFY(ActivateForm2());
    MatrixEditor *memo = Form2->Memo1;
    memo->clear();
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const ToldEvents events;
    QVERIFY(events.active());
    QStringList described;
    for (Qt::Key key : {Qt::Key_1, Qt::Key_2, Qt::Key_Backspace, Qt::Key_Backspace}) {
        const qsizetype before = events.count(QAccessible::DescriptionChanged, memo);
        QTest::keyClick(memo, key);
        if (events.count(QAccessible::DescriptionChanged, memo) != before)
            described << EditorDescription();
    }
    QCOMPARE(described, (QStringList{QString(), Placeholder}));
}

// The description is read again when the editor takes the focus, so that it
// follows a placeholder changed since.
void TestAccessibility::descriptionFollowsThePlaceholder()
{
    QVERIFY(ActivateForm2());
    MatrixEditor *memo = Form2->Memo1;
    memo->clear();
    Form2->Edit1->setFocus();
    const QString placeholder = memo->placeholderText();
    memo->setPlaceholderText(QStringLiteral("Inny tekst."));
    memo->setFocus();
    QTRY_VERIFY(memo->hasFocus());
    const QString described = EditorDescription();
    memo->setPlaceholderText(placeholder);
    QCOMPARE(described, QStringLiteral("Inny tekst."));
}

void TestAccessibility::menuItemAnswersAsQts_data()
{
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<QString>("tip");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QKeySequence>("shortcut");

    const QString reason = QStringLiteral("Najpierw naciśnij Licz: widok pokazuje ostatnią wczytaną macierz.");
    // clang-format off
    QTest::newRow("disabled, with its reason") << "Macierz &odwrotna w ułamkach zwykłych…" << false << reason << false
                                               << QKeySequence();
    QTest::newRow("enabled") << "Kroki &eliminacji Gaussa-Jordana…" << true << "" << false << QKeySequence();
    QTest::newRow("enabled, with a tooltip") << "&Nowa" << true << reason << false << QKeySequence();
    QTest::newRow("checkable, a shortcut") << "&Tak" << true << "" << true << QKeySequence(QStringLiteral("Ctrl+T"));
    QTest::newRow("&& in the caption") << "A && &B" << false << reason << false << QKeySequence();
    // clang-format on
}

// A described item reads as Qt reads the same item, in the same menu: its
// name, letter, role, state, place and size and its action; but while it is
// disabled its description is its tooltip, where Qt's item has none.
void TestAccessibility::menuItemAnswersAsQts()
{
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(QString, tip);
    QFETCH(bool, checkable);
    QFETCH(QKeySequence, shortcut);

    QMenu menu;
    auto *ours = new DescribedMenuItem(caption, &menu);
    auto *qts = new QAction(caption, &menu);
    for (QAction *item : {static_cast<QAction *>(ours), qts}) {
        item->setEnabled(enabled);
        item->setToolTip(tip);
        item->setCheckable(checkable);
        item->setChecked(checkable);
        item->setShortcut(shortcut);
        menu.addAction(item);
    }
    menu.popup(QPoint(20, 20));
    QVERIFY(QTest::qWaitForWindowExposed(&menu));
    if (enabled) // a plain menu makes no disabled item the active one
        menu.setActiveAction(ours);

    QAccessibleInterface *menuAccessible = QAccessible::queryAccessibleInterface(&menu);
    QAccessibleInterface *a = menuAccessible->child(0);
    QAccessibleInterface *b = menuAccessible->child(1);
    QCOMPARE(a->object(), ours);
    QCOMPARE(b->object(), qts);
    QCOMPARE(a->text(QAccessible::Description), enabled ? QString() : tip);
    QCOMPARE(b->text(QAccessible::Description), QString());
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Value, QAccessible::Help, QAccessible::Accelerator})
        QCOMPARE(a->text(t), b->text(t));
    QCOMPARE(int(a->role()), int(b->role()));
    QAccessible::State state = a->state();
    QCOMPARE(bool(state.focused), enabled); // the active one
    state.focused = false;
    const QAccessible::State qtsState = b->state();
    QCOMPARE(std::memcmp(&state, &qtsState, sizeof state), 0);
    QCOMPARE(a->rect().size(), b->rect().size());
    QCOMPARE(a->rect().topLeft(), menu.mapToGlobal(menu.actionGeometry(ours).topLeft()));
    QCOMPARE(a->parent()->object(), &menu);
    QCOMPARE(menuAccessible->indexOfChild(a), 0);
    QCOMPARE(a->childCount(), b->childCount());
    QCOMPARE(a->window(), b->window());
    QCOMPARE(a->actionInterface()->actionNames(), b->actionInterface()->actionNames());
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

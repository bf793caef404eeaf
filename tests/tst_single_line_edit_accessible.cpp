// What assistive technology reads of the one-line fields: the whole text in
// one run of attributes, so that a screen reader reads it to its end; every
// other answer as Qt's own interface of a QLineEdit gives it, beside which
// a field is checked; the character boxes where QLineEdit draws and hit-tests
// the characters; the caret, selection and text events as a QLineEdit's;
// and edits through the interface, each one undo step.
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include <cstring>
#include <memory>

#include "app/form2.h"
#include "platform/single_line_edit.h"
#include "support/accessibility_events.h"
#include "support/window_fixture.h"

using accessibility_events::Told;
using accessibility_events::ToldEvents;

namespace {

const QString LongPath = QStringLiteral(
    "/home/student/algebra/cwiczenia/macierze/odwrotne/wyniki/wynik_ostateczny.txt");

QAccessibleTextInterface *TextOf(QWidget *widget)
{
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible ? accessible->textInterface() : nullptr;
}

// A SingleLineEdit and a QLineEdit side by side, alike in all but their
// class, each named by a label; shown.
struct FieldPair {
    QWidget window;
    SingleLineEdit *ours = new SingleLineEdit(&window);
    QLineEdit *qts = new QLineEdit(&window);

    FieldPair()
    {
        window.resize(500, 80);
        ours->setGeometry(10, 10, 160, 22);
        qts->setGeometry(10, 45, 160, 22);
        for (QLineEdit *field : {static_cast<QLineEdit *>(ours), qts}) {
            auto *label = new QLabel(QStringLiteral("&Pole:"), &window);
            label->move(200, field->y());
            label->setBuddy(field);
        }
        window.show();
    }

    // Both fields hold `text` with the caret at `cursor` and, when `length`
    // is not 0, `length` characters selected from `start`; both drawn, so
    // that each has scrolled as it shows.
    void Set(const QString &text, int cursor, int start, int length, QLineEdit::EchoMode echo)
    {
        for (QLineEdit *field : {static_cast<QLineEdit *>(ours), qts}) {
            field->setEchoMode(echo);
            field->setText(text);
            field->setCursorPosition(cursor);
            if (length != 0)
                field->setSelection(start, length);
            field->repaint();
        }
    }
};

// Whether two states are the same but for the focus, which only one of a
// pair can have.
bool SameState(QAccessible::State a, QAccessible::State b)
{
    a.focused = b.focused = false;
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

class TestSingleLineEditAccessible : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void readWhole_data();
    void readWhole();
    void answersAsQtsLineEdit_data();
    void answersAsQtsLineEdit();
    void characterBoxesWhereDrawn_data();
    void characterBoxesWhereDrawn();
    void toldAsQtsLineEdit_data();
    void toldAsQtsLineEdit();
    void editsAsOneUndoStep_data();
    void editsAsOneUndoStep();
};

void TestSingleLineEditAccessible::readWhole_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");

    QTest::newRow("the order, 50") << "Edit1"
                                   << "50";
    QTest::newRow("the order, 12") << "Edit1"
                                   << "12";
    QTest::newRow("the order, 3") << "Edit1"
                                  << "3";
    QTest::newRow("the order, empty") << "Edit1"
                                      << "";
    QTest::newRow("a path longer than its field") << "Edit2" << LongPath;
}

// Both of the window's fields: at every offset, one run without attributes
// over the whole text, which the text and the value give whole.
void TestSingleLineEditAccessible::readWhole()
{
    QFETCH(QString, field);
    QFETCH(QString, text);

    auto *edit = qobject_cast<SingleLineEdit *>(Control(field));
    edit->setText(text);
    QAccessibleTextInterface *read = TextOf(edit);
    QVERIFY(read);
    const int length = int(text.size());
    QCOMPARE(read->characterCount(), length);
    QCOMPARE(read->text(0, length), text);
    QCOMPARE(QAccessible::queryAccessibleInterface(edit)->text(QAccessible::Value), text);
    for (int offset = 0; offset <= length; ++offset) {
        int start = -1, end = -1;
        QCOMPARE(read->attributes(offset, &start, &end), QString());
        QCOMPARE(start, 0);
        QCOMPARE(end, length);
    }
}

void TestSingleLineEditAccessible::answersAsQtsLineEdit_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");
    QTest::addColumn<int>("selectionStart");
    QTest::addColumn<int>("selectionLength");
    QTest::addColumn<int>("echo");

    const int normal = QLineEdit::Normal;
    QTest::newRow("50, the caret at its end") << "50" << 2 << 0 << 0 << normal;
    QTest::newRow("12, the caret inside") << "12" << 1 << 0 << 0 << normal;
    QTest::newRow("empty") << "" << 0 << 0 << 0 << normal;
    QTest::newRow("a path, all selected") << LongPath << int(LongPath.size()) << 0 << int(LongPath.size()) << normal;
    QTest::newRow("a path, part selected backwards") << LongPath << 5 << 17 << -12 << normal;
    QTest::newRow("words and spaces") << "ala ma  kota" << 4 << 0 << 0 << normal;
    QTest::newRow("a password") << "tajne" << 3 << 0 << 0 << int(QLineEdit::Password);
}

// Every answer but the attributes and the character boxes, beside Qt's for
// a QLineEdit in the same state.
void TestSingleLineEditAccessible::answersAsQtsLineEdit()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);
    QFETCH(int, selectionStart);
    QFETCH(int, selectionLength);
    QFETCH(int, echo);

    FieldPair pair;
    QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
    pair.Set(text, cursor, selectionStart, selectionLength, QLineEdit::EchoMode(echo));
    QAccessibleInterface *ours = QAccessible::queryAccessibleInterface(pair.ours);
    QAccessibleInterface *qts = QAccessible::queryAccessibleInterface(pair.qts);
    QCOMPARE(int(ours->role()), int(qts->role()));
    QVERIFY(SameState(ours->state(), qts->state()));
    for (QAccessible::Text t :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description, QAccessible::Help, QAccessible::Accelerator})
        QCOMPARE(ours->text(t), qts->text(t));
    QCOMPARE(ours->childCount(), qts->childCount());
    QVERIFY(ours->editableTextInterface());

    QAccessibleTextInterface *a = ours->textInterface();
    QAccessibleTextInterface *b = qts->textInterface();
    QCOMPARE(a->characterCount(), b->characterCount());
    QCOMPARE(a->cursorPosition(), b->cursorPosition());
    QCOMPARE(a->selectionCount(), b->selectionCount());
    int as = 0, ae = 0, bs = 0, be = 0;
    a->selection(0, &as, &ae);
    b->selection(0, &bs, &be);
    QCOMPARE(QPair(as, ae), QPair(bs, be));
    const int length = int(text.size());
    QCOMPARE(a->text(0, length), b->text(0, length));
    // Qt's reading by words and sentences never returns for some offsets,
    // for a QLineEdit as for this field: before the text, at its end, and at
    // a "/" that starts it. Those are read inside the text only.
    const QList<int> inside = length < 2 ? QList<int>() : QList<int>{1, length / 2};
    const QList<int> anywhere = inside + QList<int>{-2, length};
    using Around = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
    for (Around around : {&QAccessibleTextInterface::textBeforeOffset, &QAccessibleTextInterface::textAtOffset,
                          &QAccessibleTextInterface::textAfterOffset}) {
        for (QAccessible::TextBoundaryType type : {QAccessible::CharBoundary, QAccessible::WordBoundary,
                                                   QAccessible::SentenceBoundary, QAccessible::LineBoundary}) {
            const bool byUnits = type == QAccessible::WordBoundary || type == QAccessible::SentenceBoundary;
            for (int offset : byUnits &&echo == QLineEdit::Normal ? inside : anywhere) {
                const QString read = (a->*around)(offset, type, &as, &ae);
                QCOMPARE(read, (b->*around)(offset, type, &bs, &be));
                QCOMPARE(QPair(as, ae), QPair(bs, be));
            }
        }
    }
}

void TestSingleLineEditAccessible::characterBoxesWhereDrawn_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cursor");

    QTest::newRow("50") << "50" << 2;
    QTest::newRow("a word, the caret at its start") << "Wyznacznik" << 0;
    QTest::newRow("a path scrolled to its end") << LongPath << int(LongPath.size());
    QTest::newRow("a path scrolled, the caret inside") << LongPath << int(LongPath.size()) - 9;
}

// Each character's box has the size that Qt's interface gives and stands
// where QLineEdit's own hit test finds the character, the scrolling and the
// frame included: the hit test turns from the caret place before the
// character to the one after it half-way from the start of its box to the
// start of the next one, give or take the pixel of rounding.
void TestSingleLineEditAccessible::characterBoxesWhereDrawn()
{
    QFETCH(QString, text);
    QFETCH(int, cursor);

    FieldPair pair;
    QVERIFY(QTest::qWaitForWindowExposed(&pair.window));
    pair.Set(text, int(text.size()), 0, 0, QLineEdit::Normal);
    pair.Set(text, cursor, 0, 0, QLineEdit::Normal); // scrolled to the end, then the caret moved back
    QAccessibleTextInterface *ours = TextOf(pair.ours);
    QAccessibleTextInterface *qts = TextOf(pair.qts);
    const auto box = [&](int i) {
        const QRect global = ours->characterRect(i);
        return QRect(pair.ours->mapFromGlobal(global.topLeft()), global.size());
    };
    const QRect inside = pair.ours->rect();
    const int length = int(text.size());
    for (int i = 0; i < length; ++i) {
        const QRect here = box(i);
        QCOMPARE(here.size(), qts->characterRect(i).size());
        QVERIFY(here.top() >= inside.top() && here.bottom() <= inside.bottom());
        const int next = i + 1 < length ? box(i + 1).left() : here.left() + here.width();
        int turn = here.left() - 2;
        while (turn <= next + 2 && pair.ours->cursorPositionAt(QPoint(turn, here.center().y())) <= i)
            ++turn;
        const int halfWay = (here.left() + next) / 2;
        QVERIFY2(turn >= halfWay - 1 && turn <= halfWay + 1, qPrintable(QStringLiteral("character %1").arg(i)));
    }
    QCOMPARE(ours->characterRect(length), QRect());
}

void TestSingleLineEditAccessible::toldAsQtsLineEdit_data()
{
    QTest::addColumn<QList<QKeyCombination>>("keys");

    const auto plain = [](Qt::Key key) { return QKeyCombination(key); };
    QTest::newRow("Home, then Right") << QList{plain(Qt::Key_Home), plain(Qt::Key_Right)};
    QTest::newRow("Shift+Home, then Shift+Right")
        << QList{QKeyCombination(Qt::ShiftModifier, Qt::Key_Home), QKeyCombination(Qt::ShiftModifier, Qt::Key_Right)};
    QTest::newRow("typing") << QList{plain(Qt::Key_7), plain(Qt::Key_1)};
    QTest::newRow("Backspace and Delete")
        << QList{plain(Qt::Key_Backspace), plain(Qt::Key_Home), plain(Qt::Key_Delete)};
    QTest::newRow("Ctrl+A, then typing over it")
        << QList{QKeyCombination(Qt::ControlModifier, Qt::Key_A), plain(Qt::Key_4)};
    QTest::newRow("Ctrl+Z") << QList{plain(Qt::Key_9), QKeyCombination(Qt::ControlModifier, Qt::Key_Z)};
}

// Keys in a field tell assistive technology what they tell of a QLineEdit:
// the caret, the selection, the text inserted and removed, in that order.
void TestSingleLineEditAccessible::toldAsQtsLineEdit()
{
    QFETCH(QList<QKeyCombination>, keys);

    FieldPair pair;
    QVERIFY(QTest::qWaitForWindowActive(&pair.window));
    QList<QList<Told>> told;
    for (QLineEdit *field : {static_cast<QLineEdit *>(pair.ours), pair.qts}) {
        field->setText(QStringLiteral("50"));
        field->setFocus();
        QTRY_VERIFY(field->hasFocus());
        QCoreApplication::processEvents(); // what the focus reports, before the keys
        const ToldEvents events;
        QVERIFY(events.active());
        for (const QKeyCombination key : keys)
            QTest::keyClick(field, key.key(), key.keyboardModifiers());
        QList<Told> fieldTold;
        for (const Told &t : events.told()) {
            if (t.object == field)
                fieldTold << t;
        }
        told << fieldTold;
    }
    QVERIFY(!told[1].isEmpty());
    QCOMPARE(told[0].size(), told[1].size());
    for (qsizetype i = 0; i < told[1].size(); ++i) {
        const Told &a = told[0][i];
        const Told &b = told[1][i];
        QCOMPARE(int(a.type), int(b.type));
        QCOMPARE(QList({a.cursor, a.selectionStart, a.selectionEnd, a.at}),
                 QList({b.cursor, b.selectionStart, b.selectionEnd, b.at}));
        QCOMPARE(a.text, b.text);
    }
}

void TestSingleLineEditAccessible::editsAsOneUndoStep_data()
{
    QTest::addColumn<QString>("edit");
    QTest::addColumn<QString>("text");

    QTest::newRow("delete") << "delete"
                            << "wyk.txt";
    QTest::newRow("insert") << "insert"
                            << "wynik_2.txt";
    QTest::newRow("replace") << "replace"
                             << "wynik.tex";
    QTest::newRow("a new value") << "value"
                                 << "inny.txt";
}

// An edit that assistive technology asks for changes the text as asked, in
// one undo step after the text set before it, and none in a read-only field.
void TestSingleLineEditAccessible::editsAsOneUndoStep()
{
    QFETCH(QString, edit);
    QFETCH(QString, text);

    const QString before = QStringLiteral("wynik.txt");
    for (const bool readOnly : {false, true}) {
        SingleLineEdit field;
        field.setText(QStringLiteral("x"));
        field.ReplaceText(before);
        field.setReadOnly(readOnly);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&field);
        QAccessibleEditableTextInterface *editable = accessible->editableTextInterface();
        if (edit == "delete")
            editable->deleteText(2, 4);
        else if (edit == "insert")
            editable->insertText(5, QStringLiteral("_2"));
        else if (edit == "replace")
            editable->replaceText(7, 9, QStringLiteral("ex"));
        else
            accessible->setText(QAccessible::Value, text);
        QCOMPARE(field.text(), readOnly ? before : text);
        if (readOnly)
            continue;
        field.undo();
        QCOMPARE(field.text(), before);
        field.undo();
        QCOMPARE(field.text(), QStringLiteral("x"));
    }
}

QTEST_MAIN(TestSingleLineEditAccessible)
#include "tst_single_line_edit_accessible.moc"

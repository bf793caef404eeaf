// The window from the keyboard: the tab order, the Alt accelerators, and what
// Enter and Escape do. Alt+Z ends the program: tst_closing tries it.
#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <utility>

#include "app/form2.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

// Every test runs against the one Form2 window. initTestCase calls OpenActiveForm2 once, and init
// calls ActivateForm2 before each test. A false result from either helper fails the test before
// any key is sent.
class TestKeyboard : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void tabOrder();
    void focusAccelerators_data();
    void focusAccelerators();
    void checkBoxAccelerator();
    void computeAccelerator();
    void escapeAndEnterDoNothing();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
};

void TestKeyboard::tabOrder()
{
    // Starting on Memo1 closes the cycle: the list ends on Memo1, so nine Tab presses must lead
    // back to where they began.
    Form2->Memo1->setFocus();
    const QList<QWidget *> order{Form2->Edit1,     Form2->Button1, Form2->Edit2,   Form2->BitBtn1, Form2->BitBtn2,
                                 Form2->CheckBox1, Form2->BitBtn3, Form2->BitBtn4, Form2->Memo1};
    for (QWidget *next : order) {
        // The key goes to whichever widget holds focus now, so each step builds on the comparison
        // before it having passed.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), next);
    }
}

void TestKeyboard::focusAccelerators_data()
{
    // Each row pairs a letter, pressed with Alt, with the objectName of the widget it must focus;
    // Control looks the name up when the test runs.
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("focused");

    QTest::newRow("Alt+M") << int(Qt::Key_M) << "Memo1";
    QTest::newRow("Alt+S") << int(Qt::Key_S) << "Edit1";
    QTest::newRow("Alt+D") << int(Qt::Key_D) << "Edit2";
}

void TestKeyboard::focusAccelerators()
{
    QFETCH(int, key);
    QFETCH(QString, focused);

    // Focus starts on BitBtn4, which no row names, so a passing comparison shows that the
    // accelerator moved it.
    Form2->BitBtn4->setFocus();
    // The key is sent to the window rather than to a field, so the shortcut must work whichever
    // control has focus.
    QTest::keyClick(Form2, Qt::Key(key), Qt::AltModifier);
    // QTRY_COMPARE retries until it times out, so a focus change delivered after further events
    // still passes.
    QTRY_COMPARE(QApplication::focusWidget(), Control(focused));
}

void TestKeyboard::checkBoxAccelerator()
{
    Form2->Memo1->setFocus();
    // The check compares against the state read first, not a fixed value, so it holds whatever
    // state the test before left; the second Alt+K must bring that state back.
    const bool before = Form2->CheckBox1->isChecked();
    QTest::keyClick(Form2, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(Form2->CheckBox1->isChecked(), !before);
    // The accelerator both toggles the check box and moves focus to it.
    QCOMPARE(QApplication::focusWidget(), Form2->CheckBox1);
    QTest::keyClick(Form2, Qt::Key_K, Qt::AltModifier);
    QTRY_COMPARE(Form2->CheckBox1->isChecked(), before);
}

void TestKeyboard::computeAccelerator()
{
    // With "x" as the order, Alt+L must raise exactly one box, BadOrderBox, and every recorded box
    // must be an error box.
    Form2->Edit1->setText(QStringLiteral("x"));
    BoxRecorder recorder;
    QTest::keyClick(Form2, Qt::Key_L, Qt::AltModifier);
    QTRY_COMPARE(recorder.texts(), QStringList{BadOrderBox});
    QVERIFY(recorder.allAreErrorBoxes());
}

void TestKeyboard::escapeAndEnterDoNothing()
{
    Form2->Edit1->setText(QStringLiteral("x"));
    Form2->Memo1->setPlainText(QStringLiteral("1,"));
    BoxRecorder recorder;
    // The static_casts give the braced list a single element type, QWidget *, so the range-for can
    // deduce an initializer_list from it.
    for (QWidget *field : {static_cast<QWidget *>(Form2->Edit1), static_cast<QWidget *>(Form2->Edit2),
                           static_cast<QWidget *>(Form2->CheckBox1)}) {
        field->setFocus();
        // Each field gets Return, keypad Enter and Escape in turn. None of them may raise a box,
        // hide the window, change the editor or tick the check box.
        QTest::keyClick(field, Qt::Key_Return);
        QTest::keyClick(field, Qt::Key_Enter, Qt::KeypadModifier);
        QTest::keyClick(field, Qt::Key_Escape);
    }
    // No change is expected, so there is nothing for QTRY to wait on; a fixed 200 ms wait lets
    // anything the keys queued run before the checks.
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

void TestKeyboard::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<QStringList>("boxes");

    // Each of the four button rows is added once per key, giving eight rows with names such as
    // "Licz, Return".
    const QList<std::pair<const char *, int>> keys{{"Return", Qt::Key_Return}, {"keypad Enter", Qt::Key_Enter}};
    for (const auto &[keyName, key] : keys) {
        // The lambda captures keyName by reference, and it is used only inside the same loop
        // iteration.
        const auto row = [&](const char *caption) -> QTestData & { return QTest::addRow("%s, %s", caption, keyName); };
        // Licz, with "x" as the order, keeps the typed text and raises BadOrderBox; each of the
        // other three replaces the editor's first line and raises nothing.
        row("Licz") << "Button1" << key << "typed by the user" << QStringList{BadOrderBox};
        row("Czyść") << "BitBtn3" << key << "" << QStringList();
        row("Przykład 1") << "BitBtn2" << key << Example1Report << QStringList();
        row("Przykład 2") << "BitBtn4" << key << ",,-3,-2," << QStringList();
    }
}

// Enter presses the focused button at once; Zamknij, and Alt+Z, are tried in
// tst_closing, as they end the program.
void TestKeyboard::enterPressesTheFocusedButton()
{
    QFETCH(QString, button);
    QFETCH(int, key);
    QFETCH(QString, firstLine);
    QFETCH(QStringList, boxes);

    CleanExampleFiles();
    Form2->Edit1->setText(QStringLiteral("x"));
    Form2->Memo1->setPlainText(QStringLiteral("typed by the user"));
    auto *pushButton = qobject_cast<QPushButton *>(Control(button));
    pushButton->setFocus();
    BoxRecorder recorder;
    // Keypad Enter is sent with KeypadModifier, the way a keyboard reports it; Return is sent with
    // no modifier.
    QTest::keyClick(pushButton, Qt::Key(key), key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    QCOMPARE(recorder.texts(), boxes);
    QCOMPARE(EditorLines().first(), firstLine);
    // The button must still not be the default afterwards, so Enter acts on the focused button,
    // not through a default button.
    QVERIFY(!pushButton->isDefault());
    CleanExampleFiles();
}

// QTEST_MAIN creates the QApplication that widgets need and runs the private slots in the order
// they are declared.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"

// The dialog of the student's row operations through the real window: the
// editor's menu opens it on the matrix that Compute read; its parts, keys
// and focus; the example typed line by line and copied; the refusal line;
// the hint; the record kept over closing and dropped by a Compute of
// another matrix; an order above 10; and what a screen reader is told.
#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>

#include <functional>
#include <optional>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "platform/stand_in_fonts.h"
#include "platform/toolkit_translation.h"
#include "support/accessibility_events.h"
#include "support/menu_dialog.h"
#include "support/window_fixture.h"
#include "view_texts/row_operations_text.h"
#include "views/row_operations_dialog.h"

using accessibility_events::Told;
using accessibility_events::ToldEvents;

namespace {

const QString ExampleMatrix = QStringLiteral("2,1\n1,1");
const QStringList ExampleLines{QStringLiteral("w1 <-> w2"), QStringLiteral("w2 = w2 - 2w1"),
                               QStringLiteral("w2 <- -1 w2"), QStringLiteral("w1 <- w1 - w2")};
const QString ExampleRecord = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 2:\n"
                                             "2, 1 | 1, 0\n1, 1 | 0, 1\n\n"
                                             "w1 ↔ w2\n1, 1 | 0, 1\n2, 1 | 1, 0\n\n"
                                             "w2 ← w2 - 2 · w1\n1, 1 | 0, 1\n0, -1 | 1, -2\n\n"
                                             "w2 ← (-1) · w2\n1, 1 | 0, 1\n0, 1 | -1, 2\n\n"
                                             "w1 ← w1 - w2\n1, 0 | 1, -1\n0, 1 | -1, 2\n\n"
                                             "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest "
                                             "macierz odwrotna:\n1, -1\n-1, 2\n\n"
                                             "Wyznacznik: (-1)^1 · (-1) = 1\n");

QPushButton *Button(const QDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}
QLineEdit *Field(const QDialog *dialog)
{
    return dialog->findChild<QLineEdit *>(QStringLiteral("operation"));
}
QPlainTextEdit *Record(const QDialog *dialog)
{
    return dialog->findChild<QPlainTextEdit *>(QStringLiteral("text"));
}
QLabel *Message(const QDialog *dialog)
{
    return dialog->findChild<QLabel *>(QStringLiteral("message"));
}

// The record that the view shows when it is drawn afresh.
QString ShownWhole()
{
    const RowOperationsText &text = LastRowOperations();
    QString shown;
    for (int unit = 0; unit < text.units(); ++unit)
        shown += text.shown(unit);
    return shown;
}

// Opens the dialog by the letter of its item in the editor's menu and runs
// `act` on it once it has the focus; closes it with Escape when `act` leaves
// it open. False when none came.
bool WithDialog(const std::function<void(RowOperationsDialog *)> &act)
{
    const bool came = WithModalDialog<RowOperationsDialog>(
        [] { PressInMenu(Qt::Key_D); },
        [](RowOperationsDialog *dialog) { return dialog->isAncestorOf(QApplication::focusWidget()); },
        [&](RowOperationsDialog *dialog) {
            act(dialog);
            if (dialog->isVisible())
                QTest::keyClick(dialog, Qt::Key_Escape);
            return true;
        });
    return came && !QApplication::activeModalWidget();
}

// Types `line` into the field and presses Enter there.
void Enter(RowOperationsDialog *dialog, const QString &line)
{
    Field(dialog)->selectAll();
    QTest::keyClicks(Field(dialog), line);
    QTest::keyClick(Field(dialog), Qt::Key_Return);
}

// The notifications' sentences told while `events` lived.
QStringList Spoken(const ToldEvents &events)
{
    QStringList spoken;
    for (const Told &told : events.told()) {
        if (told.type == QAccessible::ObjectShow && told.role == QAccessible::Notification)
            spoken << told.name;
    }
    return spoken;
}

} // namespace

class TestRowOperationsDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(InstallToolkitTranslation(ToolkitTranslationsDir()));
        QVERIFY(OpenActiveForm2());
        Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    }
    // Each case starts from a record with nothing done: another matrix is
    // read between.
    void init()
    {
        QVERIFY(ActivateForm2());
        QVERIFY(RunCompute(QStringLiteral("1"), QStringLiteral("7")).texts().isEmpty());
        QVERIFY(RunCompute(QStringLiteral("2"), ExampleMatrix).texts().isEmpty());
    }

    void itsParts();
    void theExampleTypedLineByLine();
    void keys_data();
    void keys();
    void aRefusalKeepsTheLine();
    void hintsWithoutAnOperation();
    void closingKeepsTheRecord();
    void orderAbove10();
    void whatAScreenReaderHears_data();
    void whatAScreenReaderHears();

private:
    QTemporaryDir dir_;
};

// Over the window, modal, the steps view's size, the focus in the field;
// the record read-only with a keyboard caret, in the editor's font, not
// wrapped; Wykonaj the default, Cofnij disabled with nothing done.
void TestRowOperationsDialog::itsParts()
{
    QVERIFY(WithDialog([](RowOperationsDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Działania na wierszach"));
        QCOMPARE(dialog->parentWidget(), Form2);
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->size(), QSize(720, 480));
        QCOMPARE(QApplication::focusWidget(), Field(dialog));
        QPlainTextEdit *record = Record(dialog);
        QVERIFY(record->isReadOnly());
        QVERIFY(record->textInteractionFlags() & Qt::TextSelectableByKeyboard);
        QCOMPARE(record->lineWrapMode(), QPlainTextEdit::NoWrap);
        QCOMPARE(QFontInfo(record->font()).family(), QFontInfo(EditorFont()).family());
        QCOMPARE(record->toPlainText(), ShownWhole());
        QVERIFY(Button(dialog, "execute")->isDefault());
        QVERIFY(!Button(dialog, "undo")->isEnabled());
        QCOMPARE(Message(dialog)->text(), QString());
        QVERIFY(Message(dialog)->wordWrap());
        QStringList captions;
        for (const char *name : {"execute", "undo", "hint", "copy", "latex", "close"})
            captions << Button(dialog, name)->text();
        QCOMPARE(captions,
                 (QStringList{"&Wykonaj", "&Cofnij", "&Podpowiedź", "&Kopiuj", "Kopiuj jako &LaTeX", "&Zamknij"}));
    }));
}

// Each line as the paper has it, Enter after it: the field emptied and
// still focused, the view changed only from its last paragraph on, at its
// end and equal to the record drawn afresh,
// which Kopiuj copies byte for byte.
void TestRowOperationsDialog::theExampleTypedLineByLine()
{
    QString copied, latex;
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        for (const QString &line : ExampleLines) {
            // Only the last paragraph may change: the rest stays, unrewritten.
            const RowOperationsText &text = LastRowOperations();
            const int kept = int(Record(dialog)->toPlainText().size() - text.shown(text.units() - 1).size());
            QSignalSpy changed(Record(dialog)->document(), &QTextDocument::contentsChange);
            Enter(dialog, line);
            QVERIFY(!changed.isEmpty());
            for (const QList<QVariant> &change : changed)
                QVERIFY2(change.at(0).toInt() >= kept, qPrintable(line));
            QCOMPARE(Message(dialog)->text(), QString());
            QCOMPARE(Field(dialog)->text(), QString());
            QCOMPARE(QApplication::focusWidget(), Field(dialog));
            QCOMPARE(Record(dialog)->toPlainText(), ShownWhole());
            QVERIFY(Record(dialog)->textCursor().atEnd());
        }
        QTest::mouseClick(Button(dialog, "copy"), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(Button(dialog, "latex"), Qt::LeftButton);
        latex = QGuiApplication::clipboard()->text();
    }));
    QCOMPARE(copied, ExampleRecord);
    QCOMPARE(latex, LastRowOperations().latex());
    QVERIFY(latex.contains(QStringLiteral("\\mbox{$w_{1} \\leftrightarrow w_{2}$}")));
}

void TestRowOperationsDialog::keys_data()
{
    QTest::addColumn<QString>("focus"); // the button focused before the key; empty: the field
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("pressed"); // the button that the key presses; empty: none, the dialog closes
    QTest::addColumn<int>("done");        // operations done after it, of one done before
    QTest::addColumn<QString>("field");   // "w1 <-> w2" typed after the one done

    const QString typed = QStringLiteral("w1 <-> w2");
    const QString hint = QStringLiteral("w1 ← (1/2) · w1");
    const int none = Qt::NoModifier;
    // clang-format off
    QTest::newRow("Enter in the field") << "" << int(Qt::Key_Return) << none << "execute" << 2 << "";
    QTest::newRow("keypad Enter in the field") << "" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "execute"
                                               << 2 << "";
    QTest::newRow("Alt+W") << "" << int(Qt::Key_W) << int(Qt::AltModifier) << "execute" << 2 << "";
    QTest::newRow("Enter on Wykonaj") << "execute" << int(Qt::Key_Return) << none << "execute" << 2 << "";
    QTest::newRow("Alt+C") << "" << int(Qt::Key_C) << int(Qt::AltModifier) << "undo" << 0 << typed;
    QTest::newRow("Enter on Cofnij") << "undo" << int(Qt::Key_Return) << none << "undo" << 0 << typed;
    QTest::newRow("Alt+P") << "" << int(Qt::Key_P) << int(Qt::AltModifier) << "hint" << 1 << hint;
    QTest::newRow("Enter on Podpowiedź") << "hint" << int(Qt::Key_Return) << none << "hint" << 1 << hint;
    QTest::newRow("Alt+K") << "" << int(Qt::Key_K) << int(Qt::AltModifier) << "copy" << 1 << typed;
    QTest::newRow("Enter on Kopiuj") << "copy" << int(Qt::Key_Return) << none << "copy" << 1 << typed;
    QTest::newRow("Alt+L") << "" << int(Qt::Key_L) << int(Qt::AltModifier) << "latex" << 1 << typed;
    QTest::newRow("Escape") << "" << int(Qt::Key_Escape) << none << "" << 1 << typed;
    QTest::newRow("Alt+Z") << "" << int(Qt::Key_Z) << int(Qt::AltModifier) << "close" << 1 << typed;
    QTest::newRow("Enter on Zamknij") << "close" << int(Qt::Key_Return) << none << "close" << 1 << typed;
    // clang-format on
}

// Enter presses the focused button, and Wykonaj in the field; each letter
// presses its button; Escape closes. Wykonaj and the hint leave the focus
// in the field, with the operation done or proposed.
void TestRowOperationsDialog::keys()
{
    QFETCH(QString, focus);
    QFETCH(int, key);
    QFETCH(int, modifiers);
    QFETCH(QString, pressed);
    QFETCH(int, done);
    QFETCH(QString, field);

    bool seen = false;
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        Enter(dialog, QStringLiteral("w2 <- w2 - w1"));
        QTest::keyClicks(Field(dialog), QStringLiteral("w1 <-> w2"));
        QWidget *target = focus.isEmpty() ? static_cast<QWidget *>(Field(dialog)) : Button(dialog, qPrintable(focus));
        target->setFocus();
        QSignalSpy finished(dialog, &QDialog::finished);
        std::optional<QSignalSpy> clicked;
        if (!pressed.isEmpty())
            clicked.emplace(Button(dialog, qPrintable(pressed)), &QAbstractButton::clicked);
        QTest::keyClick(target, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // A letter clicks its button as the mouse would, a moment later.
        if (clicked)
            QVERIFY(!clicked->isEmpty() || clicked->wait());
        if (pressed.isEmpty() || pressed == "close") {
            QVERIFY(!finished.isEmpty() || finished.wait());
        } else {
            QVERIFY(dialog->isVisible());
            QCOMPARE(Field(dialog)->text(), field);
            QCOMPARE(Record(dialog)->toPlainText(), ShownWhole());
            if (pressed == "execute" || pressed == "hint")
                QCOMPARE(QApplication::focusWidget(), Field(dialog));
        }
        QCOMPARE(int(LastRowOperations().state().done().size()), done);
        seen = true;
    }));
    QVERIFY(seen);
}

// A refusal leaves the record and the field as they were and says why
// under the field; the next operation done clears it.
void TestRowOperationsDialog::aRefusalKeepsTheLine()
{
    QVERIFY(WithDialog([](RowOperationsDialog *dialog) {
        const QString before = Record(dialog)->toPlainText();
        Enter(dialog, QStringLiteral("w3 <-> w1"));
        QCOMPARE(Message(dialog)->text(), QStringLiteral("Nie ma wiersza w3: macierz ma stopień 2."));
        QCOMPARE(Field(dialog)->text(), QStringLiteral("w3 <-> w1"));
        QCOMPARE(Record(dialog)->toPlainText(), before);
        QCOMPARE(QApplication::focusWidget(), Field(dialog));
        QVERIFY(!Button(dialog, "undo")->isEnabled());
        Enter(dialog, QStringLiteral("w1 <-> w2"));
        QCOMPARE(Message(dialog)->text(), QString());
        QVERIFY(Button(dialog, "undo")->isEnabled());
    }));
}

// At the end the hint puts nothing into the field, and its line says why.
void TestRowOperationsDialog::hintsWithoutAnOperation()
{
    QVERIFY(WithDialog([](RowOperationsDialog *dialog) {
        for (const QString &line : ExampleLines)
            Enter(dialog, line);
        QTest::keyClicks(Field(dialog), QStringLiteral("w1"));
        QTest::mouseClick(Button(dialog, "hint"), Qt::LeftButton);
        QCOMPARE(Message(dialog)->text(), QStringLiteral("Po lewej stronie stoi już macierz jednostkowa."));
        QCOMPARE(Field(dialog)->text(), QStringLiteral("w1"));
    }));
}

// Opened again on the same matrix, the dialog shows the same record and
// takes back what was done before, also after a Compute of the same
// matrix; a Compute of another matrix starts afresh.
void TestRowOperationsDialog::closingKeepsTheRecord()
{
    QString shown;
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        Enter(dialog, ExampleLines[0]);
        Enter(dialog, ExampleLines[1]);
        shown = Record(dialog)->toPlainText();
    }));
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        QCOMPARE(Record(dialog)->toPlainText(), shown);
        QVERIFY(Button(dialog, "undo")->isEnabled());
        QTest::mouseClick(Button(dialog, "undo"), Qt::LeftButton);
        QCOMPARE(Record(dialog)->toPlainText(), ShownWhole());
        shown = ShownWhole();
    }));
    QCOMPARE(LastRowOperations().state().done().size(), std::size_t(1));
    QVERIFY(RunCompute(QStringLiteral("2"), ExampleMatrix).texts().isEmpty());
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) { QCOMPARE(Record(dialog)->toPlainText(), shown); }));
    QVERIFY(RunCompute(QStringLiteral("2"), QStringLiteral("3,1\n5,2")).texts().isEmpty());
    QVERIFY(WithDialog([](RowOperationsDialog *dialog) {
        QVERIFY(Record(dialog)->toPlainText().startsWith(
            QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 2:\n3, 1 | 1, 0\n5, 2 | 0, 1\n")));
        QVERIFY(!Button(dialog, "undo")->isEnabled());
    }));
    QVERIFY(LastRowOperations().state().done().empty());
}

// Above order 10 the record is one sentence, which Kopiuj copies; only the
// copies and Zamknij can be chosen.
void TestRowOperationsDialog::orderAbove10()
{
    QStringList rows;
    for (int i = 0; i < 11; ++i) {
        QString row;
        for (int j = 0; j < 11; ++j)
            row += QLatin1String(i == j ? "1," : "0,");
        rows << row;
    }
    QVERIFY(RunCompute(QStringLiteral("11"), rows.join('\n')).texts().isEmpty());
    const QString sentence = QStringLiteral(
        "Działania na wierszach są dostępne dla macierzy stopnia najwyżej 10; ta macierz ma stopień 11.\n");
    QString copied;
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        QCOMPARE(Record(dialog)->toPlainText(), sentence);
        for (const char *name : {"execute", "undo", "hint"})
            QVERIFY2(!Button(dialog, name)->isEnabled(), name);
        QVERIFY(!Field(dialog)->isEnabled());
        QCOMPARE(QApplication::focusWidget(), Record(dialog));
        QTest::keyClick(dialog, Qt::Key_K, Qt::AltModifier);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), sentence);
        copied = QGuiApplication::clipboard()->text();
    }));
    QCOMPARE(copied, sentence);
}

void TestRowOperationsDialog::whatAScreenReaderHears_data()
{
    QTest::addColumn<QStringList>("lines"); // typed and entered in turn
    QTest::addColumn<QString>("button");    // pressed after them; empty: none
    QTest::addColumn<QStringList>("spoken");

    const QString swap = QStringLiteral("w1 ↔ w2. w1: 1, 1 | 0, 1. w2: 2, 1 | 1, 0.");
    // clang-format off
    QTest::newRow("a swap: both rows") << QStringList{"w1 <-> w2"} << "" << QStringList{swap};
    QTest::newRow("a replacement: its row")
        << QStringList{"w1 <-> w2", "w2 = w2 - 2w1"} << ""
        << QStringList{swap, QStringLiteral("w2 ← w2 - 2 · w1. w2: 0, -1 | 1, -2.")};
    QTest::newRow("a refusal") << QStringList{"w1 = 0w1"} << ""
        << QStringList{QStringLiteral("Wiersz w1 musi stać po prawej stronie ze współczynnikiem różnym od zera, "
                                      "inaczej działanie nie jest odwracalne.")};
    QTest::newRow("Cofnij") << QStringList{"w1 <-> w2"} << "undo" << QStringList{swap, QStringLiteral("Cofnięto: w1 ↔ w2")};
    QTest::newRow("Podpowiedź") << QStringList{} << "hint" << QStringList{QStringLiteral("w1 ← (1/2) · w1")};
    QTest::newRow("Kopiuj") << QStringList{} << "copy" << QStringList{QStringLiteral("Skopiowano.")};
    QTest::newRow("Kopiuj jako LaTeX") << QStringList{} << "latex"
                                       << QStringList{QStringLiteral("Skopiowano jako LaTeX.")};
    // clang-format on
}

// Each sentence once, as the notification of the announcement (platform/
// announce.h) in the main window.
void TestRowOperationsDialog::whatAScreenReaderHears()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, button);
    QFETCH(QStringList, spoken);

    const ToldEvents events;
    QVERIFY(events.active());
    QStringList heard;
    QVERIFY(WithDialog([&](RowOperationsDialog *dialog) {
        for (const QString &line : lines)
            Enter(dialog, line);
        if (!button.isEmpty())
            QTest::mouseClick(Button(dialog, qPrintable(button)), Qt::LeftButton);
        heard = Spoken(events);
        for (const Told &told : events.told()) {
            const auto *widget = qobject_cast<const QWidget *>(told.object);
            if (told.type == QAccessible::ObjectShow && told.role == QAccessible::Notification)
                QCOMPARE(widget->window(), Form2);
        }
    }));
    QCOMPARE(heard, spoken);
}

QTEST_MAIN(TestRowOperationsDialog)
#include "tst_row_operations_dialog.moc"

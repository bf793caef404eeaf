// What a screen reader is told when a command ends, through the real window:
// each command's sentence, once, as the name of a notification inside a
// status bar, both of size 0 x 0, named before it is shown; nothing more
// after an error box; the focus left where it was; and the window drawn as
// it is without them. The update handler takes the place of the bridge to
// the screen reader, so what is checked is that mechanism itself.
#include <QAbstractButton>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include "app/exercise_dialog.h"
#include "app/form2.h"
#include "app/worksheet_dialog.h"
#include "matrix/workspace.h"
#include "support/accessibility_events.h"
#include "support/expected_texts.h"
#include "support/menu_dialog.h"
#include "support/view_parts.h"
#include "support/window_fixture.h"

using accessibility_events::Told;
using accessibility_events::ToldEvents;

namespace {

const QString NoSuchMatrix = QStringLiteral("Nie udało się znaleźć takiej macierzy; zwiększ ograniczenia.");

enum class Command { Compute, Example1, Example2, Clear };

// The notifications shown while `events` lived, as each was at that moment.
QList<Told> Notifications(const ToldEvents &events)
{
    QList<Told> shown;
    for (const Told &told : events.told()) {
        if (told.type == QAccessible::ObjectShow && told.role == QAccessible::Notification)
            shown << told;
    }
    return shown;
}

// Whether exactly one notification was shown, named `sentence`, inside a
// status bar, both of size 0 x 0, in `window`: the main window, also for
// a dialog's sentence, as Orca would speak the dialog again first.
bool OneAnnouncement(const QList<Told> &shown, const QString &sentence, const QWidget *window)
{
    if (shown.size() != 1) {
        qWarning() << shown.size() << "notifications shown";
        return false;
    }
    const Told &told = shown.first();
    const auto *widget = qobject_cast<const QWidget *>(told.object);
    if (told.name != sentence)
        qWarning() << "spoken:" << told.name;
    return told.name == sentence && told.parentRole == QAccessible::StatusBar && told.size == QSize(0, 0)
           && told.parentSize == QSize(0, 0) && widget && widget->window() == window;
}

// Whether `window` draws the same without the status bar of `shown` as it
// does with it: the bar is removed (the next sentence makes a new one) and
// the window drawn again at once, before anything else can change it.
bool DrawsAsWithout(QWidget *window, const Told &shown)
{
    const QImage with = window->grab().toImage();
    delete qobject_cast<const QWidget *>(shown.object)->parentWidget();
    return window->grab().toImage() == with;
}

// Runs `act` on the modal dialog of type T that `open` brings up, once
// `ready` says it is; the dialog is closed with Escape when `act` leaves it
// open. False when none came.
template <typename T>
bool WithDialog(const std::function<void()> &open, const std::function<bool(T *)> &ready,
                const std::function<void(T *)> &act)
{
    return WithModalDialog<T>(open, ready, [&](T *dialog) {
        act(dialog);
        if (dialog->isVisible())
            QTest::keyClick(dialog, Qt::Key_Escape);
        return true;
    });
}

} // namespace

class TestAnnouncements : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init()
    {
        QVERIFY(ActivateForm2());
        Form2->CheckBox1->setChecked(false);
    }
    void cleanupTestCase() { CleanExampleFiles(); }

    // First, while no window has been told anything yet.
    void nothingWithoutAScreenReader();
    void windowCommands_data();
    void windowCommands();
    void theSameSentenceTwice();
    void worksheet_data();
    void worksheet();
    void exerciseMatrix_data();
    void exerciseMatrix();
    void copies_data();
    void copies();

private:
    QTemporaryDir dir_;
};

void TestAnnouncements::initTestCase()
{
    QVERIFY(OpenActiveForm2());
    // Accepts every write and fails on the flush, after the inversion.
    QVERIFY(QFile::link(QStringLiteral("/dev/full"), dir_.filePath(QStringLiteral("pelny.txt"))));
}

// With no assistive technology listening, a command makes no status bar.
void TestAnnouncements::nothingWithoutAScreenReader()
{
    QVERIFY(!QAccessible::isActive());
    const qsizetype children = Form2->findChildren<QObject *>().size();
    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton);
    QCOMPARE(Form2->findChildren<QObject *>().size(), children);
}

void TestAnnouncements::windowCommands_data()
{
    QTest::addColumn<int>("command");
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("file"); // in the test's folder
    QTest::addColumn<bool>("numbered");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("sentence"); // %1: the number of a numbered file
    QTest::addColumn<QStringList>("boxes");

    const int compute = int(Command::Compute);
    const QString report = QStringLiteral("Obliczono macierz odwrotną stopnia 2 i zapisano ją w pliku wynik.txt. "
                                          "Raport jest w polu Macierz.");
    // clang-format off
    QTest::newRow("Licz: the report") << compute << "2" << "2,1,\n1,1," << "wynik.txt" << false << "Memo1"
        << report << QStringList();
    QTest::newRow("Licz from the path field") << compute << "2" << "2,1,\n1,1," << "wynik.txt" << false << "Edit2"
        << report << QStringList();
    QTest::newRow("Licz: a numbered file") << compute << "2" << "2,1,\n1,1," << "wynik.txt" << true << "Memo1"
        << "Obliczono macierz odwrotną stopnia 2 i zapisano ją w pliku wynik_%1.txt. Raport jest w polu Macierz."
        << QStringList();
    QTest::newRow("Licz: singular") << compute << "2" << "1,1,\n1,1," << "wynik.txt" << false << "Memo1"
        << "Macierz osobliwa !!! Zapisano to w pliku wynik.txt." << QStringList();
    QTest::newRow("Licz: order 0") << compute << "0" << "1," << "wynik.txt" << false << "Edit1"
        << "Stopień macierzy wynosi 0, więc nic nie obliczono." << QStringList();
    QTest::newRow("Licz: order -2") << compute << "-2" << "" << "wynik.txt" << false << "Edit1"
        << "Stopień macierzy wynosi -2, więc nic nie obliczono." << QStringList();
    QTest::newRow("Przykład 1") << int(Command::Example1) << "" << "" << "wynik.txt" << false << "Memo1"
        << "Obliczono macierz odwrotną stopnia 3 i zapisano ją w pliku przyklad.txt. Raport jest w polu Macierz."
        << QStringList();
    QTest::newRow("Przykład 2") << int(Command::Example2) << "" << "" << "wynik.txt" << false << "Memo1"
        << "Wstawiono przykład 2: macierz stopnia 4." << QStringList();
    QTest::newRow("Czyść") << int(Command::Clear) << "5" << "1," << "wynik.txt" << false << "Edit1"
        << "Wyczyszczono macierz i stopień, a ścieżkę ustawiono na domyślną." << QStringList();
    // A command that ends with an error box adds nothing: the box is read.
    QTest::newRow("Licz: no order") << compute << "x" << "1," << "wynik.txt" << false << "Memo1"
        << "" << QStringList{BadOrderBox};
    QTest::newRow("Licz: too few rows") << compute << "3" << "1,2,3," << "wynik.txt" << false << "Memo1"
        << "" << QStringList{MismatchBox("3")};
    QTest::newRow("Licz: a bad character") << compute << "1" << "a," << "wynik.txt" << false << "Memo1"
        << "" << QStringList{BadCharacterBox};
    QTest::newRow("Licz: no such folder") << compute << "1" << "4," << "brak/wynik.txt" << false << "Memo1"
        << "" << QStringList{BadDirectoryBox};
    QTest::newRow("Licz: the file fails after the inversion") << compute << "1" << "4," << "pelny.txt" << false
        << "Memo1" << "" << QStringList{CannotCreateBox};
    QTest::newRow("Licz: singular, the file fails") << compute << "1" << "0," << "pelny.txt" << false << "Memo1"
        << "" << QStringList{CannotCreateBox};
    // clang-format on
}

// Each command by its letter, as a blind user gives it: the sentence, once,
// and the focus stays in the field or the editor where it was.
void TestAnnouncements::windowCommands()
{
    QFETCH(int, command);
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, file);
    QFETCH(bool, numbered);
    QFETCH(QString, focus);
    QFETCH(QString, sentence);
    QFETCH(QStringList, boxes);

    struct Button {
        QPushButton *button;
        Qt::Key letter;
    };
    const Button buttons[] = {{Form2->Button1, Qt::Key_L},
                              {Form2->BitBtn2, Qt::Key_1},
                              {Form2->BitBtn4, Qt::Key_2},
                              {Form2->BitBtn3, Qt::Key_C}};
    const Button &pressed = buttons[command];
    CleanExampleFiles();
    Form2->Edit1->setText(order);
    Form2->Memo1->setPlainText(rows);
    Form2->Edit2->setText(dir_.filePath(file));
    Form2->CheckBox1->setChecked(numbered);
    if (numbered)
        sentence = sentence.arg(ResultFileNo);
    QWidget *focused = Control(focus);
    focused->setFocus();
    QTRY_VERIFY(focused->hasFocus());

    const ToldEvents events;
    QVERIFY(events.active());
    BoxRecorder recorder;
    QSignalSpy clicked(pressed.button, &QAbstractButton::clicked);
    QTest::keyClick(Form2, pressed.letter, Qt::AltModifier);
    QTRY_COMPARE(clicked.count(), 1);

    QCOMPARE(recorder.texts(), boxes);
    // The window's: after a box, the window may not be active again yet.
    QCOMPARE(Form2->focusWidget(), focused);
    const QList<Told> shown = Notifications(events);
    if (sentence.isEmpty()) {
        QCOMPARE(shown.size(), 0);
        return;
    }
    QVERIFY(OneAnnouncement(shown, sentence, Form2));
    QVERIFY(DrawsAsWithout(Form2, shown.first()));
}

// Each announcement shows the notification again, so that the same
// sentence twice is spoken twice.
void TestAnnouncements::theSameSentenceTwice()
{
    const ToldEvents events;
    QVERIFY(events.active());
    const QString cleared = QStringLiteral("Wyczyszczono macierz i stopień, a ścieżkę ustawiono na domyślną.");
    for (int i = 0; i < 2; ++i) {
        QSignalSpy clicked(Form2->BitBtn3, &QAbstractButton::clicked);
        QTest::keyClick(Form2, Qt::Key_C, Qt::AltModifier);
        QTRY_COMPARE(clicked.count(), 1);
    }
    const QList<Told> shown = Notifications(events);
    QCOMPARE(shown.size(), 2);
    QCOMPARE(shown[0].object, shown[1].object);
    for (const Told &told : shown)
        QCOMPARE(told.name, cleared);
}

void TestAnnouncements::worksheet_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("written, no pdflatex")
        << "Klasa 2b"
        << "Zapisano arkusz: arkusz.tex. Program pdflatex nie jest zainstalowany, więc pliku PDF nie utworzono.";
    QTest::newRow("a title refused") << "Обратная матрица"
                                     << "Tytuł może zawierać tylko litery alfabetu łacińskiego, cyfry i znaki "
                                        "interpunkcyjne.";
}

// Zapisz by its letter: the dialog's last line, once, while the dialog
// stays open for it to be read.
void TestAnnouncements::worksheet()
{
    QFETCH(QString, title);
    QFETCH(QString, sentence);
    QTemporaryDir dir, noPdflatex;
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", noPdflatex.path().toLocal8Bit());

    const ToldEvents events;
    QVERIFY(events.active());
    bool told = false;
    const auto takesKeys = [](WorksheetDialog *dialog) { return dialog->isAncestorOf(QApplication::focusWidget()); };
    QVERIFY(WithDialog<WorksheetDialog>(
        [] { PressInMenu(Qt::Key_A); }, takesKeys,
        [&](WorksheetDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("count"))->setValue(2);
            dialog->findChild<QLineEdit *>(QStringLiteral("title"))->setText(title);
            dialog->findChild<QLineEdit *>(QStringLiteral("file"))->setText(dir.filePath(QStringLiteral("arkusz.tex")));
            QSignalSpy clicked(dialog->findChild<QPushButton *>(QStringLiteral("save")), &QAbstractButton::clicked);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_I, Qt::AltModifier);
            if ((!clicked.isEmpty() || clicked.wait())
                && QTest::qWaitFor([dialog] { return !dialog->working(); }, 60'000) && dialog->isVisible())
                told = OneAnnouncement(Notifications(events), sentence, Form2);
        }));
    qputenv("PATH", path);
    QVERIFY(told);
}

void TestAnnouncements::exerciseMatrix_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<int>("determinant");
    QTest::addColumn<int>("bound");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<bool>("inDialog");

    QTest::newRow("Wstaw: the rows are in") << 4 << 1 << 9 << "Wstawiono macierz do ćwiczeń stopnia 4." << false;
    QTest::newRow("Wstaw: no such matrix") << 1 << 5 << 1 << NoSuchMatrix << true;
}

// Wstaw by its letter: the sentence once the rows are in and the focus is
// back in the editor, or the dialog's own line while the dialog stays open
// with its focus where it was.
void TestAnnouncements::exerciseMatrix()
{
    QFETCH(int, order);
    QFETCH(int, determinant);
    QFETCH(int, bound);
    QFETCH(QString, sentence);
    QFETCH(bool, inDialog);

    const ToldEvents events;
    QVERIFY(events.active());
    bool toldInDialog = false;
    bool drawnAlike = false;
    const auto takesKeys = [](ExerciseDialog *dialog) { return dialog->isAncestorOf(QApplication::focusWidget()); };
    QVERIFY(WithDialog<ExerciseDialog>(
        [] { PressInMenu(Qt::Key_N); }, takesKeys,
        [&](ExerciseDialog *dialog) {
            dialog->findChild<QSpinBox *>(QStringLiteral("order"))->setValue(order);
            dialog->findChild<QSpinBox *>(QStringLiteral("determinant"))->setValue(determinant);
            dialog->findChild<QSpinBox *>(QStringLiteral("elementBound"))->setValue(bound);
            dialog->SetSeedSource([] { return 7; });
            QWidget *focus = QApplication::focusWidget();
            QSignalSpy clicked(dialog->findChild<QPushButton *>(QStringLiteral("insert")), &QAbstractButton::clicked);
            QTest::keyClick(focus, Qt::Key_W, Qt::AltModifier);
            QVERIFY(clicked.wait());
            const QList<Told> shown = Notifications(events);
            if (dialog->isVisible() && !shown.isEmpty()) {
                toldInDialog = OneAnnouncement(shown, sentence, Form2) && dialog->focusWidget() == focus;
                drawnAlike = DrawsAsWithout(Form2, shown.first());
            }
        }));
    QCOMPARE(toldInDialog, inDialog);
    if (inDialog) {
        QVERIFY(drawnAlike);
        return;
    }
    QVERIFY(OneAnnouncement(Notifications(events), sentence, Form2));
    QCOMPARE(Form2->focusWidget(), Form2->Memo1);
}

void TestAnnouncements::copies_data()
{
    QTest::addColumn<int>("item"); // its letter in the editor's menu
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("sentence");

    QTest::newRow("the exact view: Kopiuj") << int(Qt::Key_O) << "copy"
                                            << "Skopiowano.";
    QTest::newRow("the exact view: Kopiuj jako LaTeX") << int(Qt::Key_O) << "latex"
                                                       << "Skopiowano jako LaTeX.";
    QTest::newRow("the steps view: Kopiuj") << int(Qt::Key_E) << "copy"
                                            << "Skopiowano.";
    QTest::newRow("the steps view: Kopiuj jako LaTeX") << int(Qt::Key_E) << "latex"
                                                       << "Skopiowano jako LaTeX.";
}

// A copy in either view: the sentence, and the focus and the view as they
// were.
void TestAnnouncements::copies()
{
    QFETCH(int, item);
    QFETCH(QString, button);
    QFETCH(QString, sentence);

    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("2,1,\n1,1,")).texts(), QStringList());
    bool told = false;
    bool focusStays = false;
    bool drawnAlike = false;
    QVERIFY(WithDialog<AnswerView>([item] { PressInMenu(Qt::Key(item)); },
                                   [](AnswerView *view) { return !view->working() && view->isActiveWindow(); },
                                   [&](AnswerView *view) {
                                       QWidget *focus = view->focusWidget();
                                       const QImage before = view->grab().toImage();
                                       const ToldEvents events;
                                       Button(*view, qPrintable(button))->click();
                                       const QList<Told> shown = Notifications(events);
                                       told = OneAnnouncement(shown, sentence, Form2);
                                       focusStays = view->focusWidget() == focus;
                                       drawnAlike = told && view->grab().toImage() == before
                                                    && DrawsAsWithout(Form2, shown.first());
                                   }));
    QVERIFY(told);
    QVERIFY(focusStays);
    QVERIFY(drawnAlike);
}

QTEST_MAIN(TestAnnouncements)
#include "tst_announcements.moc"

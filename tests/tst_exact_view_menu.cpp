// The items of the matrix last read in the editor's context menu, the exact
// view's, the steps view's and the row operations': where the menu opens, where the items stand, when they can
// be chosen, their letters among Qt's Polish items, which matrix and verdict
// the exact view is given, and its text from Compute on. Runs in a process
// of its own: nothing may have been read before.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "platform/app_dir.h"
#include "platform/toolkit_translation.h"
#include "support/accessibility_events.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"
#include "views/answer_view.h"
#include "views/exact_view.h"

namespace {

const QString ExactItem = QStringLiteral("Macierz &odwrotna w ułamkach zwykłych…");
const QString StepsItem = QStringLiteral("Kroki &eliminacji Gaussa-Jordana…");
const QString RowOperationsItem = QStringLiteral("&Działania na wierszach…");
const QString ExerciseItem = QStringLiteral("&Nowa macierz do ćwiczeń…");
const QString WorksheetItem = QStringLiteral("&Arkusz ćwiczeń…");
const QString NoMatrixReadTip = QStringLiteral("Najpierw naciśnij Licz: widok pokazuje ostatnią wczytaną macierz.");

// What the menu showed of one of its items.
struct SeenItem {
    bool enabled = false;
    QString toolTip;
    QString shownTip; // the tooltip shown over it; empty: none
};

struct SeenMenu {
    bool shown = false;
    QPoint place;
    QStringList captions; // "-" for a separator
    bool toolTipsVisible = false;
    SeenItem exact;
    SeenItem steps;
    SeenItem rowOperations;
};

SeenItem SeeItem(QMenu *menu, const QString &caption)
{
    SeenItem seen;
    for (QAction *action : menu->actions()) {
        if (action->text() != caption)
            continue;
        seen.enabled = action->isEnabled();
        seen.toolTip = action->toolTip();
        const QPoint over = menu->actionGeometry(action).center();
        QHelpEvent hover(QEvent::ToolTip, over, menu->mapToGlobal(over));
        QApplication::sendEvent(menu, &hover);
        seen.shownTip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
    }
    return seen;
}

// Opens the editor's menu by `open`, notes what it shows and closes it, or
// then acts in it with `act` (the menu closes when `act` chooses an item).
SeenMenu OpenMenu(const std::function<void()> &open, const std::function<void(QMenu *)> &act = {})
{
    SeenMenu seen;
    QTimer::singleShot(0, [&seen, act] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen.shown = true;
        seen.place = menu->pos();
        for (const QAction *action : menu->actions())
            seen.captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        seen.toolTipsVisible = menu->toolTipsVisible();
        seen.exact = SeeItem(menu, ExactItem);
        seen.steps = SeeItem(menu, StepsItem);
        seen.rowOperations = SeeItem(menu, RowOperationsItem);
        if (act)
            act(menu);
        if (menu->isVisible())
            menu->close();
    });
    open();
    return seen;
}

// Chooses the item with that caption.
std::function<void(QMenu *)> Choose(const QString &caption)
{
    return [caption](QMenu *menu) {
        for (QAction *action : menu->actions()) {
            if (action->text() == caption)
                action->trigger();
        }
    };
}

// The letter that a caption's "&" marks, lower case; none for "&&" alone.
QChar Mnemonic(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != '&')
            continue;
        if (caption[i + 1] != '&')
            return caption[i + 1].toLower();
        ++i;
    }
    return QChar();
}

// The view that a chosen item opens, modal: its title and owner, noted
// as it comes up, and closed by Escape.
struct SeenDialog {
    QString title;
    QWidget *owner = nullptr;
};

void CloseTheDialogThatOpens(SeenDialog &seen)
{
    QTimer::singleShot(0, [&seen] {
        QTimer::singleShot(50, [&seen] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            seen.title = dialog->windowTitle();
            seen.owner = dialog->parentWidget();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    });
}

// Whether every column of every matrix in a shown text ends at the same
// place on each of its rows: the separators at the same places, and the
// rows of one length.
bool ColumnsAligned(const QString &shown)
{
    QList<qsizetype> ends;
    for (const QString &line : shown.split('\n')) {
        const bool row = (line.contains(QStringLiteral(", ")) || line.contains(QStringLiteral(" | ")))
                         && !line.endsWith(u':') && !line.endsWith(u'.') && !line.contains(u'←');
        if (!row) {
            ends.clear();
            continue;
        }
        QList<qsizetype> here;
        for (qsizetype at = 0; at < line.size(); ++at) {
            if (line.sliced(at).startsWith(QStringLiteral(", ")) || line.sliced(at).startsWith(QStringLiteral(" | ")))
                here << at;
        }
        here << line.size();
        if (!ends.isEmpty() && here != ends)
            return false;
        ends = here;
    }
    return true;
}

// Chooses `item` in the editor's menu and hands the view that it opens to
// `read` once its text is there, then closes the view with Escape.
void ReadTheView(const QString &item, const std::function<void(AnswerView *)> &read)
{
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *view = qobject_cast<AnswerView *>(QApplication::activeModalWidget());
        if (!view || (view->working() && waited.elapsed() < 60'000))
            return;
        poll.stop();
        read(view);
        QTest::keyClick(view, Qt::Key_Escape);
    });
    poll.start(20);
    Form2->Memo1->setFocus();
    OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); }, Choose(item));
}

} // namespace

class TestExactViewMenu : public QObject {
    Q_OBJECT

private slots:
    // Qt's items in Polish, as the program has them.
    void initTestCase()
    {
        QVERIFY(InstallToolkitTranslation(ToolkitTranslationsDir()));
        QVERIFY(OpenActiveForm2());
    }
    void init() { QVERIFY(ActivateForm2()); }

    void disabledBeforeARead_data();
    void disabledBeforeARead();
    // Before a read too: the views' items are disabled.
    void arrowsReachDisabledItems_data();
    void arrowsReachDisabledItems();
    void theMenuLooksAsQtDrawsIt();
    void whatTheViewIsGiven_data();
    void whatTheViewIsGiven();
    void choosingItOpensTheView_data();
    void choosingItOpensTheView();
    void lettersAmongQtsItems();
    void computeThenTheView_data();
    void computeThenTheView();
    void stepsThroughTheWindow();

private:
    QTemporaryDir dir_;
};

void TestExactViewMenu::disabledBeforeARead_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    QTest::newRow("Menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
}

// From the keyboard the menu opens at the caret; after a separator, the
// exact view, the steps view and the row operations stay disabled while no command has read
// a matrix, also after commands that stop before the reader, and their
// tooltips say why. The new exercise matrix and the worksheet, after a
// separator of their own, are the menu's end.
void TestExactViewMenu::disabledBeforeARead()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    MatrixEditor *memo = Form2->Memo1;
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    QCOMPARE(RunCompute(QStringLiteral("x"), QStringLiteral("1,")).texts().size(), 1);
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("1,")).texts().size(), 1);
    QCOMPARE(RunCompute(QStringLiteral("1"), QStringLiteral("a,")).texts().size(), 1);
    memo->setPlainText(QStringLiteral("1,2,\n3,4,"));
    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    const QPoint caret = memo->viewport()->mapToGlobal(memo->cursorRect().bottomLeft());

    const SeenMenu seen = OpenMenu([&] { QTest::keyClick(memo, Qt::Key(key), Qt::KeyboardModifiers(modifiers)); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.place, caret);
    QVERIFY(seen.captions.size() > 6);
    QCOMPARE(seen.captions.sliced(seen.captions.size() - 7),
             (QStringList{QStringLiteral("-"), ExactItem, StepsItem, RowOperationsItem, QStringLiteral("-"),
                          ExerciseItem, WorksheetItem}));
    QVERIFY(seen.toolTipsVisible);
    for (const SeenItem &item : {seen.exact, seen.steps, seen.rowOperations}) {
        QVERIFY(!item.enabled);
        QCOMPARE(item.toolTip, NoMatrixReadTip);
        QCOMPARE(item.shownTip, NoMatrixReadTip);
    }
    QCOMPARE(LastReadMatrix.order, 0);
}

void TestExactViewMenu::arrowsReachDisabledItems_data()
{
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<QStringList>("reached"); // each item as it is read, its description after " | "

    const QString tip = QStringLiteral(" | ") + NoMatrixReadTip;
    QTest::newRow("up from the end") << QList<int>{Qt::Key_Up, Qt::Key_Up, Qt::Key_Up,
                                                   Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}
                                     << QStringList{QStringLiteral("Arkusz ćwiczeń…"),
                                                    QStringLiteral("Nowa macierz do ćwiczeń…"),
                                                    QStringLiteral("Działania na wierszach…") + tip,
                                                    QStringLiteral("Kroki eliminacji Gaussa-Jordana…") + tip,
                                                    QStringLiteral("Macierz odwrotna w ułamkach zwykłych…") + tip,
                                                    QStringLiteral("Kroki eliminacji Gaussa-Jordana…") + tip};
    QTest::newRow("down to Qt's own first item")
        << QList<int>{Qt::Key_Down} << QStringList{QStringLiteral("Cofnij\tCtrl+Z")};
    QTest::newRow("a disabled item's letter")
        << QList<int>{Qt::Key_O} << QStringList{QStringLiteral("Macierz odwrotna w ułamkach zwykłych…") + tip};
}

// The arrows, and a disabled item's letter, make it the menu's current
// item, which a screen reader reads with its tooltip as its description;
// Enter on it chooses nothing, and the menu stays open.
void TestExactViewMenu::arrowsReachDisabledItems()
{
    QFETCH(QList<int>, keys);
    QFETCH(QStringList, reached);

    MatrixEditor *memo = Form2->Memo1;
    memo->setFocus();
    QSignalSpy exact(memo, &MatrixEditor::ExactViewRequested);
    QSignalSpy steps(memo, &MatrixEditor::StepsViewRequested);
    const accessibility_events::ToldEvents events;
    QVERIFY(events.active());
    bool openAfterEnter = false;
    OpenMenu([memo] { QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier); },
             [&](QMenu *menu) {
                 for (int key : keys)
                     QTest::keyClick(menu, Qt::Key(key));
                 if (!menu->activeAction()->isEnabled()) {
                     QTest::keyClick(menu, Qt::Key_Return);
                     openAfterEnter = menu->isVisible();
                 }
             });
    QStringList read;
    for (const accessibility_events::Told &told : events.told()) {
        if (told.type != QAccessible::Focus || told.role != QAccessible::MenuItem)
            continue;
        QVERIFY2(told.description.isEmpty() || told.disabled, qPrintable(told.name));
        read << told.name + (told.description.isEmpty() ? QString() : QStringLiteral(" | ") + told.description);
    }
    QCOMPARE(read, reached);
    QVERIFY(openAfterEnter);
    QCOMPARE(exact.count() + steps.count(), 0);
}

// Until an item is current, the menu looks as Qt's own style draws it.
void TestExactViewMenu::theMenuLooksAsQtDrawsIt()
{
    MatrixEditor *memo = Form2->Memo1;
    memo->setFocus();
    QImage ours, qts;
    OpenMenu([memo] { QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier); },
             [&](QMenu *menu) {
                 ours = menu->grab().toImage();
                 menu->setStyle(QApplication::style());
                 qts = menu->grab().toImage();
             });
    QVERIFY(!ours.isNull());
    QCOMPARE(ours, qts);
}

void TestExactViewMenu::whatTheViewIsGiven_data()
{
    using Inversion = ViewRequest::Inversion;
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("path"); // in the test's directory; empty: none
    QTest::addColumn<int>("inversion");
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<std::vector<double>>("reported");

    // clang-format off
    QTest::newRow("inverted, the report shown") << "2" << "2,0\n0,-4" << "wynik.txt" << int(Inversion::Inverted)
        << std::vector<double>{2, 0, 0, -4} << std::vector<double>{0.5, 0, 0, -0.25};
    QTest::newRow("singular line") << "2" << "1,2\n2,4" << "wynik.txt" << int(Inversion::Singular)
        << std::vector<double>{1, 2, 2, 4} << std::vector<double>{};
    QTest::newRow("a path box: not inverted") << "2" << "3,1\n5,2" << "" << int(Inversion::NotRun)
        << std::vector<double>{3, 1, 5, 2} << std::vector<double>{};
    QTest::newRow("a file that cannot be created") << "1" << "7" << "katalog.txt" << int(Inversion::NotRun)
        << std::vector<double>{7} << std::vector<double>{};
    // clang-format on
}

// The matrix that the command read and how its inversion ended; a later
// command that stops in the reader, or before it, changes none of it.
void TestExactViewMenu::whatTheViewIsGiven()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, path);
    QFETCH(int, inversion);
    QFETCH(std::vector<double>, entered);
    QFETCH(std::vector<double>, reported);

    QDir(dir_.path()).mkpath(QStringLiteral("katalog.txt"));
    Form2->Edit2->setText(path.isEmpty() ? QString() : dir_.filePath(path));
    RunCompute(order, rows);
    const auto verify = [&] {
        QCOMPARE(LastReadMatrix.order, order.toInt());
        QCOMPARE(LastReadMatrix.entered, entered);
        QCOMPARE(int(LastReadMatrix.inversion), inversion);
        QCOMPARE(LastReadMatrix.reported, reported);
    };
    verify();
    QCOMPARE(RunCompute(QStringLiteral("2"), QStringLiteral("1,2,3\n4")).texts().size(), 1); // the reader stops
    QCOMPARE(RunCompute(QStringLiteral("5"), QStringLiteral("1,")).texts().size(), 1);       // the line count
    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton);                                       // Clear
    verify();

    // Once a matrix has been read the items have no tooltips of their own.
    Form2->Memo1->setFocus();
    const SeenMenu seen = OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); });
    QVERIFY(seen.exact.enabled);
    QCOMPARE(seen.exact.toolTip, QStringLiteral("Macierz odwrotna w ułamkach zwykłych…"));
    QCOMPARE(seen.exact.shownTip, QString());
    QVERIFY(seen.steps.enabled);
    QCOMPARE(seen.steps.toolTip, QStringLiteral("Kroki eliminacji Gaussa-Jordana…"));
    QCOMPARE(seen.steps.shownTip, QString());
    QVERIFY(seen.rowOperations.enabled);
    QCOMPARE(seen.rowOperations.toolTip, QStringLiteral("Działania na wierszach…"));
    QCOMPARE(seen.rowOperations.shownTip, QString());
}

void TestExactViewMenu::choosingItOpensTheView_data()
{
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("title");

    QTest::newRow("the exact view") << ExactItem << QStringLiteral("Macierz odwrotna w ułamkach zwykłych");
    QTest::newRow("the steps view") << StepsItem << QStringLiteral("Kroki eliminacji Gaussa-Jordana");
    QTest::newRow("the row operations") << RowOperationsItem << QStringLiteral("Działania na wierszach");
}

// Each item opens its view over the window, modal.
void TestExactViewMenu::choosingItOpensTheView()
{
    QFETCH(QString, item);
    QFETCH(QString, title);

    SeenDialog dialog;
    CloseTheDialogThatOpens(dialog);
    Form2->Memo1->setFocus();
    OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); }, Choose(item));
    QCOMPARE(dialog.title, title);
    QCOMPARE(dialog.owner, Form2);
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// Each letter of the menu marks one item only, so that pressing it chooses
// that item at once: "o" the exact view, "e" the steps view, "d" the row
// operations, "n" the new exercise matrix, "a" the worksheet.
void TestExactViewMenu::lettersAmongQtsItems()
{
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    RunCompute(QStringLiteral("1"), QStringLiteral("7"));
    MatrixEditor *memo = Form2->Memo1;
    memo->setFocus();
    QSignalSpy steps(memo, &MatrixEditor::StepsViewRequested);
    QSignalSpy exact(memo, &MatrixEditor::ExactViewRequested);
    SeenDialog dialog;
    CloseTheDialogThatOpens(dialog);
    const SeenMenu seen = OpenMenu([memo] { QTest::keyClick(memo, Qt::Key_F10, Qt::ShiftModifier); },
                                   [](QMenu *menu) { QTest::keyClick(menu, Qt::Key_E); });
    QVERIFY2(seen.captions.contains(QStringLiteral("&Wklej\tCtrl+V")), qPrintable(seen.captions.join(" | "))); // Polish
    QStringList letters;
    for (const QString &caption : seen.captions) {
        if (const QChar letter = Mnemonic(caption.section('\t', 0, 0)); !letter.isNull())
            letters << QString(letter);
    }
    QCOMPARE(Mnemonic(ExactItem), QChar(u'o'));
    QCOMPARE(Mnemonic(StepsItem), QChar(u'e'));
    QCOMPARE(Mnemonic(RowOperationsItem), QChar(u'd'));
    QCOMPARE(Mnemonic(ExerciseItem), QChar(u'n'));
    QCOMPARE(Mnemonic(WorksheetItem), QChar(u'a'));
    QCOMPARE(QSet<QString>(letters.cbegin(), letters.cend()).size(), letters.size());
    QCOMPARE(steps.count(), 1);
    QCOMPARE(exact.count(), 0);
    QCOMPARE(dialog.title, QStringLiteral("Kroki eliminacji Gaussa-Jordana"));
}

void TestExactViewMenu::computeThenTheView_data()
{
    QTest::addColumn<QString>("order");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("path"); // in the test's directory; empty: none
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("aligned"); // what the text and the verdict's label show

    const QString singular = QStringLiteral("Macierz stopnia 2:\n1, 2\n2, 4\n\nWyznacznik: 0\n\n"
                                            "Macierz jest osobliwa: jej wyznacznik wynosi 0.\n");
    QTest::newRow("Example 1: inverted") << "3" << Example1Rows << "wynik.txt" << Example1ExactText
                                         << Example1ExactShown + Example1ExactText.sliced(Example1ExactMatrices.size());
    QTest::newRow("found singular") << "2"
                                    << "1,2\n2,4"
                                    << "wynik.txt" << singular << singular;
    QTest::newRow("a path box: not inverted")
        << "2"
        << "3,1\n5,2"
        << ""
        << "Macierz stopnia 2:\n3, 1\n5, 2\n\nWyznacznik: 1\n\nMacierz odwrotna:\n2, -1\n-5, 3\n\n"
           "Macierz odwrotna = 1/1 · macierz dołączona:\n2, -1\n-5, 3\n"
        << "Macierz stopnia 2:\n3, 1\n5, 2\n\nWyznacznik: 1\n\nMacierz odwrotna:\n 2, -1\n-5,  3\n\n"
           "Macierz odwrotna = 1/1 · macierz dołączona:\n 2, -1\n-5,  3\n";
}

// From end to end: Compute in the window, then the item, and the view's
// whole text is the exact text of what the command read and how its
// inversion ended, which its text and verdict show with the matrices
// aligned. The helper lies beside the test, as beside the program.
void TestExactViewMenu::computeThenTheView()
{
    QFETCH(QString, order);
    QFETCH(QString, rows);
    QFETCH(QString, path);
    QFETCH(QString, text);
    QFETCH(QString, aligned);

    Form2->Edit2->setText(path.isEmpty() ? QString() : dir_.filePath(path));
    RunCompute(order, rows);

    QString whole = QStringLiteral("<no view>");
    QString shown;
    ReadTheView(ExactItem, [&](AnswerView *view) {
        whole = view->run().text().whole();
        shown = view->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText();
        const QLabel *verdict = view->findChild<QLabel *>(QStringLiteral("verdict"));
        if (verdict->isVisible())
            shown += QLatin1Char('\n') + verdict->text() + QLatin1Char('\n');
    });
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(whole, text);
    QCOMPARE(shown, aligned);
}

// Compute, then the steps view from the editor's menu: Example 1's steps,
// shown with their columns aligned, and copied as text and as LaTeX.
void TestExactViewMenu::stepsThroughTheWindow()
{
    Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
    RunCompute(QStringLiteral("3"), QStringLiteral("-1,0,3,\n1,-4,2,\n-9,1,5,"));

    QString whole = QStringLiteral("<no view>");
    QString shown, copied, latex, copiedLatex;
    ReadTheView(StepsItem, [&](AnswerView *view) {
        whole = view->run().text().whole();
        latex = view->run().text().latex();
        shown = view->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText();
        QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("copy")), Qt::LeftButton);
        copied = QGuiApplication::clipboard()->text();
        QTest::mouseClick(view->findChild<QPushButton *>(QStringLiteral("latex")), Qt::LeftButton);
        copiedLatex = QGuiApplication::clipboard()->text();
    });
    QTRY_VERIFY(!QApplication::activeModalWidget());

    QVERIFY(whole.startsWith(QStringLiteral("Eliminacja Gaussa-Jordana: ")));
    QVERIFY(whole.endsWith(QStringLiteral("\nWyznacznik: (-1) · (-4) · (-83/4) = -83\n")));
    QCOMPARE(copied, whole);
    QVERIFY(shown.contains(QStringLiteral("0, 0, -83/4 | -35/4,  1/4, 1\n")));
    QVERIFY(ColumnsAligned(shown));
    QVERIFY(!ColumnsAligned(whole)); // the check can fail
    QCOMPARE(QString(shown).remove(' '), QString(whole).remove(' '));
    QCOMPARE(copiedLatex, latex);
    QVERIFY(latex.startsWith(QStringLiteral("\\[\n\\left(\\begin{array}{rrr|rrr}\n-1 & 0 & 3 & 1 & 0 & 0 \\\\\n")));
}

QTEST_MAIN(TestExactViewMenu)
#include "tst_exact_view_menu.moc"

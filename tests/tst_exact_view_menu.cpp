// The exact view's item in the editor's context menu: where the menu opens,
// when the item can be chosen, which matrix and verdict the view is given,
// and the view's text from Compute on. Runs in a process of its own:
// nothing may have been read before.
#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolTip>

#include <functional>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "exact/exact_view.h"
#include "platform/app_dir.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

namespace {

const QString ItemText = QStringLiteral("Macierz &odwrotna w ułamkach zwykłych…");
const QString NoMatrixReadTip = QStringLiteral("Najpierw naciśnij Licz: widok pokazuje ostatnią wczytaną macierz.");

struct SeenMenu {
    bool shown = false;
    QPoint place;
    QStringList captions; // "-" for a separator
    bool lastEnabled = false;
    bool toolTipsVisible = false;
    QString lastToolTip;
    QString shownTip; // the tooltip shown over the last item; empty: none
};

// Opens the editor's menu by `open`, notes what it shows and closes it, or
// chooses its last item with `choose`.
SeenMenu OpenMenu(const std::function<void()> &open, bool choose = false)
{
    SeenMenu seen;
    QTimer::singleShot(0, [&seen, choose] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen.shown = true;
        seen.place = menu->pos();
        for (const QAction *action : menu->actions())
            seen.captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
        QAction *last = menu->actions().last();
        seen.lastEnabled = last->isEnabled();
        seen.toolTipsVisible = menu->toolTipsVisible();
        seen.lastToolTip = last->toolTip();
        const QPoint over = menu->actionGeometry(last).center();
        QHelpEvent hover(QEvent::ToolTip, over, menu->mapToGlobal(over));
        QApplication::sendEvent(menu, &hover);
        seen.shownTip = QToolTip::isVisible() ? QToolTip::text() : QString();
        QToolTip::hideText();
        if (choose)
            menu->actions().last()->trigger();
        menu->close();
    });
    open();
    return seen;
}

} // namespace

class TestExactViewMenu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void disabledBeforeARead_data();
    void disabledBeforeARead();
    void whatTheViewIsGiven_data();
    void whatTheViewIsGiven();
    void choosingItOpensTheView();
    void computeThenTheView_data();
    void computeThenTheView();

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

// From the keyboard the menu opens at the caret; its last item, after a
// separator, stays disabled while no command has read a matrix, also after
// commands that stop before the reader, and its tooltip says why.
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
    QVERIFY(seen.captions.size() > 2);
    QCOMPARE(seen.captions.last(), ItemText);
    QCOMPARE(seen.captions.at(seen.captions.size() - 2), QStringLiteral("-"));
    QVERIFY(!seen.lastEnabled);
    QVERIFY(seen.toolTipsVisible);
    QCOMPARE(seen.lastToolTip, NoMatrixReadTip);
    QCOMPARE(seen.shownTip, NoMatrixReadTip);
    QCOMPARE(LastReadMatrix.order, 0);
}

void TestExactViewMenu::whatTheViewIsGiven_data()
{
    using Inversion = ExactRequest::Inversion;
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

    // Once a matrix has been read the item has no tooltip of its own.
    Form2->Memo1->setFocus();
    const SeenMenu seen = OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); });
    QVERIFY(seen.lastEnabled);
    QCOMPARE(seen.lastToolTip, QStringLiteral("Macierz odwrotna w ułamkach zwykłych…"));
    QCOMPARE(seen.shownTip, QString());
}

// The item opens the exact view over the window, modal.
void TestExactViewMenu::choosingItOpensTheView()
{
    QString title;
    QWidget *owner = nullptr;
    QTimer::singleShot(0, [&] {
        QTimer::singleShot(50, [&] {
            auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            title = dialog->windowTitle();
            owner = dialog->parentWidget();
            QTest::keyClick(dialog, Qt::Key_Escape);
        });
    });
    Form2->Memo1->setFocus();
    OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); }, true);
    QCOMPARE(title, QStringLiteral("Macierz odwrotna w ułamkach zwykłych"));
    QCOMPARE(owner, Form2);
    QTRY_VERIFY(!QApplication::activeModalWidget());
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
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    connect(&poll, &QTimer::timeout, this, [&] {
        auto *view = qobject_cast<ExactView *>(QApplication::activeModalWidget());
        if (!view || (view->working() && waited.elapsed() < 60'000))
            return;
        poll.stop();
        whole = view->run().text().whole();
        shown = view->findChild<QPlainTextEdit *>(QStringLiteral("text"))->toPlainText();
        const QLabel *verdict = view->findChild<QLabel *>(QStringLiteral("verdict"));
        if (verdict->isVisible())
            shown += QLatin1Char('\n') + verdict->text() + QLatin1Char('\n');
        QTest::keyClick(view, Qt::Key_Escape);
    });
    poll.start(20);
    Form2->Memo1->setFocus();
    OpenMenu([] { QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier); }, true);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    QCOMPARE(whole, text);
    QCOMPARE(shown, aligned);
}

QTEST_MAIN(TestExactViewMenu)
#include "tst_exact_view_menu.moc"

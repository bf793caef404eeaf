// The exact view's dialog: its title, buttons and states, the progress
// page, Kopiuj, Enter, Escape and closing, the verdict apart from the text,
// the width, what a screen reader gets and hears, the short form, a helper
// that cannot run, cancelling the largest input, and where the program
// finds the helper.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "exact_fixture.h"
#include "platform/stand_in_fonts.h"
#include "support/accessibility_events.h"
#include "support/child_processes.h"
#include "support/expected_texts.h"
#include "support/view_parts.h"
#include "view_texts/shown_text.h"
#include "views/answer_view.h"
#include "views/exact_view.h"
#include "views/helper_path.h"

namespace {

using exact_fixture::ExactDialog;

const QString Title = QStringLiteral("Macierz odwrotna w ułamkach zwykłych");
const QString Example1Verdict = QStringLiteral("Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości "
                                               "zaokrąglonych do 3 miejsc po przecinku: 0 z 9.");
const QString NotStarted = QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.");

ViewRequest Example1()
{
    return exact_fixture::ProgramRequest(3, {-1, 0, 3, 1, -4, 2, -9, 1, 5});
}

// Order n with random 309-digit elements, not run.
ViewRequest Huge(int n)
{
    QRandomGenerator random(n);
    ViewRequest request;
    request.order = n;
    for (int k = 0; k < n * n; ++k)
        request.entered.push_back((random.bounded(2) ? -1 : 1) * (1e308 + random.generateDouble() * 7.9e307));
    return request;
}

// A stand-in helper in `dir` that runs the real one and passes its answer
// on a line at a time, a pause before each.
QString SlowHelper(const QTemporaryDir &dir)
{
    const QString path = dir.filePath(QStringLiteral("slow-helper"));
    QFile script(path);
    if (!script.open(QIODevice::WriteOnly))
        return QString();
    script.write("#!/bin/sh\n'" + exact_fixture::HelperPath().toUtf8()
                 + "' | while IFS= read -r line; do sleep 0.05; printf '%s\\n' \"$line\"; done\n");
    script.close();
    script.setPermissions(script.permissions() | QFile::ExeOwner);
    return path;
}

// When a widget is first shown, on a clock started with it.
class ShowClock : public QObject {
public:
    explicit ShowClock(QWidget *widget)
    {
        widget->installEventFilter(this);
        clock_.start();
    }
    qint64 firstShown() const { return shown_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show && shown_ < 0)
            shown_ = clock_.elapsed();
        return false;
    }

private:
    QElapsedTimer clock_;
    qint64 shown_ = -1;
};

// The text that a text view held when it first took the focus.
class FocusWatch : public QObject {
public:
    explicit FocusWatch(QPlainTextEdit *view) { view->installEventFilter(this); }
    const QString &textAtFocus() const { return text_; }
    bool focused() const { return focused_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::FocusIn && !focused_) {
            focused_ = true;
            text_ = static_cast<QPlainTextEdit *>(watched)->toPlainText();
        }
        return false;
    }

private:
    bool focused_ = false;
    QString text_;
};

// The caret that a screen reader reads at: the text interface's.
int Caret(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->textInterface()->cursorPosition();
}

bool Focused(QWidget *widget)
{
    return QAccessible::queryAccessibleInterface(widget)->state().focused;
}

// Whether the event loop runs a timer posted now.
bool Answering()
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QTest::qWait(50);
    return ran;
}

// A matrix's rows, one a line, aligned as the view shows them: each
// element right-justified to its column's widest.
QStringList AlignedRows(const QStringList &rows)
{
    QList<QStringList> elements;
    QList<qsizetype> widths;
    for (const QString &row : rows) {
        elements << row.split(QStringLiteral(", "));
        widths.resize(elements.back().size());
        for (qsizetype j = 0; j < elements.back().size(); ++j)
            widths[j] = std::max(widths[j], elements.back()[j].size());
    }
    QStringList aligned;
    for (QStringList &row : elements) {
        for (qsizetype j = 0; j < row.size(); ++j)
            row[j] = row[j].rightJustified(widths[j]);
        aligned << row.join(QStringLiteral(", "));
    }
    return aligned;
}

// The short form of a whole text longer than LongText: its matrices
// aligned, and each whose aligned rows take more than LongRows characters
// (their line feeds counted) cut to the count line under its heading.
QString ShortFormOf(const QString &whole)
{
    const QStringList lines = whole.split('\n'); // the last is empty: the text ends in a line feed
    QString shortForm;
    for (qsizetype i = 0; i + 1 < lines.size();) {
        const QString &line = lines[i++];
        shortForm += line + '\n';
        if (!line.startsWith(QStringLiteral("Macierz stopnia")) && !line.startsWith(QStringLiteral("Macierz odwrotna")))
            continue;
        qsizetype end = i;
        while (end + 1 < lines.size() && !lines[end].isEmpty())
            ++end;
        const QStringList rows = AlignedRows(lines.mid(i, end - i));
        const qsizetype characters = rows.join('\n').size() + 1;
        if (characters > shown_text::LongRows)
            shortForm += QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
        else
            shortForm += rows.join('\n') + '\n';
        i = end;
    }
    return shortForm;
}

} // namespace

class TestExactView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete owner; }
    void whileWorkingAndAfter();
    void progressPage();
    void progressCounts();
    void copy();
    void enterPressesTheFocusedButton_data();
    void enterPressesTheFocusedButton();
    void closing_data();
    void closing();
    void keepsItsWidth_data();
    void keepsItsWidth();
    void accessibleText();
    void screenReader();
    void shortForm();
    void helperFails_data();
    void helperFails();
    void helperNotStarted_data();
    void helperNotStarted();
    void cancel_data();
    void cancel();
    void modalOverOwner();
    void helperPath_data();
    void helperPath();

private:
    QWidget *owner = nullptr;
};

void TestExactView::initTestCase()
{
    owner = new QWidget;
    owner->resize(400, 300);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
}

// At first Kopiuj and Kopiuj jako LaTeX are disabled and nothing else
// shows; with the answer come the text without its verdict, in the editor's
// fixed-width font, the verdict under it, the two copies and Zamknij, and
// the focus goes to the text with the caret at its start.
void TestExactView::whileWorkingAndAfter()
{
    ExactDialog view(owner, Example1(), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QCOMPARE(view.windowTitle(), Title);
    QCOMPARE(view.parentWidget(), owner);
    QCOMPARE(Button(view, "copy")->text(), QStringLiteral("&Kopiuj"));
    QCOMPARE(Button(view, "latex")->text(), QStringLiteral("Kopiuj jako &LaTeX"));
    QCOMPARE(Button(view, "close")->text(), QStringLiteral("&Zamknij"));
    QCOMPARE(Button(view, "cancel")->text(), QStringLiteral("&Anuluj"));
    QVERIFY(view.working());
    QVERIFY(!Button(view, "copy")->isEnabled());
    QVERIFY(!Button(view, "latex")->isEnabled());
    QVERIFY(!Button(view, "close")->isVisible());
    QVERIFY(!Button(view, "cancel")->isVisible());

    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(ready));
    QCOMPARE(ready.count(), 1);
    QVERIFY(!view.working());
    QCOMPARE(TextView(view)->toPlainText(), Example1ExactShown);
    QCOMPARE(VerdictLabel(view)->text(), Example1Verdict);
    QVERIFY(TextView(view)->isVisible());
    QVERIFY(VerdictLabel(view)->isVisible());
    QVERIFY(TextView(view)->isReadOnly());
    QCOMPARE(QApplication::focusWidget(), TextView(view));
    QCOMPARE(TextView(view)->textCursor().position(), 0);
    QCOMPARE(TextView(view)->font(), EditorFont());
    QVERIFY(QFontInfo(TextView(view)->font()).fixedPitch());
    QVERIFY(Button(view, "copy")->isEnabled());
    QVERIFY(Button(view, "latex")->isEnabled());
    QVERIFY(Button(view, "close")->isVisible());
    QVERIFY(!Button(view, "cancel")->isVisible());
}

// A helper that answers slowly: "Liczę…" with its bar and Anuluj show, but
// not before ProgressDelay.
void TestExactView::progressPage()
{
    QTemporaryDir dir;
    const QString helper = SlowHelper(dir);
    QVERIFY(!helper.isEmpty());
    ExactDialog view(owner, Example1(), helper);
    QSignalSpy ready(&view, &ExactDialog::ready);
    auto *working = view.findChild<QLabel *>(QStringLiteral("working"));
    const ShowClock clock(working->parentWidget()); // the page under the blank one
    view.show();
    QVERIFY(!working->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(working->isVisible(), 10'000);
    QVERIFY2(clock.firstShown() >= AnswerView::ProgressDelay, qPrintable(QString::number(clock.firstShown())));
    QVERIFY(view.working());
    QCOMPARE(working->text(), QStringLiteral("Liczę…"));
    QVERIFY(view.findChild<QProgressBar *>(QStringLiteral("progress"))->isVisible());
    QVERIFY(Button(view, "cancel")->isVisible());
    QVERIFY(WaitReady(ready));
    QCOMPARE(TextView(view)->toPlainText(), Example1ExactShown);
    QVERIFY(!working->isVisible());
}

// The bar is busy until the first element comes, then counts each as it
// comes, up to all that the answer holds.
void TestExactView::progressCounts()
{
    QTemporaryDir dir;
    const QString helper = SlowHelper(dir);
    QVERIFY(!helper.isEmpty());
    ExactDialog view(owner, Example1(), helper);
    QSignalSpy ready(&view, &ExactDialog::ready);
    auto *bar = view.findChild<QProgressBar *>(QStringLiteral("progress"));
    QCOMPARE(bar->maximum(), 0);
    QList<int> counts;
    bool barAgrees = true;
    // After the view's own slot, which moves the bar.
    connect(&view.run(), &HelperRun::progressed, this, [&](int read, int expected) {
        if (read == 0 || expected == 0) {
            barAgrees = barAgrees && bar->maximum() == 0;
            return;
        }
        barAgrees = barAgrees && bar->value() == read && bar->maximum() == expected;
        counts << read;
    });
    view.show();
    QVERIFY(WaitReady(ready));
    QVERIFY(barAgrees);
    const int all = view.exactText().elementsExpected();
    QVERIFY(all > 0);
    QCOMPARE(bar->maximum(), all);
    QVERIFY(!counts.isEmpty());
    QCOMPARE(counts.last(), all);
    QVERIFY(std::is_sorted(counts.cbegin(), counts.cend()));
    // A line at a time: most counts are seen on their way.
    QVERIFY2(QSet<int>(counts.cbegin(), counts.cend()).size() > all / 2, qPrintable(QString::number(counts.size())));
}

// Kopiuj copies the whole text, Kopiuj jako LaTeX the text's LaTeX; the
// dialog stays.
void TestExactView::copy()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ExactDialog view(owner, Example1(), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QTest::mouseClick(Button(view, "copy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Example1ExactText);
    QTest::mouseClick(Button(view, "latex"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), view.exactText().latex());
    QVERIFY(view.isVisible());
}

void TestExactView::enterPressesTheFocusedButton_data()
{
    QTest::addColumn<int>("tabs"); // from the text
    QTest::addColumn<QString>("focused");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("copies"); // "text", "latex" or nothing
    QTest::addColumn<bool>("closes");

    QTest::newRow("Kopiuj, Return") << 2 << "copy" << int(Qt::Key_Return) << "text" << false;
    QTest::newRow("Kopiuj, keypad Enter") << 2 << "copy" << int(Qt::Key_Enter) << "text" << false;
    QTest::newRow("Kopiuj jako LaTeX") << 3 << "latex" << int(Qt::Key_Return) << "latex" << false;
    QTest::newRow("Zamknij") << 4 << "close" << int(Qt::Key_Return) << "" << true;
    QTest::newRow("in the text: Zamknij") << 0 << "text" << int(Qt::Key_Return) << "" << true;
}

// As in the main window. Anuluj's own row is among cancel's.
void TestExactView::enterPressesTheFocusedButton()
{
    QFETCH(int, tabs);
    QFETCH(QString, focused);
    QFETCH(int, key);
    QFETCH(QString, copies);
    QFETCH(bool, closes);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ExactDialog view(owner, Example1(), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(ready));
    QSignalSpy finished(&view, &QDialog::finished);
    for (int i = 0; i < tabs; ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), focused);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key(key),
                    key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
    const QString copied = copies == "text"    ? Example1ExactText
                           : copies == "latex" ? view.exactText().latex()
                                               : QStringLiteral("before");
    QCOMPARE(QGuiApplication::clipboard()->text(), copied);
    QCOMPARE(finished.count(), closes ? 1 : 0);
    QCOMPARE(view.isVisible(), !closes);
}

void TestExactView::closing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Escape in the text, at its caret") << "Escape in the text";
    QTest::newRow("Zamknij") << "Zamknij";
    QTest::newRow("Alt+Z") << "Alt+Z";
    QTest::newRow("the window's close") << "close";
}

void TestExactView::closing()
{
    QFETCH(QString, how);

    ExactDialog view(owner, Example1(), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(ready));
    QSignalSpy finished(&view, &QDialog::finished);
    if (how == "Escape") {
        QTest::keyClick(&view, Qt::Key_Escape);
    } else if (how == "Escape in the text") {
        QCOMPARE(QApplication::focusWidget(), TextView(view));
        QTest::keyClick(TextView(view), Qt::Key_Down);
        QVERIFY(TextView(view)->textCursor().position() > 0);
        QTest::keyClick(TextView(view), Qt::Key_Escape);
    } else if (how == "Zamknij") {
        QTest::mouseClick(Button(view, "close"), Qt::LeftButton);
    } else if (how == "Alt+Z") {
        QTest::keyClick(&view, Qt::Key_Z, Qt::AltModifier);
    } else {
        view.close();
    }
    // A button's shortcut clicks it as the mouse would, a moment later.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!view.isVisible());
}

void TestExactView::keepsItsWidth_data()
{
    QTest::addColumn<ViewRequest>("request");
    QTest::addColumn<bool>("verdict");

    ViewRequest notRun = exact_fixture::ProgramRequest(2, {3, 1, 5, 2});
    notRun.inversion = ViewRequest::Inversion::NotRun;
    ViewRequest longRowsSingular = Huge(3);
    longRowsSingular.inversion = ViewRequest::Inversion::Singular;
    QTest::newRow("Example 1: a verdict") << Example1() << true;
    QTest::newRow("not inverted: no verdict") << notRun << false;
    QTest::newRow("rows of 900 digits, no verdict") << Huge(3) << false;
    QTest::newRow("rows of 900 digits, a verdict") << longRowsSingular << true;
}

// The dialog stays as wide as it opened, the rows scroll sideways, and the
// verdict wraps: at the width it opened and at its narrowest (which the row
// of buttons sets), all of it shows inside the dialog.
void TestExactView::keepsItsWidth()
{
    QFETCH(ViewRequest, request);
    QFETCH(bool, verdict);

    ExactDialog view(owner, request, exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    const int opened = view.width();
    QVERIFY(opened <= view.screen()->availableGeometry().width());
    QVERIFY(WaitReady(ready));
    QTest::qWait(50); // any resize the text would bring
    QCOMPARE(view.width(), opened);
    QCOMPARE(TextView(view)->lineWrapMode(), QPlainTextEdit::NoWrap);
    QLabel *label = VerdictLabel(view);
    QCOMPARE(label->isVisible(), verdict);
    QCOMPARE(label->text().isEmpty(), !verdict);
    if (request.order == 3 && request.entered[0] != -1) // the long rows
        QVERIFY(TextView(view)->horizontalScrollBar()->maximum() > 0);
    if (!verdict)
        return;

    const int narrowest = view.minimumSizeHint().width();
    for (const int width : {opened, narrowest}) {
        view.resize(width, view.height());
        QTRY_COMPARE(view.width(), width);
        QCoreApplication::processEvents();
        QVERIFY(label->wordWrap());
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        QVERIFY(view.rect().contains(QRect(label->mapTo(&view, QPoint(0, 0)), label->size())));
    }
    QVERIFY(label->fontMetrics().horizontalAdvance(label->text()) > label->width()); // at its narrowest, it must wrap
}

// A screen reader gets the text without its verdict by the view's value and
// through its text interface, the view named by the title, and the verdict
// as the label's name: together, the whole text.
void TestExactView::accessibleText()
{
    ExactDialog view(owner, Example1(), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(TextView(view));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), Title);
    QCOMPARE(accessible->text(QAccessible::Value), Example1ExactShown);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), Example1ExactShown);
    QAccessibleInterface *label = QAccessible::queryAccessibleInterface(VerdictLabel(view));
    QVERIFY(label);
    QCOMPARE(label->text(QAccessible::Name), Example1Verdict);
    QCOMPARE(accessible->text(QAccessible::Value) + '\n' + label->text(QAccessible::Name) + '\n',
             Example1ExactShown + Example1ExactText.sliced(Example1ExactMatrices.size()));
}

// What a screen reader is told and finds through the accessible interfaces:
// the focus on the text when it arrives (given before the text), the caret
// at its start, a caret event for Down and where the arrows, Home and End
// move it, and from the text, Tab to the verdict.
void TestExactView::screenReader()
{
    QTemporaryDir dir;
    const QString helper = SlowHelper(dir); // the text comes to an active window
    QVERIFY(!helper.isEmpty());
    ExactDialog view(owner, Example1(), helper);
    QSignalSpy ready(&view, &ExactDialog::ready);
    QPlainTextEdit *text = TextView(view);
    const FocusWatch watch(text);
    accessibility_events::ToldEvents events;
    QVERIFY(events.active());
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(view.working());
    QVERIFY(WaitReady(ready));
    QVERIFY(Focused(text));
    QCOMPARE(Caret(text), 0);
    // The focus first, then the text and its caret: a reader told of the
    // caret before the focus announces neither.
    QVERIFY(watch.focused());
    QCOMPARE(watch.textAtFocus(), QString());
    QVERIFY(events.count(QAccessible::Focus, text) > 0);

    const int firstLine = int(Example1ExactShown.indexOf('\n')) + 1;
    events.clear();
    QTest::keyClick(text, Qt::Key_Down);
    QCOMPARE(Caret(text), firstLine);
    QCOMPARE(events.count(QAccessible::TextCaretMoved, text), 1);
    QCOMPARE(events.told().last().cursor, firstLine);
    QTest::keyClick(text, Qt::Key_Up);
    QCOMPARE(Caret(text), 0);
    QTest::keyClick(text, Qt::Key_End);
    QCOMPARE(Caret(text), firstLine - 1);
    QTest::keyClick(text, Qt::Key_Right);
    QCOMPARE(Caret(text), firstLine);
    QTest::keyClick(text, Qt::Key_End, Qt::ControlModifier);
    QCOMPARE(Caret(text), int(Example1ExactShown.size()));
    QTest::keyClick(text, Qt::Key_Home, Qt::ControlModifier);
    QCOMPARE(Caret(text), 0);

    events.clear();
    QTest::keyClick(text, Qt::Key_Tab);
    QLabel *label = VerdictLabel(view);
    QVERIFY(Focused(label));
    QVERIFY(events.count(QAccessible::Focus, label) > 0);
    QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), Example1Verdict);
    QTest::keyClick(label, Qt::Key_Tab);
    QVERIFY(Focused(Button(view, "copy")));
}

// Order 30 with 309-digit elements: the adjugate's rows run to millions of
// characters, the entered matrix's to 280,000. Not inverted: no verdict.
void TestExactView::shortForm()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ExactDialog view(owner, Huge(30), exact_fixture::HelperPath());
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    const QString whole = view.run().text().whole();
    QVERIFY(whole.size() > shown_text::LongText);
    const QString shown = TextView(view)->toPlainText();
    QCOMPARE(shown, ShortFormOf(whole));
    QVERIFY(!VerdictLabel(view)->isVisible());
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(TextView(view));
    QCOMPARE(accessible->text(QAccessible::Value), shown);
    QTest::mouseClick(Button(view, "copy"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text() == whole); // not QCOMPARE: millions of characters
}

void TestExactView::helperFails_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("sentence");

    const QString broken = QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");
    QTest::newRow("no path") << "" << NotStarted;
    QTest::newRow("missing") << QDir::temp().filePath(QStringLiteral("no-such-helper")) << NotStarted;
    QTest::newRow("not executable") << QFINDTESTDATA("tst_exact_view.cpp") << NotStarted;
    QTest::newRow("ends at once") << "/bin/true" << broken;
    QTest::newRow("fails") << "/bin/false" << broken;
    QTest::newRow("answers nonsense") << "/bin/cat" << broken;
}

// One sentence in place of the text, which ready() announces to whoever
// connected right after the constructor, also when it comes at once; there
// is nothing to copy. A helper given by its path, not searched for, names
// no places.
void TestExactView::helperFails()
{
    QFETCH(QString, helper);
    QFETCH(QString, sentence);

    ExactDialog view(owner, Example1(), helper);
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(Message(view)->text(), sentence);
    QVERIFY(Message(view)->isVisible());
    QVERIFY(!TextView(view)->isVisible());
    QVERIFY(!Button(view, "copy")->isEnabled());
    QVERIFY(!Button(view, "latex")->isEnabled());
    QVERIFY(Button(view, "close")->isVisible());
    QCOMPARE(ChildProcesses(), 0);
}

void TestExactView::helperNotStarted_data()
{
    QTest::addColumn<QStringList>("present"); // executable files that cannot run, relative to the prefix
    QTest::addColumn<QStringList>("named");

    const QString beside = QStringLiteral("bin/macierz-odwrotna-exact");
    const QString installed = QStringLiteral("lib/macierz-odwrotna/macierz-odwrotna-exact");
    QTest::newRow("none found") << QStringList() << QStringList{beside, installed};
    QTest::newRow("the installed one cannot run") << QStringList{installed} << QStringList{beside, installed};
    QTest::newRow("the one beside cannot run") << QStringList{beside} << QStringList{beside};
}

// A helper searched for and not started: the sentence, then the files
// tried, up to the one that would not run.
void TestExactView::helperNotStarted()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, named);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("lib/macierz-odwrotna")));
    for (const QString &file : present) {
        QFile helper(prefix.filePath(file)); // empty: no program the system can run
        QVERIFY(helper.open(QIODevice::WriteOnly));
        QVERIFY(helper.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    }
    QStringList places;
    for (const QString &file : named)
        places << prefix.filePath(file);

    ExactDialog view(owner, Example1(), ExactHelperPath(prefix.filePath(QStringLiteral("bin"))));
    QSignalSpy ready(&view, &ExactDialog::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QCOMPARE(Message(view)->text(), NotStarted + QStringLiteral("\nSzukano: ") + places.join(QStringLiteral("; ")));
    QVERIFY(Message(view)->isVisible());
    QCOMPARE(ChildProcesses(), 0);
}

void TestExactView::cancel_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape before it starts") << "Escape before";
    QTest::newRow("Escape at once") << "Escape";
    QTest::newRow("closed at once") << "close";
    QTest::newRow("Anuluj under Liczę…") << "Anuluj";
    QTest::newRow("Enter on Anuluj") << "Enter";
}

// The largest input: the helper is killed, nothing of it stays, and the
// dialog and its owner answer at once.
void TestExactView::cancel()
{
    QFETCH(QString, how);

    ExactDialog view(owner, Huge(50), exact_fixture::HelperPath());
    view.show();
    QVERIFY(view.working());
    QSignalSpy finished(&view, &QDialog::finished);
    qint64 helper = 0;
    if (how == "Escape before") {
        QTest::keyClick(&view, Qt::Key_Escape);
    } else {
        QTRY_VERIFY(view.run().helperProcessId() > 0);
        helper = view.run().helperProcessId();
        QCOMPARE(ChildProcesses(), 1);
    }
    if (how == "Escape") {
        QTest::keyClick(&view, Qt::Key_Escape);
    } else if (how == "close") {
        view.close();
    } else if (how == "Anuluj" || how == "Enter") {
        QPushButton *cancel = Button(view, "cancel");
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 10'000);
        const QLabel *working = view.findChild<QLabel *>(QStringLiteral("working"));
        QCOMPARE(working->text(), QStringLiteral("Liczę…"));
        QVERIFY(working->isVisible());
        QVERIFY(view.findChild<QProgressBar *>(QStringLiteral("progress"))->isVisible());
        QVERIFY(!Button(view, "copy")->isEnabled());
        QVERIFY(!Button(view, "close")->isVisible());
        if (how == "Anuluj") {
            QTest::mouseClick(cancel, Qt::LeftButton);
        } else {
            QVERIFY(QTest::qWaitForWindowActive(&view));
            if (QApplication::focusWidget() != cancel)
                QTest::keyClick(&view, Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), cancel);
            QTest::keyClick(cancel, Qt::Key_Return);
        }
    }
    QCOMPARE(finished.count(), 1);
    QVERIFY(!view.isVisible());
    QVERIFY(!view.working());
    QVERIFY(Answering());
    QCOMPARE(ChildProcesses(), 0);
    QCOMPARE(view.run().helperProcessId(), 0);
    if (helper > 0)
        QVERIFY(::kill(static_cast<pid_t>(helper), 0) == -1 && errno == ESRCH);
    QVERIFY(owner->isVisible());
}

// The entry point runs the dialog modal over its owner until it is closed.
void TestExactView::modalOverOwner()
{
    QString title;
    QWidget *parent = nullptr;
    bool modal = false;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QVERIFY(box);
        title = box->windowTitle();
        parent = box->parentWidget();
        modal = box->isModal();
        QTest::keyClick(box, Qt::Key_Escape);
    });
    ShowExactView(owner, Example1(), ExactHelperSearch{exact_fixture::HelperPath(), {}});
    QCOMPARE(title, Title);
    QCOMPARE(parent, owner);
    QVERIFY(modal);
    QCOMPARE(ChildProcesses(), 0);
}

// Beside the program in the build tree, else where `make install` puts it;
// the places tried named absolute and clean, in order, up to the one found.
void TestExactView::helperPath_data()
{
    QTest::addColumn<QString>("programDir"); // relative to the prefix
    QTest::addColumn<QStringList>("executables");
    QTest::addColumn<QStringList>("others"); // present, not executable
    QTest::addColumn<QString>("found");
    QTest::addColumn<QStringList>("tried");

    const QString beside = QStringLiteral("bin/macierz-odwrotna-exact");
    const QString installed = QStringLiteral("lib/macierz-odwrotna/macierz-odwrotna-exact");
    const QStringList both{beside, installed};
    QTest::newRow("beside the program") << "bin" << QStringList{beside} << QStringList() << beside
                                        << QStringList{beside};
    QTest::newRow("installed") << "bin" << QStringList{installed} << QStringList() << installed << both;
    QTest::newRow("both: beside first") << "bin" << both << QStringList() << beside << QStringList{beside};
    QTest::newRow("beside, not executable")
        << "bin" << QStringList{installed} << QStringList{beside} << installed << both;
    QTest::newRow("neither") << "bin" << QStringList() << both << "" << both;
    QTest::newRow("a directory spelled roundabout") << "lib/../bin/." << QStringList() << QStringList() << "" << both;
}

void TestExactView::helperPath()
{
    QFETCH(QString, programDir);
    QFETCH(QStringList, executables);
    QFETCH(QStringList, others);
    QFETCH(QString, found);
    QFETCH(QStringList, tried);

    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("lib/macierz-odwrotna")));
    for (const QString &file : executables + others) {
        QFile helper(prefix.filePath(file));
        QVERIFY(helper.open(QIODevice::WriteOnly));
        const QFile::Permissions readable = QFile::ReadOwner | QFile::WriteOwner;
        QVERIFY(helper.setPermissions(executables.contains(file) ? readable | QFile::ExeOwner : readable));
    }
    QStringList places;
    for (const QString &file : tried)
        places << prefix.filePath(file);
    const ExactHelperSearch search = ExactHelperPath(prefix.path() + '/' + programDir);
    QCOMPARE(search.path, found.isEmpty() ? QString() : prefix.filePath(found));
    QCOMPARE(search.tried, places);
}

QTEST_MAIN(TestExactView)
#include "tst_exact_view.moc"

// The steps view's dialog over texts of the test's own: one complete from
// the start that needs no helper (as for an order above 10), and one that
// counts the columns of a stand-in helper, a small script written for the
// test that answers a column at a time. Its title, buttons and keys, the
// progress bar counting the columns, the two copies, Escape and Anuluj while
// the helper works, and a helper that breaks or cannot start.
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
#include <QSet>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>

#include "platform/stand_in_fonts.h"
#include "support/accessibility_events.h"
#include "support/child_processes.h"
#include "support/view_parts.h"
#include "views/answer_view.h"
#include "views/exact_view.h"
#include "views/steps_view.h"

namespace {

const QString Title = QStringLiteral("Kroki eliminacji Gaussa-Jordana");
const QString NotStarted = QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.");
const QString Broken = QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");
const QString OrderAbove10 = QStringLiteral(
    "Kroki eliminacji są pokazywane dla macierzy stopnia najwyżej 10; ta macierz ma stopień 11.\n");

// A text that needs no helper: complete from the start.
class FixedText final : public AnswerText {
public:
    explicit FixedText(const QString &text)
        : text_(text)
    {
    }
    QByteArray HelperInput() const override { return QByteArray(); }
    bool Take(QByteArrayView) override { return false; }
    bool complete() const override { return true; }
    int stepsDone() const override { return 0; }
    int stepsExpected() const override { return 0; }
    const QString &whole() const override { return text_; }
    QString shown() const override { return text_; }
    QString verdict() const override { return QString(); }
    QString latex() const override { return text_; }

private:
    QString text_;
};

// The answer of the stand-in helper to the input "columns n": the lines
// "column 1" to "column n", then "end". The whole text has a line for each
// column; what the view shows and the LaTeX differ from it, so that the
// test sees which one went where.
class ColumnsText final : public AnswerText {
public:
    explicit ColumnsText(int columns)
        : columns_(columns)
    {
    }
    QByteArray HelperInput() const override { return "columns " + QByteArray::number(columns_) + '\n'; }
    bool Take(QByteArrayView bytes) override
    {
        if (malformed_)
            return false;
        pending_ += bytes.toByteArray();
        for (qsizetype end; (end = pending_.indexOf('\n')) >= 0; pending_.remove(0, end + 1)) {
            const QByteArray line = pending_.first(end);
            if (!ended_ && done_ == columns_ && line == "end") {
                ended_ = true;
            } else if (!ended_ && line == "column " + QByteArray::number(done_ + 1)) {
                ++done_;
                text_ += QStringLiteral("Kolumna %1: gotowa.\n").arg(done_);
            } else {
                malformed_ = true;
                return false;
            }
        }
        return true;
    }
    bool complete() const override { return ended_ && pending_.isEmpty(); }
    int stepsDone() const override { return done_; }
    int stepsExpected() const override { return columns_; }
    const QString &whole() const override { return text_; }
    QString shown() const override { return QStringLiteral("Pokazane:\n") + text_; }
    QString verdict() const override { return QString(); }
    QString latex() const override { return QStringLiteral("\\[\n") + text_ + QStringLiteral("\\]\n"); }

private:
    const int columns_;
    QByteArray pending_;
    QString text_;
    int done_ = 0;
    bool ended_ = false;
    bool malformed_ = false;
};

// The stand-in helper: a line for each column asked for, `pause` seconds
// before each; `after` runs once the answer is out.
QByteArray ColumnsHelper(const QByteArray &pause, const QByteArray &after = QByteArray())
{
    return "read -r word n\nk=1\nwhile [ $k -le $n ]; do sleep " + pause
           + "; echo \"column $k\"; k=$((k + 1)); done\necho end\n" + after;
}

// Whether a widget has been shown since the watch began.
class ShowWatch : public QObject {
public:
    explicit ShowWatch(QWidget *widget) { widget->installEventFilter(this); }
    bool shown() const { return shown_; }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        shown_ = shown_ || event->type() == QEvent::Show;
        return false;
    }

private:
    bool shown_ = false;
};

// The letter that a caption's "&" marks, lower case.
QChar Mnemonic(const QString &caption)
{
    const qsizetype at = caption.indexOf('&');
    return at >= 0 && at + 1 < caption.size() ? caption[at + 1].toLower() : QChar();
}

} // namespace

class TestStepsView : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete owner; }
    void whileWorkingAndAfter();
    void progressCountsColumns();
    void copies_data();
    void copies();
    void closing_data();
    void closing();
    void helperFails_data();
    void helperFails();
    void helperNotStarted();
    void noHelperNeeded();
    void modalOverOwner();
    void heardAsTheTitleAndTheText();

private:
    // A stand-in helper beside the test program, where programs may run;
    // /tmp may be noexec.
    QString Script(const QString &name, const QByteArray &body);

    QTemporaryDir dir{QCoreApplication::applicationDirPath() + QStringLiteral("/stand-in-helpers-XXXXXX")};
    QWidget *owner = nullptr;
};

void TestStepsView::initTestCase()
{
    QVERIFY(dir.isValid());
    owner = new QWidget;
    owner->resize(400, 300);
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
}

QString TestStepsView::Script(const QString &name, const QByteArray &body)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + body) < 0)
        return QString();
    file.close();
    file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return path;
}

// Titled as the steps view, over its owner. While the helper works the two
// copies are disabled and Zamknij hidden; then the shown text fills the view
// in the editor's fixed-width font, with the focus and the caret at its
// start, no verdict under it, and the copies and Zamknij come.
void TestStepsView::whileWorkingAndAfter()
{
    const QString helper = Script(QStringLiteral("columns"), ColumnsHelper("0"));
    ColumnsText text(3);
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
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

    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(ready));
    QCOMPARE(ready.count(), 1);
    QCOMPARE(TextView(view)->toPlainText(),
             QStringLiteral("Pokazane:\nKolumna 1: gotowa.\nKolumna 2: gotowa.\nKolumna 3: gotowa.\n"));
    QCOMPARE(TextView(view)->accessibleName(), Title);
    QCOMPARE(TextView(view)->font(), EditorFont());
    QVERIFY(QFontInfo(TextView(view)->font()).fixedPitch());
    QVERIFY(!view.findChild<QLabel *>(QStringLiteral("verdict"))->isVisible());
    QCOMPARE(QApplication::focusWidget(), TextView(view));
    QCOMPARE(TextView(view)->textCursor().position(), 0);
    QVERIFY(Button(view, "copy")->isEnabled());
    QVERIFY(Button(view, "latex")->isEnabled());
    QVERIFY(Button(view, "close")->isVisible());
    QVERIFY(Button(view, "close")->isDefault());
    QVERIFY(!Button(view, "cancel")->isVisible());
}

// "Liczę…" with its bar and Anuluj after ProgressDelay; the bar is busy
// until the first column is done, then counts the columns, of n.
void TestStepsView::progressCountsColumns()
{
    const QString helper = Script(QStringLiteral("slow-columns"), ColumnsHelper("0.1"));
    ColumnsText text(5);
    QElapsedTimer clock; // started before the dialog's own delay
    clock.start();
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
    auto *working = view.findChild<QLabel *>(QStringLiteral("working"));
    auto *bar = view.findChild<QProgressBar *>(QStringLiteral("progress"));
    QList<int> counts;
    bool barAgrees = true;
    // After the view's own slot, which moves the bar.
    connect(&view.run(), &HelperRun::progressed, this, [&](int done, int expected) {
        barAgrees = barAgrees && expected == 5
                    && (done == 0 ? bar->maximum() == 0 : bar->maximum() == 5 && bar->value() == done);
        counts << done;
    });
    view.show();
    QVERIFY(!working->isVisible());
    QTRY_VERIFY_WITH_TIMEOUT(working->isVisible(), 10'000);
    QVERIFY(clock.elapsed() >= AnswerView::ProgressDelay);
    QCOMPARE(working->text(), QStringLiteral("Liczę…"));
    QVERIFY(bar->isVisible());
    QVERIFY(Button(view, "cancel")->isVisible());
    QVERIFY(WaitReady(ready));
    QVERIFY(barAgrees);
    // A column at a time: each count is seen, in order (the last again with
    // the answer's end).
    counts.removeAll(0);
    QVERIFY(std::is_sorted(counts.cbegin(), counts.cend()));
    QCOMPARE(QSet<int>(counts.cbegin(), counts.cend()), (QSet<int>{1, 2, 3, 4, 5}));
    QCOMPARE(bar->value(), 5);
    QVERIFY(!working->isVisible());
}

void TestStepsView::copies_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<QString>("copied");

    const QString whole = QStringLiteral("Kolumna 1: gotowa.\nKolumna 2: gotowa.\n");
    const QString latex = QStringLiteral("\\[\n") + whole + QStringLiteral("\\]\n");
    QTest::newRow("Kopiuj") << "copy" << whole;
    QTest::newRow("Alt+K") << "Alt+K" << whole;
    QTest::newRow("Kopiuj jako LaTeX") << "latex" << latex;
    QTest::newRow("Alt+L") << "Alt+L" << latex;
    QTest::newRow("Enter on Kopiuj jako LaTeX") << "Enter on latex" << latex;
}

// Kopiuj puts the whole text on the clipboard, Kopiuj jako LaTeX the text's
// LaTeX; each button's letter is its own among the dialog's buttons, and the
// dialog stays open.
void TestStepsView::copies()
{
    QFETCH(QString, how);
    QFETCH(QString, copied);

    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QString helper = Script(QStringLiteral("columns"), ColumnsHelper("0"));
    ColumnsText text(2);
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(ready));

    QStringList letters;
    for (const QPushButton *button : view.findChildren<QPushButton *>())
        letters << QString(Mnemonic(button->text()));
    QCOMPARE(letters.size(), 4);
    QCOMPARE(QSet<QString>(letters.cbegin(), letters.cend()).size(), 4);

    if (how == "copy" || how == "latex") {
        QTest::mouseClick(Button(view, how.toLatin1()), Qt::LeftButton);
    } else if (how.startsWith("Alt+")) {
        QTest::keyClick(&view, how == "Alt+K" ? Qt::Key_K : Qt::Key_L, Qt::AltModifier);
    } else {
        Button(view, "latex")->setFocus();
        QTest::keyClick(Button(view, "latex"), Qt::Key_Return);
    }
    // A button's shortcut clicks it as the mouse would, a moment later.
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), copied);
    QVERIFY(view.isVisible());
}

void TestStepsView::closing_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("working");

    QTest::newRow("Escape when done") << "Escape" << false;
    QTest::newRow("Zamknij") << "Zamknij" << false;
    QTest::newRow("Escape while it works") << "Escape" << true;
    QTest::newRow("Anuluj under Liczę…") << "Anuluj" << true;
}

// Escape acts as Zamknij, or as Anuluj while the helper works: a slow one,
// whose 60 columns take 6 s, is killed, and nothing of it stays.
void TestStepsView::closing()
{
    QFETCH(QString, how);
    QFETCH(bool, working);

    const QString helper = Script(QStringLiteral("slow-columns"), ColumnsHelper("0.1"));
    ColumnsText text(working ? 60 : 2);
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
    QSignalSpy finished(&view, &QDialog::finished);
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    if (working) {
        QTRY_VERIFY_WITH_TIMEOUT(Button(view, "cancel")->isVisible(), 10'000);
        QVERIFY(view.working());
        QCOMPARE(ChildProcesses(), 1);
    } else {
        QVERIFY(WaitReady(ready));
    }
    if (how == "Escape")
        QTest::keyClick(&view, Qt::Key_Escape);
    else if (how == "Zamknij")
        QTest::mouseClick(Button(view, "close"), Qt::LeftButton);
    else
        QTest::mouseClick(Button(view, "cancel"), Qt::LeftButton);
    QCOMPARE(finished.count(), 1);
    QVERIFY(!view.isVisible());
    QVERIFY(!view.working());
    QCOMPARE(ChildProcesses(), 0);
    QCOMPARE(view.run().helperProcessId(), 0);
    QCOMPARE(ready.count(), working ? 0 : 1);
}

void TestStepsView::helperFails_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no such helper
    QTest::addColumn<QString>("sentence");

    QTest::newRow("missing") << QByteArray() << NotStarted;
    QTest::newRow("breaks after a column") << QByteArray("echo 'column 1'\necho 'column 9'\nexec sleep 60\n") << Broken;
    QTest::newRow("crashes after a column") << QByteArray("echo 'column 1'\nkill -SEGV $$\n") << Broken;
    QTest::newRow("ends before its answer") << QByteArray("echo 'column 1'\n") << Broken;
    QTest::newRow("a whole answer, then status 1") << ColumnsHelper("0", "exit 1\n") << Broken;
}

// The exact view's sentences in place of the text, nothing to copy, and no
// helper left running.
void TestStepsView::helperFails()
{
    QFETCH(QByteArray, script);
    QFETCH(QString, sentence);

    const QString helper = script.isEmpty() ? dir.filePath(QStringLiteral("no-such-helper"))
                                            : Script(QString::fromLatin1(QTest::currentDataTag()), script);
    ColumnsText text(3);
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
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

// A helper searched for and not found: the sentence names the files tried.
void TestStepsView::helperNotStarted()
{
    QTemporaryDir prefix;
    QVERIFY(prefix.isValid());
    QVERIFY(QDir(prefix.path()).mkpath(QStringLiteral("bin")));
    ColumnsText text(3);
    AnswerView view(owner, StepsViewTitle(), text, ExactHelperPath(prefix.filePath(QStringLiteral("bin"))));
    QSignalSpy ready(&view, &AnswerView::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QCOMPARE(Message(view)->text(),
             NotStarted + QStringLiteral("\nSzukano: ") + prefix.filePath(QStringLiteral("bin/macierz-odwrotna-exact"))
                 + QStringLiteral("; ")
                 + prefix.filePath(QStringLiteral("lib/macierz-odwrotna/macierz-odwrotna-exact")));
}

// A text that needs no helper (an order above 10) shows at once: "Liczę…"
// never shows, and no helper starts, not even one that is there to start.
void TestStepsView::noHelperNeeded()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    const QString helper = Script(QStringLiteral("marks-its-start"),
                                  "touch '" + dir.filePath("started").toLocal8Bit() + "'\n" + ColumnsHelper("0"));
    FixedText text(OrderAbove10);
    AnswerView view(owner, StepsViewTitle(), text, helper);
    QSignalSpy ready(&view, &AnswerView::ready);
    const ShowWatch working(view.findChild<QLabel *>(QStringLiteral("working"))->parentWidget());
    view.show();
    QVERIFY(WaitReady(ready));
    QTest::qWait(2 * AnswerView::ProgressDelay);
    QVERIFY(!working.shown());
    QCOMPARE(TextView(view)->toPlainText(), OrderAbove10);
    QCOMPARE(QApplication::focusWidget(), TextView(view));
    QVERIFY(Button(view, "latex")->isEnabled());
    QTest::mouseClick(Button(view, "copy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), OrderAbove10);
    QVERIFY(!QFile::exists(dir.filePath(QStringLiteral("started"))));
    QCOMPARE(ChildProcesses(), 0);
}

// The entry point runs the dialog modal over its owner until it is closed.
void TestStepsView::modalOverOwner()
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
    FixedText text(OrderAbove10);
    ShowStepsView(owner, text, ExactHelperSearch{dir.filePath(QStringLiteral("no-such-helper")), {}});
    QCOMPARE(title, Title);
    QCOMPARE(parent, owner);
    QVERIFY(modal);
}

namespace {

// Whether some object of the accessible tree under `root` has `role`.
bool TreeHas(QAccessibleInterface *root, QAccessible::Role role)
{
    if (root->role() == role)
        return true;
    for (int i = 0; i < root->childCount(); ++i) {
        if (TreeHas(root->child(i), role))
            return true;
    }
    return false;
}

} // namespace

// What stands between the dialog and its text, the pages among them, has
// neither a name nor a role that a screen reader speaks as it reaches the
// text ("obszar warstwowy" for stacked pages): it hears the title and the
// text alone.
void TestStepsView::heardAsTheTitleAndTheText()
{
    const accessibility_events::ToldEvents events;
    QVERIFY(events.active());
    FixedText text(OrderAbove10);
    AnswerView view(owner, StepsViewTitle(), text, dir.filePath(QStringLiteral("no-such-helper")));
    QSignalSpy ready(&view, &AnswerView::ready);
    view.show();
    QVERIFY(WaitReady(ready));
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(&view);
    QCOMPARE(int(dialog->role()), int(QAccessible::Dialog));
    QVERIFY(!TreeHas(dialog, QAccessible::LayeredPane));
    QAccessibleInterface *between = QAccessible::queryAccessibleInterface(TextView(view))->parent();
    for (; between && between->object() != &view; between = between->parent()) {
        QCOMPARE(int(between->role()), int(QAccessible::Client));
        QCOMPARE(between->text(QAccessible::Name), QString());
    }
    QVERIFY(between);
    for (const accessibility_events::Told &told : events.told())
        QVERIFY(told.role != QAccessible::LayeredPane);
}

QTEST_MAIN(TestStepsView)
#include "tst_steps_view.moc"

// The exact view's dialog: its title, buttons and states, Kopiuj, Escape
// and closing, the text that a screen reader gets, the short form, a helper
// that cannot run, cancelling the largest input, and where the program
// finds the helper.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include "exact/exact_view.h"
#include "exact/helper_path.h"
#include "exact_fixture.h"
#include "support/expected_texts.h"

namespace {

const QString Title = QStringLiteral("Macierz odwrotna w ułamkach zwykłych");

ExactRequest Example1()
{
    return exact_fixture::ProgramRequest(3, {-1, 0, 3, 1, -4, 2, -9, 1, 5});
}

// Order n with random 309-digit elements, not run.
ExactRequest Huge(int n)
{
    QRandomGenerator random(n);
    ExactRequest request;
    request.order = n;
    for (int k = 0; k < n * n; ++k)
        request.entered.push_back((random.bounded(2) ? -1 : 1) * (1e308 + random.generateDouble() * 7.9e307));
    return request;
}

QPushButton *Button(const ExactView &view, const char *name)
{
    return view.findChild<QPushButton *>(QLatin1String(name));
}

QPlainTextEdit *TextView(const ExactView &view)
{
    return view.findChild<QPlainTextEdit *>(QStringLiteral("text"));
}

// Waits for the text or the sentence, which a helper that cannot start
// gives at once.
bool WaitReady(ExactView &view)
{
    if (!view.working())
        return true;
    QSignalSpy ready(&view, &ExactView::ready);
    return ready.wait(120'000);
}

// The processes whose parent is this one: the helpers still there.
int ChildProcesses()
{
    int children = 0;
    const QString self = QString::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, ")" ends it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self.toLatin1())
            ++children;
    }
    return children;
}

// Whether the event loop runs a timer posted now.
bool Answering()
{
    bool ran = false;
    QTimer::singleShot(0, [&] { ran = true; });
    QTest::qWait(50);
    return ran;
}

// The whole text with each matrix whose rows take more than LongRows
// characters (their line feeds counted) cut to the count line under its
// heading.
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
        qsizetype characters = 0;
        while (end + 1 < lines.size() && !lines[end].isEmpty())
            characters += lines[end++].size() + 1;
        if (characters > ExactText::LongRows) {
            shortForm += QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
            i = end;
        }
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
    void copy();
    void closing_data();
    void closing();
    void accessibleText();
    void shortForm();
    void helperFails_data();
    void helperFails();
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

// At first Kopiuj is disabled and nothing else shows; with the answer come
// the text, Kopiuj and Zamknij.
void TestExactView::whileWorkingAndAfter()
{
    ExactView view(owner, Example1(), exact_fixture::HelperPath());
    view.show();
    QCOMPARE(view.windowTitle(), Title);
    QCOMPARE(view.parentWidget(), owner);
    QCOMPARE(Button(view, "copy")->text(), QStringLiteral("&Kopiuj"));
    QCOMPARE(Button(view, "close")->text(), QStringLiteral("&Zamknij"));
    QCOMPARE(Button(view, "cancel")->text(), QStringLiteral("&Anuluj"));
    QVERIFY(!Button(view, "copy")->isEnabled());
    QVERIFY(!Button(view, "close")->isVisible());
    QVERIFY(!Button(view, "cancel")->isVisible());

    QVERIFY(WaitReady(view));
    QVERIFY(!view.working());
    QCOMPARE(TextView(view)->toPlainText(), Example1ExactText);
    QVERIFY(TextView(view)->isVisible());
    QVERIFY(TextView(view)->isReadOnly());
    QVERIFY(Button(view, "copy")->isEnabled());
    QVERIFY(Button(view, "close")->isVisible());
    QVERIFY(!Button(view, "cancel")->isVisible());
}

void TestExactView::copy()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ExactView view(owner, Example1(), exact_fixture::HelperPath());
    view.show();
    QVERIFY(WaitReady(view));
    QTest::mouseClick(Button(view, "copy"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), Example1ExactText);
    QVERIFY(view.isVisible());
}

void TestExactView::closing_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape") << "Escape";
    QTest::newRow("Zamknij") << "Zamknij";
    QTest::newRow("Alt+Z") << "Alt+Z";
    QTest::newRow("the window's close") << "close";
}

void TestExactView::closing()
{
    QFETCH(QString, how);

    ExactView view(owner, Example1(), exact_fixture::HelperPath());
    view.show();
    QVERIFY(QTest::qWaitForWindowActive(&view));
    QVERIFY(WaitReady(view));
    QSignalSpy finished(&view, &QDialog::finished);
    if (how == "Escape")
        QTest::keyClick(&view, Qt::Key_Escape);
    else if (how == "Zamknij")
        QTest::mouseClick(Button(view, "close"), Qt::LeftButton);
    else if (how == "Alt+Z")
        QTest::keyClick(&view, Qt::Key_Z, Qt::AltModifier);
    else
        view.close();
    // A button's shortcut clicks it as the mouse would, a moment later.
    QTRY_COMPARE(finished.count(), 1);
    QVERIFY(!view.isVisible());
}

// A screen reader gets the whole shown text, by its value and through the
// text interface, and the view is named by the title.
void TestExactView::accessibleText()
{
    ExactView view(owner, Example1(), exact_fixture::HelperPath());
    view.show();
    QVERIFY(WaitReady(view));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(TextView(view));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), Title);
    QCOMPARE(accessible->text(QAccessible::Value), Example1ExactText);
    QAccessibleTextInterface *text = accessible->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), Example1ExactText);
}

// Order 30 with 309-digit elements: the adjugate's rows run to millions of
// characters, the entered matrix's to 280,000.
void TestExactView::shortForm()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    ExactView view(owner, Huge(30), exact_fixture::HelperPath());
    view.show();
    QVERIFY(WaitReady(view));
    const QString whole = view.run().text().whole();
    QVERIFY(whole.size() > ExactText::LongText);
    const QString shown = TextView(view)->toPlainText();
    QCOMPARE(shown, ShortFormOf(whole));
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(TextView(view));
    QCOMPARE(accessible->text(QAccessible::Value), shown);
    QTest::mouseClick(Button(view, "copy"), Qt::LeftButton);
    QVERIFY(QGuiApplication::clipboard()->text() == whole); // not QCOMPARE: millions of characters
}

void TestExactView::helperFails_data()
{
    QTest::addColumn<QString>("helper");
    QTest::addColumn<QString>("sentence");

    const QString notStarted = QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.");
    const QString broken = QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");
    QTest::newRow("no path") << "" << notStarted;
    QTest::newRow("missing") << QDir::temp().filePath(QStringLiteral("no-such-helper")) << notStarted;
    QTest::newRow("not executable") << QFINDTESTDATA("tst_exact_view.cpp") << notStarted;
    QTest::newRow("ends at once") << "/bin/true" << broken;
    QTest::newRow("fails") << "/bin/false" << broken;
    QTest::newRow("answers nonsense") << "/bin/cat" << broken;
}

// One sentence in place of the text; there is nothing to copy.
void TestExactView::helperFails()
{
    QFETCH(QString, helper);
    QFETCH(QString, sentence);

    ExactView view(owner, Example1(), helper);
    view.show();
    QVERIFY(WaitReady(view));
    const QLabel *message = view.findChild<QLabel *>(QStringLiteral("message"));
    QCOMPARE(message->text(), sentence);
    QVERIFY(message->isVisible());
    QVERIFY(!TextView(view)->isVisible());
    QVERIFY(!Button(view, "copy")->isEnabled());
    QVERIFY(Button(view, "close")->isVisible());
    QCOMPARE(ChildProcesses(), 0);
}

void TestExactView::cancel_data()
{
    QTest::addColumn<QString>("how");

    QTest::newRow("Escape at once") << "Escape";
    QTest::newRow("closed at once") << "close";
    QTest::newRow("Anuluj under Liczę…") << "Anuluj";
}

// The largest input: the helper is killed, nothing of it stays, and the
// dialog and its owner answer at once.
void TestExactView::cancel()
{
    QFETCH(QString, how);

    ExactView view(owner, Huge(50), exact_fixture::HelperPath());
    view.show();
    QVERIFY(view.working());
    const qint64 helper = view.run().helperProcessId();
    QVERIFY(helper > 0);
    QCOMPARE(ChildProcesses(), 1);
    QSignalSpy finished(&view, &QDialog::finished);
    if (how == "Escape") {
        QTest::keyClick(&view, Qt::Key_Escape);
    } else if (how == "close") {
        view.close();
    } else {
        QPushButton *cancel = Button(view, "cancel");
        QTRY_VERIFY_WITH_TIMEOUT(cancel->isVisible(), 10'000);
        const QLabel *working = view.findChild<QLabel *>(QStringLiteral("working"));
        QCOMPARE(working->text(), QStringLiteral("Liczę…"));
        QVERIFY(working->isVisible());
        QVERIFY(view.findChild<QProgressBar *>(QStringLiteral("progress"))->isVisible());
        QVERIFY(!Button(view, "copy")->isEnabled());
        QVERIFY(!Button(view, "close")->isVisible());
        QTest::mouseClick(cancel, Qt::LeftButton);
    }
    QCOMPARE(finished.count(), 1);
    QVERIFY(!view.isVisible());
    QVERIFY(!view.working());
    QCOMPARE(ChildProcesses(), 0);
    QVERIFY(::kill(static_cast<pid_t>(helper), 0) == -1 && errno == ESRCH);
    QVERIFY(Answering());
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
    ShowExactView(owner, Example1(), exact_fixture::HelperPath());
    QCOMPARE(title, Title);
    QCOMPARE(parent, owner);
    QVERIFY(modal);
    QCOMPARE(ChildProcesses(), 0);
}

// Beside the program in the build tree, else where `make install` puts it.
void TestExactView::helperPath_data()
{
    QTest::addColumn<QStringList>("executables"); // relative to the prefix
    QTest::addColumn<QStringList>("others");      // present, not executable
    QTest::addColumn<QString>("found");

    const QString beside = QStringLiteral("bin/macierz-odwrotna-exact");
    const QString installed = QStringLiteral("lib/macierz-odwrotna/macierz-odwrotna-exact");
    QTest::newRow("beside the program") << QStringList{beside} << QStringList() << beside;
    QTest::newRow("installed") << QStringList{installed} << QStringList() << installed;
    QTest::newRow("both: beside first") << QStringList{beside, installed} << QStringList() << beside;
    QTest::newRow("beside, not executable") << QStringList{installed} << QStringList{beside} << installed;
    QTest::newRow("neither") << QStringList() << QStringList{beside, installed} << "";
}

void TestExactView::helperPath()
{
    QFETCH(QStringList, executables);
    QFETCH(QStringList, others);
    QFETCH(QString, found);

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
    QCOMPARE(ExactHelperPath(prefix.filePath(QStringLiteral("bin"))),
             found.isEmpty() ? QString() : prefix.filePath(found));
}

QTEST_MAIN(TestExactView)
#include "tst_exact_view.moc"

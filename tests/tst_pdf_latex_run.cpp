// PdfLatexRun with the real pdflatex on small sheets, and with stand-ins
// written by the test: scripts named pdflatex, first on the PATH, that end
// as pdflatex can, fail as it can, or never end. The sheet's folder is
// compared whole after each run.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "platform/pdf_latex_run.h"
#include "support/child_processes.h"

namespace {

using Outcome = PdfLatexRun::Outcome;
using Files = QMap<QString, QByteArray>;

// A name that pdflatex must be handed as one argument, in UTF-8.
const QString Name = QStringLiteral("arkusz ćwiczeń");
const QString Tex = Name + QStringLiteral(".tex");
const QString Pdf = Name + QStringLiteral(".pdf");
const QString Log = Name + QStringLiteral(".log");
// What Files() gives for a folder.
const QByteArray Folder = "<folder>";

const QByteArray Document = "\\documentclass{article}\n\\begin{document}\nZadanie 1.\n\\end{document}\n";

bool WriteFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Every entry of `dir` with its bytes; a folder as Folder.
Files FilesIn(const QString &dir)
{
    Files files;
    for (const QFileInfo &entry : QDir(dir).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        files.insert(entry.fileName(), entry.isDir() ? Folder : ReadFile(entry.filePath()));
    return files;
}

// `files` as they are put beside the sheet, which is there too.
Files WithSheet(Files files)
{
    files.insert(Tex, Document);
    return files;
}

// Makes `files` in `dir`; Folder makes a folder.
bool MakeFiles(const QString &dir, const Files &files)
{
    for (auto file = files.begin(); file != files.end(); ++file) {
        const QString path = QDir(dir).filePath(file.key());
        if (file.value() == Folder ? !QDir().mkpath(path) : !WriteFile(path, file.value()))
            return false;
    }
    return true;
}

// Starts `run` on `tex` and waits for its end: true when it comes from the
// event loop, after start() has returned, with `outcome` in it.
bool RunsTo(PdfLatexRun &run, const QString &tex, Outcome *outcome, int timeout = 30'000)
{
    QSignalSpy finished(&run, &PdfLatexRun::finished);
    run.start(tex);
    if (!finished.isEmpty() || !run.running() || !finished.wait(timeout) || run.running())
        return false;
    // Nothing more comes after the end.
    QTest::qWait(50);
    if (finished.size() != 1)
        return false;
    *outcome = finished.at(0).at(0).value<Outcome>();
    return true;
}

} // namespace

class TestPdfLatexRun : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void realPdflatex_data();
    void realPdflatex();
    void notInstalled();
    void handedTheCopyInAFolderOfItsOwn();
    void ends_data();
    void ends();
    void neverStarts();
    void startsAgainAfterAnEnd();
    void stopped_data();
    void stopped();
    void destroyedWhileRunning();

private:
    // Puts a stand-in pdflatex running `script` first on the PATH. In the
    // script, @STAND_IN@ is its own folder and @SHEET@ the sheet's.
    bool UseStandIn(QByteArray script);
    // Waits for the stand-in's process id, which the script writes to
    // @STAND_IN@/pid.
    qint64 StandInPid();
    QString SheetPath() const { return sheet->filePath(Tex); }

    QByteArray path;
    // Beside the test program, where programs may run; /tmp may be noexec.
    std::unique_ptr<QTemporaryDir> standIn;
    std::unique_ptr<QTemporaryDir> sheet;
};

void TestPdfLatexRun::initTestCase()
{
    path = qgetenv("PATH");
}

void TestPdfLatexRun::init()
{
    standIn = std::make_unique<QTemporaryDir>(QCoreApplication::applicationDirPath()
                                              + QStringLiteral("/stand-in-pdflatex-XXXXXX"));
    sheet = std::make_unique<QTemporaryDir>();
    QVERIFY(standIn->isValid() && sheet->isValid());
    QVERIFY(WriteFile(SheetPath(), Document));
}

void TestPdfLatexRun::cleanup()
{
    qputenv("PATH", path);
    standIn.reset();
    sheet.reset();
}

bool TestPdfLatexRun::UseStandIn(QByteArray script)
{
    script.replace("@STAND_IN@", "'" + QFile::encodeName(standIn->path()) + "'");
    script.replace("@SHEET@", "'" + QFile::encodeName(sheet->path()) + "'");
    const QString program = standIn->filePath(QStringLiteral("pdflatex"));
    if (!WriteFile(program, "#!/bin/sh\n" + script)
        || !QFile::setPermissions(program, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
        return false;
    // The real pdflatex in /usr/bin comes after the stand-in.
    qputenv("PATH", QFile::encodeName(standIn->path()) + ":/usr/bin:/bin");
    return QStandardPaths::findExecutable(QStringLiteral("pdflatex")) == program;
}

qint64 TestPdfLatexRun::StandInPid()
{
    const QString pid = standIn->filePath(QStringLiteral("pid"));
    if (!QTest::qWaitFor([&] { return ReadFile(pid).endsWith('\n'); }, 10'000))
        return 0;
    return ReadFile(pid).trimmed().toLongLong();
}

void TestPdfLatexRun::realPdflatex_data()
{
    QTest::addColumn<QByteArray>("document");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QString>("made");
    QTest::addColumn<QByteArray>("begins");

    QTest::newRow("compiles over an old PDF") << Document << Outcome::Made << Pdf << QByteArray("%PDF");
    // Halted at the first error rather than asking what to do.
    QTest::newRow("halts at an error") << QByteArray("\\documentclass{article}\n\\begin{document}\n\\nosuchcommand\n"
                                                     "\\end{document}\n")
                                       << Outcome::Failed << Log << QByteArray("This is pdfTeX");
}

void TestPdfLatexRun::realPdflatex()
{
    QFETCH(QByteArray, document);
    QFETCH(Outcome, outcome);
    QFETCH(QString, made);
    QFETCH(QByteArray, begins);

    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdflatex")).isEmpty(),
             "pdflatex not found (Debian's texlive-latex-base)");
    QVERIFY(WriteFile(SheetPath(), document));
    QVERIFY(WriteFile(sheet->filePath(made), "old\n"));

    PdfLatexRun run;
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended, 100'000));
    QCOMPARE(ended, outcome);
    // No .aux, no other file of pdflatex's, in the sheet's folder.
    QStringList expected{Tex, made};
    expected.sort();
    QCOMPARE(QDir(sheet->path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
             expected);
    const QByteArray bytes = ReadFile(sheet->filePath(made));
    QVERIFY2(bytes.startsWith(begins), bytes.left(100).constData());
}

void TestPdfLatexRun::notInstalled()
{
    // Nothing but an empty folder on the PATH.
    qputenv("PATH", QFile::encodeName(standIn->path()));

    PdfLatexRun run;
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, Outcome::NotInstalled);
    QCOMPARE(FilesIn(sheet->path()), WithSheet({}));
}

void TestPdfLatexRun::handedTheCopyInAFolderOfItsOwn()
{
    // Records what it was given, where it ran and what it found there, then
    // fails with a log; `cat` would wait forever on any input but the null
    // device.
    QVERIFY(UseStandIn("printf '%s\\n' \"$@\" > @STAND_IN@/arguments\n"
                       "pwd > @STAND_IN@/folder\n"
                       "ls -A > @STAND_IN@/listing\n"
                       "cat \"$4\" > @STAND_IN@/copy\n"
                       "cat > @STAND_IN@/input\n"
                       "printf 'stand-in log\\n' > \"${4%.tex}.log\"\n"
                       "exit 1\n"));

    PdfLatexRun run;
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, Outcome::Failed);
    QCOMPARE(ReadFile(standIn->filePath(QStringLiteral("arguments"))),
             "-no-shell-escape\n-interaction=nonstopmode\n-halt-on-error\n" + Tex.toUtf8() + "\n");
    QCOMPARE(ReadFile(standIn->filePath(QStringLiteral("listing"))), Tex.toUtf8() + "\n");
    QCOMPARE(ReadFile(standIn->filePath(QStringLiteral("copy"))), Document);
    QCOMPARE(ReadFile(standIn->filePath(QStringLiteral("input"))), QByteArray());
    const QString folder = QString::fromUtf8(ReadFile(standIn->filePath(QStringLiteral("folder")))).trimmed();
    QVERIFY(!folder.isEmpty());
    QVERIFY(QFileInfo(folder).canonicalFilePath() != QFileInfo(sheet->path()).canonicalFilePath());
    // The temporary folder goes with the run.
    QVERIFY2(!QFileInfo::exists(folder), qPrintable(folder));
    QCOMPARE(FilesIn(sheet->path()), WithSheet({{Log, "stand-in log\n"}}));
}

void TestPdfLatexRun::ends_data()
{
    QTest::addColumn<QByteArray>("script");
    QTest::addColumn<Files>("before");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Files>("after");
    QTest::addColumn<QString>("copyFailure");

    const QByteArray pdf = "printf '%%PDF-1.5 stand-in\\n' > \"${4%.tex}.pdf\"\n";
    const QByteArray log = "printf 'new log\\n' > \"${4%.tex}.log\"\n";
    const Files oldPdf{{Pdf, "old PDF\n"}};
    const Files oldLog{{Log, "old log\n"}};
    const Files newLog = WithSheet({{Log, "new log\n"}});

    QTest::newRow("PDF over an old one") << pdf + log << WithSheet(oldPdf) << Outcome::Made
                                         << WithSheet({{Pdf, "%PDF-1.5 stand-in\n"}}) << QString();
    QTest::newRow("status 1, log over an old one") << log + "exit 1\n"
                                                   << WithSheet(oldLog) << Outcome::Failed << newLog << QString();
    // A failure leaves the PDF of an earlier run alone.
    QTest::newRow("status 1, no log") << QByteArray("exit 1\n") << WithSheet(oldPdf) << Outcome::Failed
                                      << WithSheet(oldPdf) << QString();
    QTest::newRow("status 1 with a PDF") << pdf + log + "exit 1\n"
                                         << WithSheet({}) << Outcome::Failed << newLog << QString();
    QTest::newRow("status 0, no PDF") << log << WithSheet({}) << Outcome::Failed << newLog << QString();
    QTest::newRow("status 0, empty PDF") << ": > \"${4%.tex}.pdf\"\n" + log << WithSheet({}) << Outcome::Failed
                                         << newLog << QString();
    QTest::newRow("crashed") << log + "kill -SEGV $$\n" << WithSheet({}) << Outcome::Failed << newLog << QString();
    // Root writes where permissions would stop others: a folder in the way.
    QTest::newRow("a folder named as the PDF")
        << pdf << WithSheet({{Pdf, Folder}}) << Outcome::NotCopied << WithSheet({{Pdf, Folder}}) << Pdf;
    QTest::newRow("the sheet's folder gone")
        << "rm -r @SHEET@\n" + pdf << WithSheet({}) << Outcome::NotCopied << Files() << Pdf;
}

void TestPdfLatexRun::ends()
{
    QFETCH(QByteArray, script);
    QFETCH(Files, before);
    QFETCH(Outcome, outcome);
    QFETCH(Files, after);
    QFETCH(QString, copyFailure);

    QVERIFY(MakeFiles(sheet->path(), before));
    QVERIFY(UseStandIn(script));

    PdfLatexRun run;
    QCOMPARE(run.pdfPath(), QString());
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, outcome);
    QCOMPARE(FilesIn(sheet->path()), after);
    QCOMPARE(run.pdfPath(), sheet->filePath(Pdf));
    QCOMPARE(run.copyFailure(), copyFailure.isEmpty() ? QString() : sheet->filePath(copyFailure));
}

void TestPdfLatexRun::neverStarts()
{
    // Found on the PATH, but its interpreter is not there: no end to wait for.
    QVERIFY(UseStandIn("exit 0\n"));
    QVERIFY(WriteFile(standIn->filePath(QStringLiteral("pdflatex")), "#!/no/such/sh\n"));

    PdfLatexRun run;
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, Outcome::Failed);
    QCOMPARE(FilesIn(sheet->path()), WithSheet({}));
}

void TestPdfLatexRun::startsAgainAfterAnEnd()
{
    // Its PDF holds the sheet it was given.
    QVERIFY(UseStandIn("{ printf '%%PDF '; cat \"$4\"; } > \"${4%.tex}.pdf\"\n"));
    QVERIFY(QDir().mkpath(sheet->filePath(Pdf)));

    PdfLatexRun run;
    Outcome ended{};
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, Outcome::NotCopied);

    QVERIFY(QDir(sheet->filePath(Pdf)).removeRecursively());
    QVERIFY(WriteFile(SheetPath(), "second\n"));
    QVERIFY(RunsTo(run, SheetPath(), &ended));
    QCOMPARE(ended, Outcome::Made);
    QCOMPARE(run.copyFailure(), QString());
    QCOMPARE(ReadFile(sheet->filePath(Pdf)), QByteArray("%PDF second\n"));
}

void TestPdfLatexRun::stopped_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<Files>("after");

    QTest::newRow("cancelled") << true << Outcome::Cancelled << WithSheet({});
    QTest::newRow("out of time") << false << Outcome::Failed << WithSheet({{Log, "log so far\n"}});
}

void TestPdfLatexRun::stopped()
{
    QFETCH(bool, cancel);
    QFETCH(Outcome, outcome);
    QFETCH(Files, after);

    // exec keeps the process id that the script wrote.
    QVERIFY(UseStandIn("printf 'log so far\\n' > \"${4%.tex}.log\"\n"
                       "echo $$ > @STAND_IN@/pid\n"
                       "exec sleep 60\n"));

    PdfLatexRun run;
    if (!cancel)
        run.setTimeLimit(300);
    QSignalSpy finished(&run, &PdfLatexRun::finished);
    run.start(SheetPath());
    const qint64 pid = StandInPid();
    QVERIFY(pid > 0);
    if (cancel) {
        run.cancel();
        QVERIFY(finished.isEmpty());
        // Ended and waited for within cancel().
        QCOMPARE(ChildProcesses(), 0);
        run.cancel();
    }
    QVERIFY(finished.wait(10'000));
    QTest::qWait(50);
    QCOMPARE(finished.size(), 1);
    QCOMPARE(finished.at(0).at(0).value<Outcome>(), outcome);
    QVERIFY(!run.running());
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QCOMPARE(ChildProcesses(), 0);
    QCOMPARE(FilesIn(sheet->path()), after);
}

void TestPdfLatexRun::destroyedWhileRunning()
{
    QVERIFY(UseStandIn("echo $$ > @STAND_IN@/pid\nexec sleep 60\n"));

    int signalled = 0;
    auto run = std::make_unique<PdfLatexRun>();
    connect(run.get(), &PdfLatexRun::finished, this, [&] { ++signalled; });
    run->start(SheetPath());
    const qint64 pid = StandInPid();
    QVERIFY(pid > 0);
    run.reset();
    QCOMPARE(ChildProcesses(), 0);
    QVERIFY(!QFileInfo::exists(QStringLiteral("/proc/%1").arg(pid)));
    QTest::qWait(50);
    QCOMPARE(signalled, 0);
    QCOMPARE(FilesIn(sheet->path()), WithSheet({}));
}

QTEST_MAIN(TestPdfLatexRun)
#include "tst_pdf_latex_run.moc"

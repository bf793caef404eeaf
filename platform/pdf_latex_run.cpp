#include "platform/pdf_latex_run.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace {

// Copies `from` to `to`, replacing it, through a temporary file beside `to`
// that is renamed at the end: a failure leaves `to` as it was.
bool CopyReplacing(const QString &from, const QString &to)
{
    QFile source(from);
    QSaveFile target(to);
    if (!source.open(QIODevice::ReadOnly) || !target.open(QIODevice::WriteOnly))
        return false;
    // A sheet's PDF and log are a few hundred KB at most.
    const QByteArray bytes = source.readAll();
    return target.write(bytes) == bytes.size() && target.commit();
}

} // namespace

PdfLatexRun::PdfLatexRun(QObject *parent)
    : QObject(parent)
{
    // pdflatex writes its whole log to stdout as well: the log file has it
    // all, and its output through pipes would only pile up here, unread.
    process_.setStandardInputFile(QProcess::nullDevice());
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    connect(&process_, &QProcess::finished, this, &PdfLatexRun::ProcessEnded);
    connect(&process_, &QProcess::errorOccurred, this, &PdfLatexRun::ProcessError);
    limit_.setSingleShot(true);
    connect(&limit_, &QTimer::timeout, this, &PdfLatexRun::TimeRanOut);
}

PdfLatexRun::~PdfLatexRun()
{
    if (process_.state() == QProcess::NotRunning)
        return;
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished(500);
}

void PdfLatexRun::start(const QString &texPath)
{
    Q_ASSERT(!running_);
    running_ = true;
    ending_ = false;
    texPath_ = texPath;
    copyFailure_.clear();

    // Looked up at each run, so that pdflatex installed while the program
    // runs is found.
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        FinishLater(Outcome::NotInstalled);
        return;
    }
    folder_ = std::make_unique<QTemporaryDir>();
    const QString name = QFileInfo(texPath).fileName();
    if (!folder_->isValid() || !QFile::copy(texPath, folder_->filePath(name))) {
        FinishLater(Outcome::Failed);
        return;
    }
    process_.setWorkingDirectory(folder_->path());
    limit_.start(timeLimit_);
    process_.start(pdflatex, {QStringLiteral("-no-shell-escape"), QStringLiteral("-interaction=nonstopmode"),
                              QStringLiteral("-halt-on-error"), name});
}

void PdfLatexRun::cancel()
{
    if (!running_ || ending_)
        return;
    limit_.stop();
    // Set first: waiting may deliver the process's end, which is no
    // outcome of its own now.
    ending_ = true;
    process_.kill();
    process_.waitForFinished(500);
    FinishLater(Outcome::Cancelled);
}

QString PdfLatexRun::pdfPath() const
{
    return texPath_.isEmpty() ? QString() : BesidePath(QStringLiteral(".pdf"));
}

QString PdfLatexRun::BesidePath(const QString &suffix) const
{
    // pdflatex names its outputs after the file's name without its
    // extension.
    const QFileInfo tex(texPath_);
    return tex.dir().filePath(tex.completeBaseName() + suffix);
}

void PdfLatexRun::ProcessEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!running_ || ending_)
        return;
    limit_.stop();
    const QFileInfo made(MadePath(QStringLiteral(".pdf")));
    if (status != QProcess::NormalExit || exitCode != 0 || !made.isFile() || made.size() == 0) {
        PutLogBeside();
        Finish(Outcome::Failed);
        return;
    }
    if (!CopyReplacing(made.filePath(), pdfPath())) {
        copyFailure_ = pdfPath();
        Finish(Outcome::NotCopied);
        return;
    }
    Finish(Outcome::Made);
}

void PdfLatexRun::ProcessError(QProcess::ProcessError error)
{
    // A crash ends in ProcessEnded; only a pdflatex that never ran leaves no
    // end to wait for. This may come from inside start(), hence later.
    if (error == QProcess::FailedToStart && running_ && !ending_) {
        limit_.stop();
        FinishLater(Outcome::Failed);
    }
}

void PdfLatexRun::TimeRanOut()
{
    if (!running_ || ending_)
        return;
    ending_ = true;
    process_.kill();
    process_.waitForFinished(500);
    PutLogBeside();
    Finish(Outcome::Failed);
}

void PdfLatexRun::PutLogBeside()
{
    // The log only explains the failure, which is reported whether or not
    // it could be put beside the file.
    const QString log = MadePath(QStringLiteral(".log"));
    if (QFileInfo(log).isFile())
        CopyReplacing(log, BesidePath(QStringLiteral(".log")));
}

void PdfLatexRun::Finish(Outcome outcome)
{
    running_ = false;
    ending_ = false;
    folder_.reset();
    emit finished(outcome);
}

void PdfLatexRun::FinishLater(Outcome outcome)
{
    ending_ = true;
    // With this object as the context, a run destroyed before the loop
    // comes round signals nothing.
    QMetaObject::invokeMethod(
        this, [this, outcome] { Finish(outcome); }, Qt::QueuedConnection);
}

QString PdfLatexRun::MadePath(const QString &suffix) const
{
    return folder_->filePath(QFileInfo(texPath_).completeBaseName() + suffix);
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_pdf_latex_run.cpp"

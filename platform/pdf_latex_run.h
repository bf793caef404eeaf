// One run of pdflatex that makes a PDF of a LaTeX file, in a temporary
// folder of its own, never in the file's: its PDF, or its log when it
// fails, is put beside the file afterwards. The GUI thread never waits for
// it, but for up to 0.5 s when cancelling.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

class PdfLatexRun : public QObject {
    Q_OBJECT

public:
    enum class Outcome {
        Made,         // STEM.pdf is beside the file
        NotInstalled, // no pdflatex on the PATH
        Failed,       // it ended with an error or ran out of time; STEM.log is beside the file when it wrote one
        Cancelled,    // cancel() ended it; nothing was put beside the file
        NotCopied,    // it made the PDF, but STEM.pdf could not be written (copyFailure())
    };
    Q_ENUM(Outcome)

    explicit PdfLatexRun(QObject *parent = nullptr);
    // Kills pdflatex still running, as cancel() does, but signals nothing.
    ~PdfLatexRun() override;

    // How long pdflatex may run: 60 s unless a test says otherwise.
    void setTimeLimit(int milliseconds) { timeLimit_ = milliseconds; }

    // Compiles `texPath` (a written .tex file, its name STEM.tex): copies it
    // into a temporary folder and starts pdflatex found on the PATH there,
    // with -no-shell-escape -interaction=nonstopmode -halt-on-error. The end
    // comes as finished(), from the event loop, also when pdflatex is not
    // installed or the copy cannot be made (Failed). Not while running():
    // after cancel(), once finished(Cancelled) has come.
    void start(const QString &texPath);

    // Kills pdflatex and waits until it has ended, for 0.5 s at most;
    // finished(Cancelled) follows from the event loop. Does nothing when not
    // running, or when the run's end is already on its way.
    void cancel();

    // Between start() and finished().
    bool running() const { return running_; }

    // Where the PDF was put, or was to be put: STEM.pdf beside the file;
    // empty before the first start().
    QString pdfPath() const;
    // The path that could not be written, after NotCopied.
    const QString &copyFailure() const { return copyFailure_; }

signals:
    void finished(PdfLatexRun::Outcome outcome);

private:
    void ProcessEnded(int exitCode, QProcess::ExitStatus status);
    void ProcessError(QProcess::ProcessError error);
    void TimeRanOut();
    // Copies NAME.log from the temporary folder beside the file, when
    // pdflatex wrote one.
    void PutLogBeside();
    // finished(outcome) now, or from the event loop.
    void Finish(Outcome outcome);
    void FinishLater(Outcome outcome);
    // The file's name in the temporary folder, NAME.pdf or NAME.log.
    QString MadePath(const QString &suffix) const;
    // The file beside the sheet of the same name with `suffix`.
    QString BesidePath(const QString &suffix) const;

    // The folder goes after the process that works in it.
    std::unique_ptr<QTemporaryDir> folder_;
    QProcess process_;
    QTimer limit_;
    QString texPath_;
    QString copyFailure_;
    int timeLimit_ = 60'000;
    bool running_ = false;
    // The outcome is known and on its way from the event loop: the
    // process's own signals no longer count.
    bool ending_ = false;
};

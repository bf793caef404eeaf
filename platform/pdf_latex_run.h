// One run of pdflatex that makes a PDF of a LaTeX file, in a temporary
// folder of its own, never in the file's: its PDF, or its log when it
// fails, is put beside the file afterwards. The GUI thread never waits for
// it, but for up to 0.5 s when cancelling.
#pragma once

#include <QElapsedTimer>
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

    explicit PdfLatexRun(QObject *parent = nullptr);
    // Cancels a run still going.
    ~PdfLatexRun() override;

    // How long pdflatex may run: 60 s unless a test says otherwise.
    void setTimeLimit(int milliseconds) { timeLimit_ = milliseconds; }

    // Compiles `texPath` (a written .tex file, its name STEM.tex): copies it
    // into a temporary folder and starts pdflatex found on the PATH there,
    // with -no-shell-escape -interaction=nonstopmode -halt-on-error. The end
    // comes as finished(), from the event loop, also when pdflatex is not
    // installed.
    void start(const QString &texPath);

    // Kills pdflatex and waits until it has ended, for 0.5 s at most;
    // finished(Cancelled) follows from the event loop. Does nothing when not
    // running.
    void cancel();

    bool running() const { return running_; }

    // Where the PDF was put, or was to be put: STEM.pdf beside the file.
    QString pdfPath() const;
    // The path that could not be written, after NotCopied.
    const QString &copyFailure() const { return copyFailure_; }

signals:
    void finished(PdfLatexRun::Outcome outcome);

private:
    // ... the implementation's own members
    QString texPath_;
    QString copyFailure_;
    int timeLimit_ = 60'000;
    bool running_ = false;
};

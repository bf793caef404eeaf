// One run of the exact helper for a request, in its own process: the
// request written to it, its answer read into an ExactText as it arrives.
// The GUI thread never waits for the helper, but for up to 0.5 s when
// cancelling.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include "exact/exact_request.h"
#include "exact/exact_text.h"

class ExactRun : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        NotStarted, // the helper could not be started
        Broken,     // it ended without a whole answer, or wrote a malformed one
    };

    // Ready to run the helper for `request`; `separator` is the report's
    // decimal separator, for the verdict's comparison.
    ExactRun(const ExactRequest &request, QChar separator, QObject *parent = nullptr);
    // Cancels a run still going.
    ~ExactRun() override;

    // Starts the helper program at `helperPath`, once. The end comes as
    // finished() or failed(), from the event loop.
    void start(const QString &helperPath);

    // Kills the helper and waits until it has ended, for 0.5 s at most;
    // after it nothing more is signalled. Does nothing when not running.
    void cancel();

    // Between start() and the end of the run.
    bool running() const { return running_; }

    // The text, whole once finished() has come.
    const ExactText &text() const { return text_; }

    // The helper's process id while it runs, else 0.
    qint64 helperProcessId() const { return process_.processId(); }

signals:
    // More of the answer has come: `read` of `expected` elements, where
    // `expected` is 0 while the count is not known.
    void progressed(int read, int expected);
    // The answer has come whole, and the helper has ended as it should.
    void finished();
    void failed(ExactRun::Failure failure);

private:
    void ReadAnswer();
    void ProcessEnded(int exitCode, QProcess::ExitStatus status);
    void ProcessError(QProcess::ProcessError error);
    void Fail(Failure failure);

    QProcess process_;
    ExactText text_;
    QByteArray input_;
    bool running_ = false;
};

// One run of a view's helper, in its own process: the text's input written
// to it, its answer read into the text as it arrives. The GUI thread never
// waits for the helper, but for up to 0.5 s when cancelling.
#pragma once

#include <QObject>
#include <QProcess>
#include <QString>

#include "view_texts/answer_text.h"
#include "views/helper_path.h"

class HelperRun : public QObject {
    Q_OBJECT

public:
    enum class Failure {
        NotStarted, // the helper could not be started
        Broken,     // it ended without a whole answer, or wrote a malformed one
    };

    // Ready to run the helper for `text`, which it fills and which must
    // outlive the run.
    explicit HelperRun(AnswerText &text, QObject *parent = nullptr);
    // Cancels a run still going.
    ~HelperRun() override;

    // Starts the helper program at `helperPath`, once, and writes the text's
    // HelperInput() to it. A text whose input is empty needs no helper:
    // nothing starts, and the run finishes at once. The end comes as
    // finished() or failed(), from the event loop.
    void start(const QString &helperPath);

    // Kills the helper and waits until it has ended, for 0.5 s at most;
    // after it nothing more is signalled. Does nothing when not running.
    void cancel();

    // Between start() and the end of the run.
    bool running() const { return running_; }

    // The text, whole once finished() has come.
    const AnswerText &text() const { return text_; }

    // The helper's process id while it runs, else 0.
    qint64 helperProcessId() const { return process_.processId(); }

signals:
    // More of the answer has come: the text's stepsDone() of its
    // stepsExpected(), where `expected` is 0 while the count is not known.
    void progressed(int done, int expected);
    // The answer has come whole, and the helper has ended as it should.
    void finished();
    void failed(HelperRun::Failure failure);

private:
    void ReadAnswer();
    void ProcessEnded(int exitCode, QProcess::ExitStatus status);
    void ProcessError(QProcess::ProcessError error);
    void FinishWithoutHelper();
    void Fail(Failure failure);

    QProcess process_;
    AnswerText &text_;
    QByteArray input_;
    bool running_ = false;
};

// What the user is told of `failure`: that the helper could not be started,
// and the files looked at to find it (`helper`), or that it failed.
QString HelperFailureSentence(HelperRun::Failure failure, const ExactHelperSearch &helper);

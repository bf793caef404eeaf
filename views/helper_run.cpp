#include "views/helper_run.h"

HelperRun::HelperRun(AnswerText &text, QObject *parent)
    : QObject(parent)
    , text_(text)
{
    // The helper's messages (none, unless it breaks) go where the program's go.
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    connect(&process_, &QProcess::started, this, [this] {
        process_.write(input_);
        // The input is sent as the pipe takes it; the end of the input comes
        // after its last byte.
        process_.closeWriteChannel();
        input_ = QByteArray();
    });
    connect(&process_, &QProcess::readyReadStandardOutput, this, &HelperRun::ReadAnswer);
    connect(&process_, &QProcess::finished, this, &HelperRun::ProcessEnded);
    connect(&process_, &QProcess::errorOccurred, this, &HelperRun::ProcessError);
}

HelperRun::~HelperRun()
{
    cancel();
}

void HelperRun::start(const QString &helperPath)
{
    Q_ASSERT(!running_ && process_.state() == QProcess::NotRunning);
    running_ = true;
    input_ = text_.HelperInput();
    if (input_.isEmpty()) {
        QMetaObject::invokeMethod(this, &HelperRun::FinishWithoutHelper, Qt::QueuedConnection);
        return;
    }
    process_.start(helperPath, QStringList());
}

void HelperRun::FinishWithoutHelper()
{
    if (!running_)
        return;
    running_ = false;
    emit finished();
}

void HelperRun::cancel()
{
    if (!running_)
        return;
    running_ = false;
    process_.disconnect(this);
    process_.kill();
    process_.waitForFinished(500);
}

void HelperRun::ReadAnswer()
{
    if (!running_)
        return;
    // Each piece is parsed as it comes, so that the text grows with the
    // answer and the answer's bytes never pile up here.
    if (!text_.Take(process_.readAllStandardOutput())) {
        Fail(Failure::Broken);
        return;
    }
    emit progressed(text_.stepsDone(), text_.stepsExpected());
}

void HelperRun::ProcessEnded(int exitCode, QProcess::ExitStatus status)
{
    if (!running_)
        return;
    ReadAnswer();
    if (!running_)
        return;
    running_ = false;
    if (status == QProcess::NormalExit && exitCode == 0 && text_.complete())
        emit finished();
    else
        emit failed(Failure::Broken);
}

void HelperRun::ProcessError(QProcess::ProcessError error)
{
    // A crash or a broken pipe ends in ProcessEnded; only a helper that never
    // ran leaves no end to wait for.
    if (error == QProcess::FailedToStart && running_)
        Fail(Failure::NotStarted);
}

void HelperRun::Fail(Failure failure)
{
    cancel();
    emit failed(failure);
}

QString HelperFailureSentence(HelperRun::Failure failure, const ExactHelperSearch &helper)
{
    if (failure == HelperRun::Failure::Broken)
        return QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");
    QString sentence = QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.");
    if (!helper.tried.isEmpty())
        sentence += QStringLiteral("\nSzukano: ") + helper.tried.join(QStringLiteral("; "));
    return sentence;
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_helper_run.cpp"

#include "exact/exact_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "text/decimal_separator.h"

namespace {

QPushButton *Button(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

ExactView::ExactView(QWidget *owner, const ExactRequest &request, const QString &helperPath)
    : ExactView(owner, request, ExactHelperSearch{helperPath, {}})
{
}

ExactView::ExactView(QWidget *owner, const ExactRequest &request, const ExactHelperSearch &helper)
    : QDialog(owner)
    , run_(request, DecimalSeparator())
    , helper_(helper)
{
    const QString title = QStringLiteral("Macierz odwrotna w ułamkach zwykłych");
    setWindowTitle(title);

    // The working page stays blank for the first ProgressDelay, so that a
    // quick answer does not flash a progress bar.
    working_ = new QWidget;
    working_->hide();
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 0);
    QPushButton *cancel = Button(QStringLiteral("&Anuluj"), QStringLiteral("cancel"));
    auto *workingLayout = new QVBoxLayout(working_);
    auto *workingLabel = new QLabel(QStringLiteral("Liczę…"));
    workingLabel->setObjectName(QStringLiteral("working"));
    workingLayout->addWidget(workingLabel);
    workingLayout->addWidget(progress_);
    auto *cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelRow->addWidget(cancel);
    workingLayout->addLayout(cancelRow);
    auto *workingPage = new QWidget;
    auto *workingPageLayout = new QVBoxLayout(workingPage);
    workingPageLayout->addWidget(working_);
    workingPageLayout->addStretch();

    view_ = new QPlainTextEdit;
    view_->setObjectName(QStringLiteral("text"));
    view_->setReadOnly(true);
    // A caret that the keys move, so that a screen reader reads the line
    // at it.
    view_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view_->setTabChangesFocus(true);
    // A row of the matrix stays one line; the view scrolls sideways.
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setAccessibleName(title);

    // The verdict is one long sentence: it wraps, apart from the rows.
    verdict_ = new QLabel;
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    verdict_->setFocusPolicy(Qt::StrongFocus);
    verdict_->hide();
    auto *textPage = new QWidget;
    auto *textLayout = new QVBoxLayout(textPage);
    textLayout->setContentsMargins(QMargins());
    textLayout->addWidget(view_);
    textLayout->addWidget(verdict_);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pages_ = new QStackedWidget;
    pages_->addWidget(workingPage);
    pages_->addWidget(textPage);
    pages_->addWidget(message_);

    // Enter presses the focused button, as every button of a dialog is an
    // auto-default one; elsewhere it presses the default, Zamknij.
    copy_ = Button(QStringLiteral("&Kopiuj"), QStringLiteral("copy"));
    copy_->setEnabled(false);
    close_ = Button(QStringLiteral("&Zamknij"), QStringLiteral("close"));
    close_->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(close_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    resize(720, 480);
    setTabOrder(view_, verdict_);
    setTabOrder(verdict_, copy_);
    setTabOrder(copy_, close_);

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy_, &QPushButton::clicked, this, &ExactView::Copy);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&run_, &ExactRun::progressed, this, &ExactView::ShowProgress);
    connect(&run_, &ExactRun::finished, this, &ExactView::ShowText);
    connect(&run_, &ExactRun::failed, this, &ExactView::ShowFailure);
    delay_.setSingleShot(true);
    delay_.setTimerType(Qt::PreciseTimer); // a coarse one may fire 5 % early
    connect(&delay_, &QTimer::timeout, this, &ExactView::ShowWorking);

    delay_.start(ProgressDelay);
    QMetaObject::invokeMethod(this, &ExactView::Start, Qt::QueuedConnection);
}

ExactView::~ExactView() = default;

void ExactView::Start()
{
    if (!starting_)
        return;
    starting_ = false;
    run_.start(helper_.path);
}

void ExactView::done(int result)
{
    starting_ = false;
    run_.cancel();
    delay_.stop();
    QDialog::done(result);
}

void ExactView::ShowWorking()
{
    if (working())
        working_->show();
}

void ExactView::ShowProgress(int read, int expected)
{
    // Busy while the helper eliminates, which it does before it sends the
    // first element; steps from then on.
    if (read == 0 || expected == 0)
        return;
    if (progress_->maximum() != expected)
        progress_->setRange(0, expected);
    progress_->setValue(read);
}

void ExactView::ShowText()
{
    delay_.stop();
    const ExactText &text = run_.text();
    const QString verdict = text.verdict();
    QString shown = text.shown();
    if (!verdict.isEmpty())
        shown.chop(1 + verdict.size() + 1); // the empty line, the verdict and its line feed
    verdict_->setText(verdict);
    verdict_->setVisible(!verdict.isEmpty());
    pages_->setCurrentWidget(view_->parentWidget());
    copy_->setEnabled(true);
    close_->show();
    close_->setDefault(true);
    // The focus before the text: a screen reader that hears of the caret
    // first takes the text for the focus unannounced, and then reads nothing
    // when the focus comes.
    view_->setFocus();
    view_->setPlainText(shown); // the caret at its start
    emit ready();
}

void ExactView::ShowFailure(ExactRun::Failure failure)
{
    delay_.stop();
    QString sentence;
    if (failure == ExactRun::Failure::NotStarted) {
        sentence = QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.");
        if (!helper_.tried.isEmpty())
            sentence += QStringLiteral("\nSzukano: ") + helper_.tried.join(QStringLiteral("; "));
    } else {
        sentence = QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");
    }
    message_->setText(sentence);
    pages_->setCurrentWidget(message_);
    close_->show();
    close_->setDefault(true);
    close_->setFocus();
    emit ready();
}

void ExactView::Copy()
{
    QGuiApplication::clipboard()->setText(run_.text().whole());
}

void ShowExactView(QWidget *owner, const ExactRequest &request, const ExactHelperSearch &helper)
{
    ExactView view(owner, request, helper);
    view.exec();
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_exact_view.cpp"

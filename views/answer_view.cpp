#include "views/answer_view.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

#include "views/dialog_parts.h"

AnswerView::AnswerView(QWidget *owner, const QString &title, AnswerText &text, const QString &helperPath)
    : AnswerView(owner, title, text, ExactHelperSearch{helperPath, {}})
{
}

AnswerView::AnswerView(QWidget *owner, const QString &title, AnswerText &text, const ExactHelperSearch &helper)
    : QDialog(owner)
    , run_(text)
    , helper_(helper)
{
    setWindowTitle(title);
    QPushButton *cancel = DialogButton(QStringLiteral("&Anuluj"), QStringLiteral("cancel"));
    // The pages stacked in a plain widget: a QStackedWidget is a layered
    // pane to a screen reader, which says so ("obszar warstwowy") each time
    // the view opens.
    auto *pages = new QWidget;
    pages_ = new QStackedLayout(pages);
    pages_->addWidget(MakeWorkingPage(cancel));
    pages_->addWidget(MakeTextPage(title));
    pages_->addWidget(MakeMessagePage());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages);
    layout->addLayout(MakeButtons());
    resize(ViewDialogSize);
    setTabOrder(view_, verdict_);
    setTabOrder(verdict_, copy_);
    setTabOrder(copy_, copyLatex_);
    setTabOrder(copyLatex_, close_);
    Connect(cancel);

    delay_.start(ProgressDelay);
    QMetaObject::invokeMethod(this, &AnswerView::Start, Qt::QueuedConnection);
}

QWidget *AnswerView::MakeWorkingPage(QPushButton *cancel)
{
    // The working part stays hidden for the first ProgressDelay, so that a
    // quick answer does not flash a progress bar.
    working_ = new QWidget;
    working_->hide();
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    progress_->setRange(0, 0);
    auto *workingLayout = new QVBoxLayout(working_);
    auto *workingLabel = new QLabel(QStringLiteral("Liczę…"));
    workingLabel->setObjectName(QStringLiteral("working"));
    workingLayout->addWidget(workingLabel);
    workingLayout->addWidget(progress_);
    auto *cancelRow = new QHBoxLayout;
    cancelRow->addStretch();
    cancelRow->addWidget(cancel);
    workingLayout->addLayout(cancelRow);
    auto *page = new QWidget;
    auto *pageLayout = new QVBoxLayout(page);
    pageLayout->addWidget(working_);
    pageLayout->addStretch();
    return page;
}

QWidget *AnswerView::MakeTextPage(const QString &title)
{
    view_ = NewMatrixTextView(title);

    // The verdict is one long sentence: it wraps, apart from the rows.
    verdict_ = new QLabel;
    verdict_->setObjectName(QStringLiteral("verdict"));
    verdict_->setTextFormat(Qt::PlainText);
    verdict_->setWordWrap(true);
    verdict_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    verdict_->setFocusPolicy(Qt::StrongFocus);
    verdict_->hide();
    auto *page = new QWidget;
    auto *layout = new QVBoxLayout(page);
    layout->setContentsMargins(QMargins());
    layout->addWidget(view_);
    layout->addWidget(verdict_);
    return page;
}

QLabel *AnswerView::MakeMessagePage()
{
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return message_;
}

QHBoxLayout *AnswerView::MakeButtons()
{
    // Enter presses the focused button, as every button of a dialog is an
    // auto-default one; elsewhere it presses the default, Zamknij.
    copy_ = DialogButton(QStringLiteral("&Kopiuj"), QStringLiteral("copy"));
    copy_->setEnabled(false);
    copyLatex_ = DialogButton(QStringLiteral("Kopiuj jako &LaTeX"), QStringLiteral("latex"));
    copyLatex_->setEnabled(false);
    close_ = DialogButton(QStringLiteral("&Zamknij"), QStringLiteral("close"));
    close_->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(copyLatex_);
    buttons->addWidget(close_);
    return buttons;
}

void AnswerView::Connect(QPushButton *cancel)
{
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy_, &QPushButton::clicked, this, &AnswerView::Copy);
    connect(copyLatex_, &QPushButton::clicked, this, &AnswerView::CopyLatex);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&run_, &HelperRun::progressed, this, &AnswerView::ShowProgress);
    connect(&run_, &HelperRun::finished, this, &AnswerView::ShowText);
    connect(&run_, &HelperRun::failed, this, &AnswerView::ShowFailure);
    delay_.setSingleShot(true);
    delay_.setTimerType(Qt::PreciseTimer); // a coarse one may fire 5 % early
    connect(&delay_, &QTimer::timeout, this, &AnswerView::ShowWorking);
}

AnswerView::~AnswerView() = default;

void AnswerView::Start()
{
    if (!starting_)
        return;
    starting_ = false;
    run_.start(helper_.path);
}

void AnswerView::done(int result)
{
    starting_ = false;
    run_.cancel();
    delay_.stop();
    QDialog::done(result);
}

void AnswerView::ShowWorking()
{
    if (working())
        working_->show();
}

void AnswerView::ShowProgress(int done, int expected)
{
    // Busy until the first step is done (the exact view's helper eliminates
    // before it sends the first element); steps from then on.
    if (done == 0 || expected == 0)
        return;
    if (progress_->maximum() != expected)
        progress_->setRange(0, expected);
    progress_->setValue(done);
}

void AnswerView::ShowText()
{
    delay_.stop();
    const AnswerText &text = run_.text();
    const QString verdict = text.verdict();
    verdict_->setText(verdict);
    verdict_->setVisible(!verdict.isEmpty());
    pages_->setCurrentWidget(view_->parentWidget());
    copy_->setEnabled(true);
    copyLatex_->setEnabled(true);
    close_->show();
    close_->setDefault(true);
    // The focus before the text: a screen reader that hears of the caret
    // first takes the text for the focus unannounced, and then reads nothing
    // when the focus comes.
    view_->setFocus();
    view_->setPlainText(text.shown()); // the caret at its start
    emit ready();
}

void AnswerView::ShowFailure(HelperRun::Failure failure)
{
    delay_.stop();
    message_->setText(HelperFailureSentence(failure, helper_));
    pages_->setCurrentWidget(message_);
    close_->show();
    close_->setDefault(true);
    close_->setFocus();
    emit ready();
}

void AnswerView::Copy()
{
    CopyWhole(this, run_.text().whole());
}

void AnswerView::CopyLatex()
{
    CopyAsLatex(this, run_.text().latex());
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_answer_view.cpp"

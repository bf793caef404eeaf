#include "views/exact_view.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "platform/stand_in_fonts.h"
#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"

namespace {

QPushButton *Button(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

} // namespace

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
    // The matrices' columns line up in it.
    view_->setFont(EditorFont());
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
    copyLatex_ = Button(QStringLiteral("Kopiuj jako &LaTeX"), QStringLiteral("latex"));
    copyLatex_->setEnabled(false);
    close_ = Button(QStringLiteral("&Zamknij"), QStringLiteral("close"));
    close_->hide();
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(copy_);
    buttons->addWidget(copyLatex_);
    buttons->addWidget(close_);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(pages_);
    layout->addLayout(buttons);
    resize(720, 480);
    setTabOrder(view_, verdict_);
    setTabOrder(verdict_, copy_);
    setTabOrder(copy_, copyLatex_);
    setTabOrder(copyLatex_, close_);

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

    delay_.start(ProgressDelay);
    QMetaObject::invokeMethod(this, &AnswerView::Start, Qt::QueuedConnection);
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
    QString sentence;
    if (failure == HelperRun::Failure::NotStarted) {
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

void AnswerView::Copy()
{
    QGuiApplication::clipboard()->setText(run_.text().whole());
}

void AnswerView::CopyLatex()
{
    QGuiApplication::clipboard()->setText(run_.text().latex());
}

QString ExactViewTitle()
{
    return QStringLiteral("Macierz odwrotna w ułamkach zwykłych");
}

void ShowExactView(QWidget *owner, const ViewRequest &request, const ExactHelperSearch &helper)
{
    ExactText text(request, DecimalSeparator());
    AnswerView view(owner, ExactViewTitle(), text, helper);
    view.exec();
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_exact_view.cpp"

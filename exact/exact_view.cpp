#include "exact/exact_view.h"

#include <algorithm>

#include <QClipboard>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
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
    : QDialog(owner)
    , run_(request, DecimalSeparator())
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
    // A row of the matrix stays one line; the view scrolls sideways.
    view_->setLineWrapMode(QPlainTextEdit::NoWrap);
    view_->setAccessibleName(title);

    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    message_->setWordWrap(true);
    message_->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    pages_ = new QStackedWidget;
    pages_->addWidget(workingPage);
    pages_->addWidget(view_);
    pages_->addWidget(message_);

    copy_ = Button(QStringLiteral("&Kopiuj"), QStringLiteral("copy"));
    copy_->setEnabled(false);
    copy_->setAutoDefault(false);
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

    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(copy_, &QPushButton::clicked, this, &ExactView::Copy);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    connect(&run_, &ExactRun::progressed, this, &ExactView::ShowProgress);
    connect(&run_, &ExactRun::finished, this, &ExactView::ShowText);
    connect(&run_, &ExactRun::failed, this, &ExactView::ShowFailure);
    delay_.setSingleShot(true);
    connect(&delay_, &QTimer::timeout, this, &ExactView::ShowWorking);

    delay_.start(ProgressDelay);
    run_.start(helperPath);
}

ExactView::~ExactView() = default;

void ExactView::done(int result)
{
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
    const QString shown = run_.text().shown();
    view_->setPlainText(shown);
    FitLastLine(shown);
    pages_->setCurrentWidget(view_);
    copy_->setEnabled(true);
    close_->show();
    close_->setDefault(true);
    view_->setFocus();
    emit ready();
}

void ExactView::FitLastLine(const QString &shown)
{
    // The last line, the verdict, is one long sentence: wide enough to read
    // it whole without scrolling, where the screen has room. Matrix rows may
    // be any length; they scroll.
    const QString last = shown.section(QLatin1Char('\n'), -2, -2);
    const int needed = view_->fontMetrics().horizontalAdvance(last) + 2 * int(view_->document()->documentMargin()) + 4;
    const int wider = needed - view_->viewport()->width();
    if (wider <= 0)
        return;
    const QRect room = screen()->availableGeometry();
    const int width = std::min(this->width() + wider, room.width() * 9 / 10);
    if (width > this->width())
        resize(width, height());
}

void ExactView::ShowFailure(ExactRun::Failure failure)
{
    delay_.stop();
    message_->setText(failure == ExactRun::Failure::NotStarted
                          ? QStringLiteral("Nie można uruchomić programu liczącego w ułamkach zwykłych.")
                          : QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem."));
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

void ShowExactView(QWidget *owner, const ExactRequest &request, const QString &helperPath)
{
    ExactView view(owner, request, helperPath);
    view.exec();
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_exact_view.cpp"

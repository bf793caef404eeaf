// The exact view: a dialog that shows the integer matrix that the last
// Compute command read, with its determinant, inverse and adjugate in
// common fractions, and how the program's own answer compares.
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include "exact/exact_request.h"
#include "exact/exact_run.h"
#include "exact/helper_path.h"

class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedWidget;

// Titled "Macierz odwrotna w ułamkach zwykłych", over `owner`. The helper
// starts as the dialog is made. While it works, "&Kopiuj" is disabled, and
// after ProgressDelay "Liczę…" shows with a progress bar (busy until the
// first element of the answer comes, then counting them) and "&Anuluj". Then the text (ExactText::shown())
// fills a read-only view, whose accessible text is that text, beside
// "&Kopiuj" (the whole text to the clipboard) and "&Zamknij". When the
// helper cannot run, one sentence says so instead. Escape and closing act as
// Zamknij, or as Anuluj while the helper works: they kill it and close.
class ExactView : public QDialog {
    Q_OBJECT

public:
    static constexpr int ProgressDelay = 200; // ms

    ExactView(QWidget *owner, const ExactRequest &request, const QString &helperPath);
    ~ExactView() override;

    // Whether the helper is still at work.
    bool working() const { return run_.running(); }

    // The run, for a look at the helper and the text.
    const ExactRun &run() const { return run_; }

    // Ends the helper's work first when it runs.
    void done(int result) override;

signals:
    // The text is in the view, or the sentence that replaces it.
    void ready();

private:
    void ShowWorking();
    void ShowProgress(int read, int expected);
    void ShowText();
    void FitLastLine(const QString &shown);
    void ShowFailure(ExactRun::Failure failure);
    void Copy();

    ExactRun run_;
    QTimer delay_;
    QStackedWidget *pages_;
    QWidget *working_;
    QProgressBar *progress_;
    QPlainTextEdit *view_;
    QLabel *message_;
    QPushButton *copy_;
    QPushButton *close_;
};

// Shows the exact view for `request` over `owner`, modal, and returns when
// the user has closed it. `helperPath` is the helper program: by default the
// one beside the program or where it is installed.
void ShowExactView(QWidget *owner, const ExactRequest &request, const QString &helperPath = ExactHelperPath());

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
// starts from the event loop, once the dialog is made, so that whoever
// connects right after the constructor hears every signal. While it works,
// "&Kopiuj" is disabled, and after ProgressDelay "Liczę…" shows with a
// progress bar (busy until the first element of the answer comes, then
// counting them) and "&Anuluj". Then the text (ExactText::shown()) without
// its verdict fills a read-only view that does not wrap, with a keyboard
// caret at its start and the focus; the verdict, when there is one, is a
// word-wrapped label under it, selectable and next in the Tab order. Beside
// them, "&Kopiuj" (the whole text, verdict included, to the clipboard) and
// "&Zamknij". When the helper cannot run, a sentence says so instead: for
// one that cannot start, with a second line naming the files tried. Enter
// presses the focused button, elsewhere Zamknij. Escape and closing act as
// Zamknij, or as Anuluj while the helper works: they kill it and close.
class ExactView : public QDialog {
    Q_OBJECT

public:
    static constexpr int ProgressDelay = 200; // ms

    ExactView(QWidget *owner, const ExactRequest &request, const ExactHelperSearch &helper);
    // The helper program at `helperPath`, given rather than searched for:
    // a failure to start it names no places.
    ExactView(QWidget *owner, const ExactRequest &request, const QString &helperPath);
    ~ExactView() override;

    // Whether the helper is still at work, or yet to start.
    bool working() const { return starting_ || run_.running(); }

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
    void ShowFailure(ExactRun::Failure failure);
    void Copy();

    void Start();

    ExactRun run_;
    const ExactHelperSearch helper_;
    bool starting_ = true;
    QTimer delay_;
    QStackedWidget *pages_;
    QWidget *working_;
    QProgressBar *progress_;
    QPlainTextEdit *view_;
    QLabel *verdict_;
    QLabel *message_;
    QPushButton *copy_;
    QPushButton *close_;
};

// Shows the exact view for `request` over `owner`, modal, and returns when
// the user has closed it. `helper` is the helper program: by default the one
// beside the program or where it is installed.
void ShowExactView(QWidget *owner, const ExactRequest &request, const ExactHelperSearch &helper = ExactHelperPath());

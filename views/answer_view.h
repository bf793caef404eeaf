// The dialog of a view over its text (answer_text.h), in which both views
// show: the exact view (exact_view.h) and the steps view (steps_view.h).
#pragma once

#include <QDialog>
#include <QString>
#include <QTimer>

#include "view_texts/answer_text.h"
#include "views/helper_path.h"
#include "views/helper_run.h"

class QHBoxLayout;
class QLabel;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QStackedLayout;

// Titled `title`, over `owner`, showing `text`, which must outlive it. The
// helper starts from the event loop, once the dialog is made, so that
// whoever connects right after the constructor hears every signal; a text
// that needs no helper shows from there at once. While the helper works,
// "&Kopiuj" and "Kopiuj jako &LaTeX" are disabled, and after ProgressDelay
// "Liczę…" shows with a progress bar (busy until the first step of the
// answer is done, then counting the steps, of stepsExpected()) and
// "&Anuluj". Then the text (AnswerText::shown()) fills a read-only view in
// the editor's fixed-width font that does not wrap, with a keyboard caret at
// its start and the focus; the verdict, when there is one, is a word-wrapped
// label under it, selectable and next in the Tab order. Beside them,
// "&Kopiuj" (the whole text, verdict included, to the clipboard), "Kopiuj
// jako &LaTeX" (the text's LaTeX) and "&Zamknij". When the helper cannot
// run, a sentence says so instead: for one that cannot start, with a second
// line naming the files tried. Enter presses the focused button, elsewhere
// Zamknij. Escape and closing act as Zamknij, or as Anuluj while the helper
// works: they kill it and close. After Kopiuj a screen reader hears
// "Skopiowano.", after Kopiuj jako LaTeX "Skopiowano jako LaTeX.".
class AnswerView : public QDialog {
    Q_OBJECT

public:
    static constexpr int ProgressDelay = 200; // ms

    AnswerView(QWidget *owner, const QString &title, AnswerText &text, const ExactHelperSearch &helper);
    // The helper program at `helperPath`, given rather than searched for:
    // a failure to start it names no places.
    AnswerView(QWidget *owner, const QString &title, AnswerText &text, const QString &helperPath);
    ~AnswerView() override;

    // Whether the helper is still at work, or yet to start.
    bool working() const { return starting_ || run_.running(); }

    // The run, for a look at the helper and the text.
    const HelperRun &run() const { return run_; }

    // Ends the helper's work first when it runs.
    void done(int result) override;

signals:
    // The text is in the view, or the sentence that replaces it.
    void ready();

private:
    void ShowWorking();
    void ShowProgress(int done, int expected);
    void ShowText();
    void ShowFailure(HelperRun::Failure failure);
    void Copy();
    void CopyLatex();

    // The constructor's parts: the working page with its Anuluj, the text
    // page with the verdict under the text, the page of the failure's
    // sentence, and the row of buttons.
    QWidget *MakeWorkingPage(QPushButton *cancel);
    QWidget *MakeTextPage(const QString &title);
    QLabel *MakeMessagePage();
    QHBoxLayout *MakeButtons();
    void Connect(QPushButton *cancel);

    void Start();

    HelperRun run_;
    const ExactHelperSearch helper_;
    bool starting_ = true;
    QTimer delay_;
    QStackedLayout *pages_;
    QWidget *working_;
    QProgressBar *progress_;
    QPlainTextEdit *view_;
    QLabel *verdict_;
    QLabel *message_;
    QPushButton *copy_;
    QPushButton *copyLatex_;
    QPushButton *close_;
};

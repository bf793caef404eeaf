// The editor menu's worksheet: a dialog that asks how many exercises, of
// which order and settings, under which title and into which file, and
// writes them as one LaTeX document with its answer key, then its PDF
// where pdflatex is installed.
#pragma once

#include <QDialog>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "exercise/exercise_matrix.h"
#include "platform/pdf_latex_run.h"
#include "views/helper_path.h"
#include "worksheet/worksheet_latex.h"

class HelperRun;
class QCheckBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class SingleLineEdit;
class QTimer;
class StepsBatchText;
class WorksheetDraw;

// "Arkusz ćwiczeń", modal over its owner. Its boxes, from top to bottom:
// the number of exercises, the order, the determinant, the two bounds (the
// settings shared with the exercise matrix's dialog, LastExerciseBounds()),
// the title, whether the answers give the steps of the elimination (orders
// 1 to 4 only), and the file, with "Przeglądaj…". "Zapisz" (the default
// button) draws the matrices, gets their steps from the helper in one run
// when asked, writes the .tex and compiles its PDF, showing the work and
// then a line that says how it ended; the dialog stays open for it to be
// read. "Anuluj" and Escape stop the work, or close the dialog when there
// is none; "Otwórz PDF" opens the PDF made. Nothing outside the dialog
// changes but the files it writes.
class WorksheetDialog : public QDialog {
    Q_OBJECT

public:
    // `order` is the order field's text, `resultPath` the result path
    // field's: the order offered first, and the folder of the file offered.
    // `helper` is the helper program that gives the steps.
    WorksheetDialog(QWidget *owner, const QString &order, const QString &resultPath,
                    const ExactHelperSearch &helper = ExactHelperPath());
    ~WorksheetDialog() override;

    // Where the draws take their seeds; by default a fresh one from the
    // system's random source every time.
    void SetSeedSource(std::function<std::uint64_t()> source) { seedSource_ = std::move(source); }

    // What the boxes ask for.
    ExerciseBounds Bounds() const;

    // Whether a sheet is being written (drawn, given its steps or compiled).
    bool working() const { return phase_ != Phase::Idle; }

    // Anuluj and Escape: stop the work, or close.
    void reject() override;

private:
    enum class Phase { Idle, Drawing, Steps, Compiling };

    void BuildBoxes();
    void BuildWork();
    void BuildButtons();
    void LayOut();

    // Zapisz: the title and the file checked, the question asked when the
    // file exists, then the draws begin.
    void Save();
    void Browse();
    void OpenPdf();
    void OrderChanged(int order);

    // The steps of the work, each starting the next.
    void DrawNext();
    void StartSteps();
    void WriteSheet(const Worksheet &sheet);
    void PdfFinished(PdfLatexRun::Outcome outcome);

    void BeginWork();
    // The boxes and Zapisz, the check box as the order allows it.
    void EnableBoxes(bool enabled);
    // The work ended: the boxes back, and `line` shown and spoken unless
    // empty.
    void EndWork(const QString &line);
    void StopWork();
    void ShowLine(const QString &line);

    // The file as Zapisz writes it: the path typed, ".tex" added when it
    // does not end so.
    QString TexPath() const;
    // The name of the sheet's file (texPath_), and that without ".tex".
    QString FileName() const;
    QString Stem() const;

    QSpinBox *count_;
    QSpinBox *order_;
    QSpinBox *determinant_;
    QSpinBox *elementBound_;
    QSpinBox *adjugateBound_;
    SingleLineEdit *title_;
    QCheckBox *steps_;
    SingleLineEdit *file_;
    QPushButton *browse_;
    QLabel *working_;
    QProgressBar *progress_;
    QLabel *line_;
    QPushButton *save_;
    QPushButton *cancel_;
    QPushButton *openPdf_;

    const ExactHelperSearch helper_;
    std::function<std::uint64_t()> seedSource_;
    Phase phase_ = Phase::Idle;
    QString texPath_; // of the sheet being written
    QString pdfPath_; // the PDF made, once there is one
    ExerciseBounds drawn_{};
    bool withSteps_ = false;
    QString sheetTitle_;
    std::unique_ptr<WorksheetDraw> draw_;
    std::unique_ptr<StepsBatchText> stepsText_;
    std::unique_ptr<HelperRun> stepsRun_;
    std::unique_ptr<PdfLatexRun> pdfRun_;
    QTimer *drawTimer_;
};

/*
 * Builds the modal worksheet dialog and runs its work as a chain of phases kept in phase_: Save
 * checks the title, the folder and an existing file, snapshots the boxes, then drawing runs one
 * matrix per turn of a zero-interval single-shot timer, the optional steps come from one HelperRun
 * over a StepsBatchText, the .tex is written through QSaveFile, and PdfLatexRun compiles it. Each
 * phase's end either starts the next or calls EndWork with the line to show. reject reads phase_
 * to decide whether to close, stop the drawing or steps, or cancel the compile. The phases share
 * texPath_, drawn_, withSteps_, sheetTitle_ and the owned draw_, stepsText_, stepsRun_ and
 * pdfRun_, which Save resets before each new sheet.
 */
#include "app/worksheet_dialog.h"

#include <QCheckBox>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QSpinBox>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include "app/exercise_dialog.h"
#include "app/guarded_handler.h"
#include "app/last_exercise_bounds.h"
#include "platform/announce.h"
#include "platform/single_line_edit.h"
#include "text/order_text.h"
#include "view_texts/steps_batch_text.h"
#include "views/dialog_parts.h"
#include "views/helper_run.h"
#include "worksheet/worksheet_draw.h"

namespace {

// What a sheet may ask for: up to 50 exercises, of orders up to 10, whose
// matrices still fit the page's width.
constexpr ExerciseRange WorksheetCounts{1, 50};
constexpr ExerciseRange WorksheetOrders{1, 10};
constexpr int DefaultCount = 6;
// [A | I] of order 5 in fractions is wider than an A4 page at 11 pt.
constexpr int LargestStepsOrder = 4;

const QString DefaultTitle = QStringLiteral("Macierz odwrotna: ćwiczenia");
const QString DefaultFileName = QStringLiteral("arkusz.tex");
// Its length is what Stem() chops, which is sound because TexPath() always leaves texPath_ ending
// in it.
const QString TexSuffix = QStringLiteral(".tex");

// The order offered first: the order field's when it reads as an order that
// a sheet may have, else 3.
int FirstOrder(const QString &orderText)
{
    const std::optional<int> order = OrderTextToInt(orderText);
    // Text "12" reads as 12, outside 1 to 10, so the default order is offered; text that
    // OrderTextToInt rejects gives an empty optional and the same default.
    return order && WorksheetOrders.Contains(*order) ? *order : ExerciseBounds().order;
}

// "arkusz.tex" in the folder of the result path, written as that path has it.
QString FirstFile(const QString &resultPath)
{
    // Only '/' is looked for: "dir/wynik.txt" gives "dir/arkusz.tex", and a path with no '/' gives
    // lastIndexOf -1, left(0) is empty, and the result is the bare "arkusz.tex".
    return resultPath.left(resultPath.lastIndexOf(QLatin1Char('/')) + 1) + DefaultFileName;
}

// The request for a matrix's steps: the order and the elements.
ViewRequest StepsRequest(const ExerciseMatrix &matrix)
{
    ViewRequest request;
    request.order = matrix.order;
    // Only the order and the entered elements are set, in the order the matrix holds them; the
    // request's other fields keep their defaults.
    request.entered.assign(matrix.elements.begin(), matrix.elements.end());
    return request;
}

// Whether the user lets the sheet replace the file `fileName`: the box
// asks, Tak or Nie.
bool MayReplace(QWidget *owner, const QString &fileName)
{
    QMessageBox box(QMessageBox::Question, QStringLiteral("Arkusz ćwiczeń"),
                    QStringLiteral("Plik %1 już istnieje. Zastąpić go?").arg(fileName), QMessageBox::NoButton, owner);
    QPushButton *yes = box.addButton(QStringLiteral("&Tak"), QMessageBox::YesRole);
    QPushButton *no = box.addButton(QStringLiteral("&Nie"), QMessageBox::NoRole);
    // Nie is both the default and the Escape button, so Enter or Escape keeps the file; only a
    // click on Tak returns true.
    box.setDefaultButton(no);
    box.setEscapeButton(no);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace

WorksheetDialog::WorksheetDialog(QWidget *owner, const QString &order, const QString &resultPath,
                                 const ExactHelperSearch &helper)
    : QDialog(owner)
    , helper_(helper)
    , seedSource_([] { return QRandomGenerator::system()->generate64(); })
    , drawTimer_(new QTimer(this))
{
    setWindowTitle(QStringLiteral("Arkusz ćwiczeń"));
    setModal(true);
    BuildBoxes();
    BuildWork();
    BuildButtons();
    LayOut();
    order_->setValue(FirstOrder(order));
    // setValue emits valueChanged only when the value differs from the box's current one, so the
    // check box's state is set here explicitly for the case where the order offered equals it.
    OrderChanged(order_->value());
    // The textChanged connection made in BuildButtons sees this; FirstFile never returns an empty
    // string, so Zapisz starts enabled.
    file_->setText(FirstFile(resultPath));

    // One draw a turn of the event loop, so that the bar moves and Anuluj
    // is heard between draws.
    drawTimer_->setSingleShot(true);
    drawTimer_->setInterval(0);
    // DrawNext restarts the timer while draws remain, so the draws go one per timeout.
    connect(drawTimer_, &QTimer::timeout, this, [this] { RunGuarded([this] { DrawNext(); }); });
}

// Defaulted here, where WorksheetDraw, StepsBatchText and HelperRun are complete types, so that
// the unique_ptr members can destroy them.
WorksheetDialog::~WorksheetDialog() = default;

void WorksheetDialog::BuildBoxes()
{
    // The determinant and the two bounds come from the last bounds written, when there are some;
    // the order never does, since the constructor sets it from FirstOrder.
    const ExerciseBounds first = LastExerciseBounds().value_or(ExerciseBounds{});
    count_ = ExerciseSpinBox(QStringLiteral("count"), WorksheetCounts, DefaultCount);
    order_ = ExerciseSpinBox(QStringLiteral("order"), WorksheetOrders, ExerciseBounds().order);
    determinant_ = ExerciseSpinBox(QStringLiteral("determinant"), ExerciseDeterminants, first.determinant);
    elementBound_ = ExerciseSpinBox(QStringLiteral("elementBound"), ExerciseElementBounds, first.elementBound);
    adjugateBound_ = ExerciseSpinBox(QStringLiteral("adjugateBound"), ExerciseAdjugateBounds, first.adjugateBound);

    // One-line fields as the window's: a paste keeps its first line, and a
    // screen reader reads the whole text selected.
    title_ = new SingleLineEdit;
    title_->setText(DefaultTitle);
    title_->setObjectName(QStringLiteral("title"));
    steps_ = new QCheckBox(QStringLiteral("Odpowiedzi z &krokami eliminacji"));
    steps_->setObjectName(QStringLiteral("steps"));
    file_ = new SingleLineEdit;
    file_->setObjectName(QStringLiteral("file"));
    browse_ = DialogButton(QStringLiteral("Prze&glądaj…"), QStringLiteral("browse"));

    // Keeps the check box enabled only for orders whose steps fit the page.
    connect(order_, &QSpinBox::valueChanged, this, &WorksheetDialog::OrderChanged);
    connect(browse_, &QPushButton::clicked, this, [this] { RunGuarded([this] { Browse(); }); });
}

void WorksheetDialog::BuildWork()
{
    working_ = new QLabel(QStringLiteral("Piszę arkusz…"));
    working_->setObjectName(QStringLiteral("working"));
    progress_ = new QProgressBar;
    progress_->setObjectName(QStringLiteral("progress"));
    // The bar has no text of its own to be read by, so it takes the label's.
    progress_->setAccessibleName(working_->text());
    line_ = new QLabel;
    line_->setObjectName(QStringLiteral("line"));
    // Plain text, so that a path or message holding markup characters is shown as typed.
    line_->setTextFormat(Qt::PlainText);
    line_->setWordWrap(true);
    // The path in it may be long; the teacher may copy it.
    line_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Hidden until BeginWork or ShowLine shows them.
    working_->hide();
    progress_->hide();
    line_->hide();
}

void WorksheetDialog::BuildButtons()
{
    save_ = DialogButton(QStringLiteral("Zap&isz"), QStringLiteral("save"));
    // Enter in any box presses Zapisz.
    save_->setDefault(true);
    cancel_ = DialogButton(QStringLiteral("&Anuluj"), QStringLiteral("cancel"));
    openPdf_ = DialogButton(QStringLiteral("&Otwórz PDF"), QStringLiteral("openPdf"));
    // Enabled only by EndWork once a PDF path is known.
    openPdf_->setEnabled(false);

    connect(save_, &QPushButton::clicked, this, [this] { RunGuarded([this] { Save(); }); });
    // Routed through reject, so a click on Anuluj behaves exactly as Escape does.
    connect(cancel_, &QPushButton::clicked, this, &WorksheetDialog::reject);
    connect(openPdf_, &QPushButton::clicked, this, [this] { RunGuarded([this] { OpenPdf(); }); });
    // A sheet needs a file to go to.
    connect(file_, &QLineEdit::textChanged, this, [this](const QString &path) { save_->setEnabled(!path.isEmpty()); });
}

void WorksheetDialog::LayOut()
{
    auto *form = new QFormLayout;
    // Each label's letter takes the focus to its box.
    const auto addRow = [form](const QString &caption, QWidget *box, QLayout *row = nullptr) {
        auto *label = new QLabel(caption);
        // The buddy makes the letter after '&' in the caption move the focus to the box.
        label->setBuddy(box);
        if (row)
            form->addRow(label, row);
        else
            form->addRow(label, box);
    };
    addRow(QStringLiteral("&Liczba zadań:"), count_);
    addRow(QStringLiteral("&Stopień:"), order_);
    addRow(QStringLiteral("Wy&znacznik:"), determinant_);
    addRow(QStringLiteral("Elementy macierzy co do &modułu najwyżej:"), elementBound_);
    addRow(QStringLiteral("Elementy macierzy &dołączonej co do modułu najwyżej:"), adjugateBound_);
    addRow(QStringLiteral("&Tytuł:"), title_);
    form->addRow(steps_);
    auto *fileRow = new QHBoxLayout;
    fileRow->addWidget(file_, 1);
    fileRow->addWidget(browse_);
    // The buddy is the file field, though the row it labels also holds Przeglądaj.
    addRow(QStringLiteral("&Plik:"), file_, fileRow);

    auto *buttons = new QHBoxLayout;
    buttons->addWidget(openPdf_);
    buttons->addStretch();
    buttons->addWidget(save_);
    buttons->addWidget(cancel_);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(working_);
    layout->addWidget(progress_);
    layout->addWidget(line_);
    layout->addStretch();
    layout->addLayout(buttons);

    QWidget *order[] = {count_, order_, determinant_, elementBound_, adjugateBound_, title_,
                        steps_, file_,  browse_,      openPdf_,      save_,          cancel_};
    // Each pair chains one widget to the next: 12 widgets give 11 calls, from count_ to cancel_.
    for (std::size_t k = 1; k < std::size(order); ++k)
        setTabOrder(order[k - 1], order[k]);
    count_->setFocus();
}

ExerciseBounds WorksheetDialog::Bounds() const
{
    return {order_->value(), determinant_->value(), elementBound_->value(), adjugateBound_->value()};
}

void WorksheetDialog::OrderChanged(int order)
{
    // Order 4 fits and keeps the box enabled; order 5 disables it and explains why in the tool
    // tip.
    const bool fits = order <= LargestStepsOrder;
    steps_->setEnabled(fits);
    steps_->setToolTip(fits ? QString()
                            : QStringLiteral("Kroki eliminacji mieszczą się na stronie A4 dla stopnia najwyżej 4."));
}

QString WorksheetDialog::TexPath() const
{
    const QString path = file_->text();
    // endsWith is case-sensitive here, so "sheet" becomes "sheet.tex" and "sheet.TEX" becomes
    // "sheet.TEX.tex".
    return path.endsWith(TexSuffix) ? path : path + TexSuffix;
}

QString WorksheetDialog::FileName() const
{
    // Taken from texPath_, not the field, so it names the file Save chose; with no '/' the index
    // is -1 and the whole path is returned.
    return texPath_.sliced(texPath_.lastIndexOf(QLatin1Char('/')) + 1);
}

QString WorksheetDialog::Stem() const
{
    // "dir/arkusz.tex" gives "arkusz".
    return FileName().chopped(TexSuffix.size());
}

void WorksheetDialog::Save()
{
    // A second Zapisz while a sheet is being written does nothing.
    if (working())
        return;
    if (!WorksheetTitleAllowed(title_->text())) {
        ShowLine(
            QStringLiteral("Tytuł może zawierać tylko litery alfabetu łacińskiego, cyfry i znaki interpunkcyjne."));
        return;
    }
    texPath_ = TexPath();
    const QFileInfo tex(texPath_);
    // A relative path is resolved against the current working folder.
    if (!tex.absoluteDir().exists()) {
        ShowLine(QStringLiteral("Nie można zapisać pliku %1.").arg(texPath_));
        return;
    }
    if (tex.exists() && !MayReplace(this, FileName()))
        return;

    drawn_ = Bounds();
    // A box left checked from an order up to 4 does not count once the order disables it.
    withSteps_ = steps_->isEnabled() && steps_->isChecked();
    sheetTitle_ = title_->text();
    // The last sheet's work ended, and none of its signals is under way.
    stepsRun_.reset();
    stepsText_.reset();
    pdfRun_.reset();
    draw_ = std::make_unique<WorksheetDraw>(drawn_, count_->value(), seedSource_);
    BeginWork();
    phase_ = Phase::Drawing;
    // DrawNext sets the value to the number of matrices drawn so far.
    progress_->setRange(0, count_->value());
    progress_->setValue(0);
    drawTimer_->start();
}

// 1. The draws, one a turn.
void WorksheetDialog::DrawNext()
{
    if (phase_ != Phase::Drawing)
        return;
    const bool more = draw_->Next();
    progress_->setValue(static_cast<int>(draw_->matrices().size()));
    if (more) {
        drawTimer_->start();
        return;
    }
    // Draws ended without the full count; the message names how many different matrices were
    // wanted.
    if (!draw_->succeeded()) {
        EndWork(QStringLiteral("Nie udało się znaleźć %1 różnych macierzy; zwiększ ograniczenia lub zmniejsz liczbę "
                               "zadań.")
                    .arg(draw_->count()));
        return;
    }
    if (withSteps_)
        StartSteps();
    else
        WriteSheet({sheetTitle_, draw_->matrices(), {}});
}

// 2. The steps of every matrix, from one run of the helper.
void WorksheetDialog::StartSteps()
{
    phase_ = Phase::Steps;
    std::vector<ViewRequest> requests;
    for (const ExerciseMatrix &matrix : draw_->matrices())
        requests.push_back(StepsRequest(matrix));
    stepsText_ = std::make_unique<StepsBatchText>(requests);
    stepsRun_ = std::make_unique<HelperRun>(*stepsText_);
    // The range stays 0 to count from Save, and the texts are counted as they complete.
    progress_->setValue(0);
    connect(stepsRun_.get(), &HelperRun::progressed, this,
            [this] { progress_->setValue(stepsText_->textsComplete()); });
    connect(stepsRun_.get(), &HelperRun::finished, this, [this] {
        RunGuarded([this] {
            std::vector<QString> steps;
            // One text per request, in the order of the matrices, so each answer's steps match its
            // exercise.
            for (int k = 0; k < stepsText_->count(); ++k)
                steps.push_back(stepsText_->text(k).latex());
            WriteSheet({sheetTitle_, draw_->matrices(), std::move(steps)});
        });
    });
    connect(stepsRun_.get(), &HelperRun::failed, this,
            [this](HelperRun::Failure failure) { EndWork(HelperFailureSentence(failure, helper_)); });
    // Started only after all three signals are connected, so none of them is missed.
    stepsRun_->start(helper_.path);
}

// 3. The .tex, whole or not at all.
void WorksheetDialog::WriteSheet(const Worksheet &sheet)
{
    QSaveFile file(texPath_);
    const QByteArray bytes = WorksheetLatex(sheet).toUtf8();
    // QSaveFile leaves an existing file untouched unless commit succeeds, and a short write is
    // treated as a failure too.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        EndWork(QStringLiteral("Nie można zapisać pliku %1.").arg(texPath_));
        return;
    }
    // Remembered only once the .tex is on disk, so a failed sheet leaves the bounds the exercise
    // dialog offers unchanged.
    LastExerciseBounds() = drawn_;

    // 4. Its PDF, where pdflatex is installed.
    phase_ = Phase::Compiling;
    // A 0 to 0 range shows a busy bar, as the compile reports no progress.
    progress_->setRange(0, 0);
    pdfRun_ = std::make_unique<PdfLatexRun>();
    connect(pdfRun_.get(), &PdfLatexRun::finished, this, &WorksheetDialog::PdfFinished);
    pdfRun_->start(texPath_);
}

void WorksheetDialog::PdfFinished(PdfLatexRun::Outcome outcome)
{
    const QString written = QStringLiteral("Zapisano arkusz: %1").arg(FileName());
    switch (outcome) {
    case PdfLatexRun::Outcome::Made:
        pdfPath_ = pdfRun_->pdfPath();
        openPdf_->setEnabled(true);
        // For "dir/arkusz.tex" the line reads "Zapisano arkusz: arkusz.tex i arkusz.pdf.".
        EndWork(written + QStringLiteral(" i %1.pdf.").arg(Stem()));
        return;
    case PdfLatexRun::Outcome::NotInstalled:
        EndWork(written + QStringLiteral(". Program pdflatex nie jest zainstalowany, więc pliku PDF nie utworzono."));
        return;
    case PdfLatexRun::Outcome::Failed:
        EndWork(written + QStringLiteral(". Program pdflatex zakończył pracę z błędem, więc pliku PDF nie utworzono."));
        return;
    case PdfLatexRun::Outcome::Cancelled:
        EndWork(written + QStringLiteral(". Przerwano tworzenie pliku PDF."));
        return;
    case PdfLatexRun::Outcome::NotCopied:
        // The .tex was written either way, so each outcome's line begins with that.
        EndWork(written + QStringLiteral(". Nie można zapisać pliku %1.").arg(pdfRun_->copyFailure()));
        return;
    }
}

void WorksheetDialog::reject()
{
    switch (phase_) {
    case Phase::Idle:
        QDialog::reject();
        return;
    case Phase::Drawing:
    case Phase::Steps:
        // Nothing is written yet, and nothing will be.
        StopWork();
        QDialog::reject();
        return;
    case Phase::Compiling:
        // The .tex stays; the run's end says so.
        pdfRun_->cancel();
        return;
    }
}

void WorksheetDialog::BeginWork()
{
    EnableBoxes(false);
    openPdf_->setEnabled(false);
    line_->hide();
    working_->show();
    progress_->show();
    cancel_->setFocus();
}

void WorksheetDialog::EnableBoxes(bool enabled)
{
    // The check box is left out of this list, and Anuluj and Otwórz PDF stay as they are.
    for (QWidget *box : std::initializer_list<QWidget *>{count_, order_, determinant_, elementBound_, adjugateBound_,
                                                         title_, file_, browse_, save_})
        box->setEnabled(enabled);
    if (enabled)
        OrderChanged(order_->value());
    else
        steps_->setEnabled(false);
}

void WorksheetDialog::StopWork()
{
    // Stopping the timer drops a pending draw; DrawNext also checks phase_ in case its timeout was
    // already queued.
    drawTimer_->stop();
    // Null when the sheet had no steps phase.
    if (stepsRun_)
        stepsRun_->cancel();
    phase_ = Phase::Idle;
}

void WorksheetDialog::EndWork(const QString &line)
{
    StopWork();
    EnableBoxes(true);
    openPdf_->setEnabled(!pdfPath_.isEmpty());
    working_->hide();
    progress_->hide();
    save_->setFocus();
    ShowLine(line);
}

void WorksheetDialog::ShowLine(const QString &line)
{
    line_->setText(line);
    line_->show();
    // The line is both shown and spoken.
    Announce(this, line);
}

void WorksheetDialog::Browse()
{
    QFileDialog dialog(this, QStringLiteral("Plik arkusza"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // Zapisz asks about an existing file, once.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setNameFilter(QStringLiteral("Dokumenty LaTeX (*.tex)"));
    dialog.setDefaultSuffix(QStringLiteral("tex"));
    // The dialog opens at the file Zapisz would write, resolved to an absolute path.
    dialog.selectFile(QFileInfo(TexPath()).absoluteFilePath());
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        file_->setText(dialog.selectedFiles().constFirst());
}

void WorksheetDialog::OpenPdf()
{
    // fromLocalFile is given an absolute path, so a relative pdfPath_ still opens the right file.
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(pdfPath_).absoluteFilePath())))
        ShowLine(QStringLiteral("Nie można otworzyć pliku %1.").arg(pdfPath_));
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_worksheet_dialog.cpp"

/*
 * Builds and runs the modal dialog that draws an exercise matrix. The constructor takes the order
 * from its caller and the determinant and both bounds from LastExerciseBounds, or from
 * ExerciseBounds' defaults before any draw, and routes Wstaw through RunGuarded to Insert. Insert
 * reads Bounds, draws with NewExerciseMatrix under a busy cursor, and on success writes the bounds
 * back to LastExerciseBounds and accepts. On failure it shows the failure line and leaves the
 * dialog open for another try. Each draw takes its seed from seedSource_, so SetSeedSource must be
 * called before Wstaw to take effect.
 */
#include "app/exercise_dialog.h"

#include <QFormLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSpinBox>
#include <QVBoxLayout>

#include "app/guarded_handler.h"
#include "app/last_exercise_bounds.h"
#include "matrix/max_order.h"
#include "platform/announce.h"

namespace {

// Wstaw's matrix goes into the editor, for Licz to read.
static_assert(ExerciseOrders.minimum >= 1 && ExerciseOrders.maximum <= MaxOrder);

// The busy cursor while a draw runs, restored on every way out.
struct BusyCursor {
    // The override cursors form a stack: each constructor pushes one cursor and its destructor
    // pops that same one.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    // Not copyable, so no copy's destructor can pop the cursor a second time.
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

} // namespace

QSpinBox *ExerciseSpinBox(const QString &name, ExerciseRange range, int value)
{
    // No parent yet: the box becomes the dialog's child once the layout set on the dialog takes it
    // in.
    auto *box = new QSpinBox;
    box->setObjectName(name);
    // The range comes first, because setValue clamps to the range in force; the default range of 0
    // to 99 would cut a value outside it.
    box->setRange(range.minimum, range.maximum);
    box->setValue(value);
    return box;
}

ExerciseDialog::ExerciseDialog(QWidget *owner, int order)
    : QDialog(owner)
    , seedSource_([] { return QRandomGenerator::system()->generate64(); })
{
    setWindowTitle(QStringLiteral("Nowa macierz do ćwiczeń"));
    setModal(true);

    const ExerciseBounds first = LastExerciseBounds().value_or(ExerciseBounds{});
    // An order outside ExerciseOrders is clamped by the box into its range.
    order_ = ExerciseSpinBox(QStringLiteral("order"), ExerciseOrders, order);
    determinant_ = ExerciseSpinBox(QStringLiteral("determinant"), ExerciseDeterminants, first.determinant);
    elementBound_ = ExerciseSpinBox(QStringLiteral("elementBound"), ExerciseElementBounds, first.elementBound);
    adjugateBound_ = ExerciseSpinBox(QStringLiteral("adjugateBound"), ExerciseAdjugateBounds, first.adjugateBound);

    auto *form = new QFormLayout;
    // The labels' letters take the focus to their boxes; "W" is Wstaw's.
    const auto addRow = [form](const QString &caption, QSpinBox *box) {
        auto *label = new QLabel(caption);
        // The buddy is what lets the label's ampersand letter move the focus to its box.
        label->setBuddy(box);
        form->addRow(label, box);
    };
    addRow(QStringLiteral("&Stopień:"), order_);
    addRow(QStringLiteral("Wy&znacznik:"), determinant_);
    addRow(QStringLiteral("Elementy macierzy co do &modułu najwyżej:"), elementBound_);
    addRow(QStringLiteral("Elementy macierzy &dołączonej co do modułu najwyżej:"), adjugateBound_);

    auto *note = new QLabel(QStringLiteral("Macierz dołączona to transponowana macierz dopełnień algebraicznych; gdy "
                                           "wyznacznik nie jest zerem, jest to wyznacznik razy macierz odwrotna."));
    note->setObjectName(QStringLiteral("note"));
    // Plain text, so that no character of the caption is read as markup.
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);

    failure_ = new QLabel;
    failure_->setObjectName(QStringLiteral("failure"));
    failure_->setTextFormat(Qt::PlainText);
    failure_->setWordWrap(true);
    // Hidden until a draw fails; a later failure replaces the text.
    failure_->hide();

    auto *insert = new QPushButton(QStringLiteral("&Wstaw"));
    insert->setObjectName(QStringLiteral("insert"));
    // As the default button, it is pressed by Enter typed in any of the spin boxes.
    insert->setDefault(true);
    auto *cancel = new QPushButton(QStringLiteral("&Anuluj"));
    cancel->setObjectName(QStringLiteral("cancel"));
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(insert);
    buttons->addWidget(cancel);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(note);
    layout->addWidget(failure_);
    layout->addLayout(buttons);

    // Tab moves down the form in the order it is shown, then on to the two buttons.
    setTabOrder(order_, determinant_);
    setTabOrder(determinant_, elementBound_);
    setTabOrder(elementBound_, adjugateBound_);
    setTabOrder(adjugateBound_, insert);
    setTabOrder(insert, cancel);
    order_->setFocus();

    // An exception thrown by the draw goes to the error box, and the dialog stays open.
    connect(insert, &QPushButton::clicked, this, [this] { RunGuarded([this] { Insert(); }); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ExerciseBounds ExerciseDialog::Bounds() const
{
    // The braces fill ExerciseBounds' members in their declaration order, so this order must match
    // it.
    return {order_->value(), determinant_->value(), elementBound_->value(), adjugateBound_->value()};
}

void ExerciseDialog::Insert()
{
    const ExerciseBounds bounds = Bounds();
    {
        // The draw takes at most its time limit, 0.3 s.
        const BusyCursor busy;
        // Each Wstaw overwrites matrix_; an empty result means no matrix met the bounds. The busy
        // scope ends here, so the cursor is back before any message.
        matrix_ = NewExerciseMatrix(bounds, seedSource_());
    }
    if (!matrix_) {
        failure_->setText(QStringLiteral("Nie udało się znaleźć takiej macierzy; zwiększ ograniczenia."));
        failure_->show();
        // The focus stays on Wstaw, away from the line.
        Announce(this, failure_->text());
        return;
    }
    // Only a successful draw updates the shared settings; a failed one leaves those of the
    // previous draw.
    LastExerciseBounds() = bounds;
    accept();
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_exercise_dialog.cpp"

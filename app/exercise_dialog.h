// The editor menu's new exercise matrix: a dialog that asks for the order,
// the determinant and the bounds of the elements and of the adjugate, and
// draws such a matrix.
#pragma once

#include <QDialog>

#include <cstdint>
#include <functional>
#include <optional>

#include "exercise/exercise_matrix.h"

class QLabel;
class QSpinBox;
class QString;

// A spin box named `name` over `range`, at `value`: each box of the
// exercise settings, here and in the worksheet's dialog.
QSpinBox *ExerciseSpinBox(const QString &name, ExerciseRange range, int value);

// "Nowa macierz do ćwiczeń", modal over its owner: four labelled boxes (the
// order, the determinant, the bound of the elements, the bound of the
// adjugate's), the line that says what the adjugate is, and "&Wstaw" (the
// default button), which draws a matrix that meets them and accepts, or,
// when none is found, keeps the dialog open and says so; "&Anuluj" and
// Escape reject. Nothing outside the dialog changes here: whoever opened it
// puts the accepted matrix in. The boxes' ranges are the generator's.
class ExerciseDialog : public QDialog {
    Q_OBJECT

public:
    // `order` is the order offered first, within ExerciseOrders. The other
    // boxes offer LastExerciseBounds(): what the last Wstaw, or the last
    // worksheet, that drew its matrices in this run asked for, and the
    // generator's defaults before it.
    ExerciseDialog(QWidget *owner, int order);

    // What the boxes ask for.
    ExerciseBounds Bounds() const;

    // Where each Wstaw takes the seed of its draw; by default a fresh one
    // from the system's random source every time.
    void SetSeedSource(std::function<std::uint64_t()> source) { seedSource_ = std::move(source); }

    // The matrix that Wstaw drew; nothing until the dialog is accepted.
    const std::optional<ExerciseMatrix> &Matrix() const { return matrix_; }

private:
    // Wstaw: draws with a busy cursor, then accepts, or shows the failure.
    void Insert();

    QSpinBox *order_;
    QSpinBox *determinant_;
    QSpinBox *elementBound_;
    QSpinBox *adjugateBound_;
    QLabel *failure_;
    std::function<std::uint64_t()> seedSource_;
    std::optional<ExerciseMatrix> matrix_;
};

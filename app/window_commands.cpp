// The window's small commands: show, the two examples, Clear, the two
// views, the row operations, the new exercise matrix and the worksheet.
#include "app/exercise_dialog.h"
#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "app/worksheet_dialog.h"
#include "matrix/max_order.h"
#include "platform/announce.h"
#include "platform/app_dir.h"
#include "platform/memo_lines.h"
#include "text/order_text.h"
#include "view_texts/steps_text.h"
#include "views/exact_view.h"
#include "views/row_operations_dialog.h"
#include "views/steps_view.h"

namespace {

// The order that the exercise dialog offers: the order field's when the
// Compute command would read it as an order it can process, else 3.
int ExerciseOrder(const QString &orderText)
{
    const std::optional<int> order = OrderTextToInt(orderText);
    return order && *order >= 1 && *order <= MaxOrder ? *order : ExerciseBounds().order;
}

// The rows of a matrix as the editor takes them: every element followed by
// a comma.
QStringList ExerciseRows(const ExerciseMatrix &matrix)
{
    QStringList rows;
    for (int i = 0; i < matrix.order; ++i) {
        QString row;
        for (int j = 0; j < matrix.order; ++j)
            row += QString::number(matrix.at(i, j)) + QLatin1Char(',');
        rows << row;
    }
    return rows;
}

} // namespace

void TForm2::FormShow()
{
    Memo1->setFocus();
    // Set, not replaced: there is nothing before it to undo.
    Edit2->setText(DefaultResultPath());
}

void TForm2::BitBtn2Click(QObject *Sender)
{
    // Opened here, so the Compute command below starts nothing afresh: after
    // its report Undo brings back these rows, then what they replaced.
    const MemoFreshHistory fresh(Memo1);
    // Cleared and filled in one go, as one undo step.
    MemoSetLines(Memo1, {QStringLiteral("-1,0,3,"), QStringLiteral("1,-4,2,"), QStringLiteral("-9,1,5,")});
    Edit1->ReplaceText(QStringLiteral("3"));
    Edit2->ReplaceText(ExampleResultPath());
    Button1Click(Sender);
}

void TForm2::BitBtn3Click(QObject *)
{
    const MemoFreshHistory fresh(Memo1);
    MemoClear(Memo1);
    Edit1->ReplaceText(QString());
    Edit2->ReplaceText(DefaultResultPath());
    Announce(this, QStringLiteral("Wyczyszczono macierz i stopień, a ścieżkę ustawiono na domyślną."));
}

void TForm2::BitBtn4Click(QObject *)
{
    const MemoFreshHistory fresh(Memo1);
    // Cleared and filled in one go, as one undo step.
    MemoSetLines(Memo1, {QStringLiteral(",,-3,-2,"), QStringLiteral("1,-4,2,1,"), QStringLiteral("-9,1,,,"),
                         QStringLiteral("5,6,-8,7,")});
    Edit1->ReplaceText(QStringLiteral("4"));
    Edit2->ReplaceText(ExampleResultPath());
    Announce(this, QStringLiteral("Wstawiono przykład 2: macierz stopnia 4."));
}

void TForm2::Memo1ExactView(QObject *)
{
    ShowExactView(this, LastReadMatrix);
}

void TForm2::Memo1StepsView(QObject *)
{
    StepsText text(LastReadMatrix);
    ShowStepsView(this, text);
}

void TForm2::Memo1RowOperations(QObject *)
{
    ShowRowOperationsDialog(this, LastRowOperations());
}

void TForm2::Memo1ExerciseMatrix(QObject *)
{
    ExerciseDialog dialog(this, ExerciseOrder(Edit1->text()));
    if (dialog.exec() != QDialog::Accepted || !dialog.Matrix())
        return;
    const ExerciseMatrix &matrix = *dialog.Matrix();
    // As Przykład 2 fills in its example: Undo brings back what was there.
    const MemoFreshHistory fresh(Memo1);
    MemoSetLines(Memo1, ExerciseRows(matrix));
    Edit1->ReplaceText(QString::number(matrix.order));
    Announce(this, QStringLiteral("Wstawiono macierz do ćwiczeń stopnia ") + QString::number(matrix.order)
                       + QLatin1Char('.'));
}

void TForm2::Memo1Worksheet(QObject *)
{
    WorksheetDialog dialog(this, Edit1->text(), Edit2->text());
    dialog.exec();
}

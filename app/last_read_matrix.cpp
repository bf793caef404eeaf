/*
 * Keeps the exact view's record of the last matrix read, and the student's row operations on it.
 * RecordReadMatrix must run first in a command: it stores the order and EnteredMatrix and resets
 * the outcome. RecordInversion then fills in that outcome. LastRowOperations creates its record
 * only when it is first asked for.
 */
#include "app/last_read_matrix.h"

#include "app/form2.h"
#include "matrix/workspace.h"
#include "view_texts/row_operations_text.h"

#include <memory>

ViewRequest LastReadMatrix;

namespace {

// Nothing of it is made at start-up.
std::unique_ptr<RowOperationsText> RowOperationsRecord;

// Row by row over the 1-based leading block: order 2 gives m(1,1), m(1,2), m(2,1), m(2,2).
std::vector<double> LeadingBlock(const TMatrix &m)
{
    std::vector<double> block;
    block.reserve(MatrixOrder * MatrixOrder);
    for (int i = 1; i <= MatrixOrder; ++i)
        for (int j = 1; j <= MatrixOrder; ++j)
            block.push_back(m(i, j));
    return block;
}

} // namespace

void RecordReadMatrix()
{
    std::vector<double> entered = LeadingBlock(EnteredMatrix);
    // Both the order and every value are compared, so re-reading the same matrix keeps the
    // student's row operations.
    if (MatrixOrder != LastReadMatrix.order || entered != LastReadMatrix.entered)
        RowOperationsRecord.reset();
    LastReadMatrix.order = MatrixOrder;
    LastReadMatrix.entered = std::move(entered);
    LastReadMatrix.inversion = ViewRequest::Inversion::NotRun;
    LastReadMatrix.reported.clear();
    Form2->Memo1->SetExactViewEnabled(true);
}

void RecordInversion(bool inverted)
{
    // A later command that stops in the reader overwrites WorkMatrix: the
    // view keeps what this command's report shows.
    if (inverted) {
        LastReadMatrix.inversion = ViewRequest::Inversion::Inverted;
        LastReadMatrix.reported = LeadingBlock(WorkMatrix);
    } else {
        LastReadMatrix.inversion = ViewRequest::Inversion::Singular;
    }
}

RowOperationsText &LastRowOperations()
{
    Q_ASSERT(LastReadMatrix.order > 0);
    if (!RowOperationsRecord)
        RowOperationsRecord = std::make_unique<RowOperationsText>(LastReadMatrix);
    return *RowOperationsRecord;
}

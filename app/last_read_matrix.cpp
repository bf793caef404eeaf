#include "app/last_read_matrix.h"

#include "app/form2.h"
#include "matrix/workspace.h"

ViewRequest LastReadMatrix;

namespace {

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
    LastReadMatrix.order = MatrixOrder;
    LastReadMatrix.entered = LeadingBlock(EnteredMatrix);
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

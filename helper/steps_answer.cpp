#include "helper/steps_answer.h"

#include <vector>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include "helper/flint_values.h"
#include "view_texts/helper_protocol.h"

namespace {

// Writes `matrix` as "step" lines, row after row.
void WriteMatrix(AnswerWriter &writer, const fmpq_mat_t matrix)
{
    for (slong i = 0; i < fmpq_mat_nrows(matrix); ++i) {
        for (slong j = 0; j < fmpq_mat_ncols(matrix); ++j)
            writer.Fraction(helper_protocol::Step, fmpq_mat_entry(matrix, i, j));
    }
}

} // namespace

bool WriteStepsAnswer(const fmpz_mat_t matrix, AnswerWriter &writer)
{
    const slong n = fmpz_mat_nrows(matrix);

    // [A | I].
    FmpqMat m(n, 2 * n);
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j)
            fmpz_set(fmpq_numref(fmpq_mat_entry(m.v, i, j)), fmpz_mat_entry(matrix, i, j)); // over 1
        fmpq_one(fmpq_mat_entry(m.v, i, n + i));
    }

    Fmpq det, inverse, factor;
    std::vector<slong> nonzero;
    nonzero.reserve(static_cast<std::size_t>(2 * n));
    fmpq_one(det.v);
    for (slong k = 0; k < n; ++k) {
        // The pivot: the first element of column k not 0, on the diagonal
        // or below it.
        slong r = k;
        while (r < n && fmpq_is_zero(fmpq_mat_entry(m.v, r, k)))
            ++r;
        if (r == n) {
            writer.Index(helper_protocol::Pivot, 0);
            writer.End();
            return writer.Flush();
        }
        writer.Index(helper_protocol::Pivot, r + 1);

        // The swap, then row k divided by the pivot p.
        if (r != k) {
            fmpq_mat_swap_rows(m.v, nullptr, k, r);
            fmpq_neg(det.v, det.v);
        }
        fmpq_mul(det.v, det.v, fmpq_mat_entry(m.v, k, k));
        // Only row k's elements that are not 0 change the rows: those of
        // columns k on in the left half, as the columns before are done.
        nonzero.clear();
        for (slong j = k; j < 2 * n; ++j) {
            if (!fmpq_is_zero(fmpq_mat_entry(m.v, k, j)))
                nonzero.push_back(j);
        }
        if (!fmpq_is_one(fmpq_mat_entry(m.v, k, k))) {
            fmpq_inv(inverse.v, fmpq_mat_entry(m.v, k, k));
            for (const slong j : nonzero)
                fmpq_mul(fmpq_mat_entry(m.v, k, j), fmpq_mat_entry(m.v, k, j), inverse.v);
        }

        // Each other row i loses f times row k, f its element in column k.
        for (slong i = 0; i < n; ++i) {
            if (i == k || fmpq_is_zero(fmpq_mat_entry(m.v, i, k)))
                continue;
            fmpq_set(factor.v, fmpq_mat_entry(m.v, i, k));
            for (const slong j : nonzero)
                fmpq_submul(fmpq_mat_entry(m.v, i, j), factor.v, fmpq_mat_entry(m.v, k, j));
        }

        WriteMatrix(writer, m.v);
        // Each column's matrix is sent at once, for the program's progress bar.
        if (!writer.Flush())
            return false;
    }

    writer.Fraction(helper_protocol::Determinant, det.v);
    writer.End();
    return writer.Flush();
}

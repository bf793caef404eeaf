#include "helper/steps_answer.h"

#include <string_view>
#include <vector>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>

#include "view_texts/helper_protocol.h"

namespace {

struct Rational {
    fmpq_t v;
    Rational() { fmpq_init(v); }
    ~Rational() { fmpq_clear(v); }
    Rational(const Rational &) = delete;
    Rational &operator=(const Rational &) = delete;
};

struct RationalMatrix {
    fmpq_mat_t v;
    RationalMatrix(slong rows, slong cols) { fmpq_mat_init(v, rows, cols); }
    ~RationalMatrix() { fmpq_mat_clear(v); }
    RationalMatrix(const RationalMatrix &) = delete;
    RationalMatrix &operator=(const RationalMatrix &) = delete;
};

class StepsWriter {
public:
    explicit StepsWriter(std::FILE *out)
        : out_(out)
    {
        // An order-10 answer of the largest doubles runs to megabytes.
        std::setvbuf(out_, nullptr, _IOFBF, 1 << 20);
    }

    void Pivot(slong row)
    {
        std::fprintf(out_, "%.*s %ld\n", Size(helper_protocol::Pivot), helper_protocol::Pivot.data(),
                     static_cast<long>(row));
    }

    // "p/q" as fmpq_get_str writes it: lowest terms, the sign on p, an
    // integer bare.
    void Number(std::string_view tag, const fmpq_t value)
    {
        std::fwrite(tag.data(), 1, tag.size(), out_);
        std::fputc(' ', out_);
        // sizeinbase may exceed each length by one; the sign, "/" and NUL need three.
        digits_.resize(fmpz_sizeinbase(fmpq_numref(value), 10) + fmpz_sizeinbase(fmpq_denref(value), 10) + 3);
        fmpq_get_str(digits_.data(), 10, value);
        std::fputs(digits_.data(), out_);
        std::fputc('\n', out_);
    }

    void Matrix(const fmpq_mat_t matrix)
    {
        for (slong i = 0; i < fmpq_mat_nrows(matrix); ++i) {
            for (slong j = 0; j < fmpq_mat_ncols(matrix); ++j)
                Number(helper_protocol::Step, fmpq_mat_entry(matrix, i, j));
        }
    }

    void End()
    {
        std::fwrite(helper_protocol::End.data(), 1, helper_protocol::End.size(), out_);
        std::fputc('\n', out_);
    }

    // Sends what is buffered; false once any write has failed.
    bool Flush() { return std::fflush(out_) == 0 && !std::ferror(out_); }

private:
    static int Size(std::string_view text) { return static_cast<int>(text.size()); }

    std::FILE *out_;
    std::vector<char> digits_;
};

} // namespace

bool WriteStepsAnswer(const fmpz_mat_t matrix, std::FILE *out)
{
    const slong n = fmpz_mat_nrows(matrix);
    StepsWriter writer(out);

    // [A | I].
    RationalMatrix m(n, 2 * n);
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j)
            fmpz_set(fmpq_numref(fmpq_mat_entry(m.v, i, j)), fmpz_mat_entry(matrix, i, j)); // over 1
        fmpq_one(fmpq_mat_entry(m.v, i, n + i));
    }

    Rational det, inverse, factor;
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
            writer.Pivot(0);
            writer.End();
            return writer.Flush();
        }
        writer.Pivot(r + 1);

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

        writer.Matrix(m.v);
        // Each column's matrix is sent at once, for the program's progress bar.
        if (!writer.Flush())
            return false;
    }

    writer.Number(helper_protocol::Determinant, det.v);
    writer.End();
    return writer.Flush();
}

#include "helper/inverse_answer.h"

#include <optional>

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>

#include "helper/decimal_multiples.h"
#include "helper/flint_values.h"
#include "view_texts/helper_protocol.h"

namespace {

// Each element of the inverse rounded as the report rounds it, exactly, on
// the fraction (helper_protocol.h, "round"). The scratch integers keep
// their room from one element to the next.
class ReportRounding {
public:
    ReportRounding()
    {
        // 2^1024 - 2^970, halfway between the largest double and 2^1024: from
        // there on, the nearest double is infinite.
        fmpz_one(beyond_.v);
        fmpz_mul_2exp(beyond_.v, beyond_.v, 1024);
        fmpz_one(scratch_.v);
        fmpz_mul_2exp(scratch_.v, scratch_.v, 970);
        fmpz_sub(beyond_.v, beyond_.v, scratch_.v);
        fmpz_set_ui(fixedLimit_.v, 10);
        fmpz_pow_ui(fixedLimit_.v, fixedLimit_.v,
                    helper_protocol::RoundedLargeExponent + helper_protocol::RoundedDecimals);
    }

    // Whether the double nearest to p/q (q > 0) is infinite.
    bool Infinite(const fmpz_t p, const fmpz_t q)
    {
        // |p| < 2^bits(p) <= 2^(bits(q) + 1022) <= q 2^1023 needs no product.
        if (fmpz_bits(p) <= fmpz_bits(q) + 1022)
            return false;
        fmpz_mul(scratch_.v, q, beyond_.v);
        return fmpz_cmpabs(p, scratch_.v) >= 0;
    }

    // m and k of |p/q| rounded (q > 0), m 10^k: the fixed form's k is -3.
    void Round(const fmpz_t p, const fmpz_t q, fmpz_t m, slong &k)
    {
        // m = floor(|p| 1000 / q + 1/2) = floor((2000 |p| + q) / 2q).
        fmpz_abs(magnitude_.v, p);
        fmpz_mul_ui(scratch_.v, magnitude_.v, 2 * 1000);
        fmpz_add(scratch_.v, scratch_.v, q);
        fmpz_mul_2exp(twice_.v, q, 1);
        fmpz_fdiv_q(m, scratch_.v, twice_.v);
        k = -helper_protocol::RoundedDecimals;
        if (fmpz_cmp(m, fixedLimit_.v) < 0)
            return;

        // The E form: e, the exponent of |p/q|'s first digit, from its
        // integer part (10^17 or more); then the 15 digits from there,
        // m = floor(|p| / (q 10^k) + 1/2) with k = e - 14.
        fmpz_fdiv_q(scratch_.v, magnitude_.v, q);
        slong e = static_cast<slong>(fmpz_sizeinbase(scratch_.v, 10)) - 1;
        fmpz_set_ui(power_.v, 10);
        fmpz_pow_ui(power_.v, power_.v, static_cast<ulong>(e));
        if (fmpz_cmp(scratch_.v, power_.v) < 0) // sizeinbase may be one too many
            --e;
        k = e - (helper_protocol::RoundedSignificantDigits - 1);
        fmpz_set_ui(power_.v, 10);
        fmpz_pow_ui(power_.v, power_.v, static_cast<ulong>(k));
        fmpz_mul(twice_.v, q, power_.v);
        fmpz_mul_2exp(scratch_.v, magnitude_.v, 1);
        fmpz_add(scratch_.v, scratch_.v, twice_.v);
        fmpz_mul_2exp(twice_.v, twice_.v, 1);
        fmpz_fdiv_q(m, scratch_.v, twice_.v);
        // A carry out of the first digit, and the trailing zeros, go into k.
        while (fmpz_divisible_si(m, 10)) {
            fmpz_divexact_ui(m, m, 10);
            ++k;
        }
    }

private:
    Fmpz beyond_, fixedLimit_, magnitude_, scratch_, twice_, power_;
};

// The determinants of A and A', A = c A' with c the content of A:
// det A = c^n det A'.
struct Determinants {
    Fmpz reduced;        // det A'
    Fmpz adjugateFactor; // c^(n-1), by which adj A' becomes adj A
    Fmpz whole;          // det A
};

// Forms `det` from the reduced matrix A' and the content c.
void FormDeterminant(const fmpz_mat_t reduced, const fmpz_t content, Determinants &det)
{
    fmpz_mat_det(det.reduced.v, reduced);
    fmpz_pow_ui(det.adjugateFactor.v, content, static_cast<ulong>(fmpz_mat_nrows(reduced) - 1));
    fmpz_mul(det.whole.v, det.adjugateFactor.v, content);
    fmpz_mul(det.whole.v, det.whole.v, det.reduced.v);
}

// The elements X / (den c) of the inverse in lowest terms, for the solution
// X of A' X = den I: x / D with D = |den c|, the sign of den moved to the
// numerator.
class LowestTerms {
public:
    LowestTerms(const fmpz_mat_t solution, const fmpz_t den, const fmpz_t content)
    {
        fmpz_mul(scale_.v, den, content);
        negative_ = fmpz_sgn(scale_.v) < 0;
        fmpz_abs(scale_.v, scale_.v);
        // A gcd of x and D for each of the n^2 elements would take half as
        // long as the elimination. But with G = gcd(P mod D, D), P the
        // product of the nonzero x, gcd(x, D) = gcd(x, G) for each of them:
        // for a prime p, v_p(G) = min(v_p(P), v_p(D)) lies between
        // min(v_p(x), v_p(D)) and v_p(D). G is mostly small.
        Fmpz product;
        fmpz_one(product.v);
        for (slong i = 0; i < fmpz_mat_nrows(solution); ++i) {
            for (slong j = 0; j < fmpz_mat_ncols(solution); ++j) {
                if (!fmpz_is_zero(fmpz_mat_entry(solution, i, j))) {
                    fmpz_mul(product.v, product.v, fmpz_mat_entry(solution, i, j));
                    fmpz_mod(product.v, product.v, scale_.v);
                }
            }
        }
        fmpz_gcd(common_.v, product.v, scale_.v);
    }

    // Sets `element` to x / (den c), in lowest terms.
    void Set(fmpq_t element, const fmpz_t x)
    {
        if (fmpz_is_zero(x)) {
            fmpq_zero(element);
            return;
        }
        fmpz_gcd(divisor_.v, x, common_.v);
        fmpz_divexact(fmpq_numref(element), x, divisor_.v);
        if (negative_)
            fmpz_neg(fmpq_numref(element), fmpq_numref(element));
        fmpz_divexact(fmpq_denref(element), scale_.v, divisor_.v);
    }

private:
    Fmpz scale_, common_, divisor_;
    bool negative_ = false;
};

// Forms `inverse`, X / (den c) in lowest terms, and writes its "inv" lines,
// each element as soon as it is formed.
void WriteInverse(AnswerWriter &writer, const fmpz_mat_t solution, const fmpz_t den, const fmpz_t content,
                  fmpq_mat_t inverse)
{
    LowestTerms terms(solution, den, content);
    for (slong i = 0; i < fmpq_mat_nrows(inverse); ++i) {
        for (slong j = 0; j < fmpq_mat_ncols(inverse); ++j) {
            fmpq *element = fmpq_mat_entry(inverse, i, j);
            terms.Set(element, fmpz_mat_entry(solution, i, j));
            writer.Fraction(helper_protocol::Inverse, element);
        }
    }
}

// Writes the "round" lines: each element of `inverse` rounded as the report
// rounds it, for the program's comparison with its report.
void WriteRounded(AnswerWriter &writer, const fmpq_mat_t inverse)
{
    ReportRounding rounding;
    Fmpz m;
    slong k = 0;
    for (slong i = 0; i < fmpq_mat_nrows(inverse); ++i) {
        for (slong j = 0; j < fmpq_mat_ncols(inverse); ++j) {
            const fmpq *x = fmpq_mat_entry(inverse, i, j);
            const bool negative = fmpz_sgn(fmpq_numref(x)) < 0;
            if (rounding.Infinite(fmpq_numref(x), fmpq_denref(x))) {
                writer.Infinite(helper_protocol::Rounded, negative);
            } else {
                rounding.Round(fmpq_numref(x), fmpq_denref(x), m.v, k);
                writer.Rounded(helper_protocol::Rounded, negative, m.v, k);
            }
        }
    }
}

// Writes the "adj" lines: adj A = c^(n-1) adj A', where adj A' = X det A' /
// den for the solution X of A' X = den I.
void WriteAdjugate(AnswerWriter &writer, const fmpz_mat_t solution, const fmpz_t den, const Determinants &det)
{
    // FLINT's den is det A' up to sign, which leaves only the sign to apply;
    // the general division stays for any other divisor of det A'.
    const bool divide = fmpz_cmpabs(den, det.reduced.v) != 0;
    const bool negate = !divide && !fmpz_equal(den, det.reduced.v);
    // With the largest elements c^(n-1) has some 15,000 digits and adj A'
    // 800: its multiples are written piece by piece.
    std::optional<DecimalMultiples> multiples;
    if (fmpz_sizeinbase(det.adjugateFactor.v, 10) > 4 * DecimalMultiples::PieceDigits)
        multiples.emplace(det.adjugateFactor.v);
    Fmpz element;
    for (slong i = 0; i < fmpz_mat_nrows(solution); ++i) {
        for (slong j = 0; j < fmpz_mat_ncols(solution); ++j) {
            const fmpz *x = fmpz_mat_entry(solution, i, j);
            if (divide) {
                fmpz_mul(element.v, x, det.reduced.v);
                fmpz_divexact(element.v, element.v, den);
            } else if (negate) {
                fmpz_neg(element.v, x);
            } else {
                fmpz_set(element.v, x);
            }
            if (multiples) {
                writer.Multiple(helper_protocol::Adjugate, *multiples, element.v);
            } else {
                fmpz_mul(element.v, element.v, det.adjugateFactor.v);
                writer.Integer(helper_protocol::Adjugate, element.v);
            }
        }
    }
}

} // namespace

bool WriteInverseAnswer(const fmpz_mat_t matrix, AnswerWriter &writer)
{
    const slong n = fmpz_mat_nrows(matrix);

    // 1. Divide out the content c, the gcd of the elements: A = c A' gives
    // det A = c^n det A', inv A = inv(A') / c and adj A = c^(n-1) adj A'.
    // The largest doubles are multiples of 2^971, so this shrinks the
    // elimination that follows from 1024-bit numbers to 53-bit ones.
    Fmpz content;
    fmpz_mat_content(content.v, matrix);
    if (fmpz_is_zero(content.v)) {
        writer.Integer(helper_protocol::Determinant, content.v);
        writer.End();
        return writer.Flush();
    }
    FmpzMat reduced(n, n);
    fmpz_mat_scalar_divexact_fmpz(reduced.v, matrix, content.v);

    // 2. The determinant, sent at once so that the program learns early
    // whether more is coming.
    Determinants det;
    FormDeterminant(reduced.v, content.v, det);
    writer.Integer(helper_protocol::Determinant, det.whole.v);
    if (!writer.Flush())
        return false;
    if (fmpz_is_zero(det.whole.v)) {
        writer.End();
        return writer.Flush();
    }

    // 3. A' X = den I by fraction-free elimination, which is the quickest of
    // FLINT's solvers on these matrices (den is det A' up to sign).
    FmpzMat identity(n, n), solution(n, n);
    Fmpz den;
    fmpz_mat_one(identity.v);
    if (!fmpz_mat_solve_fflu(solution.v, den.v, reduced.v, identity.v))
        return false; // cannot be: det A' is not 0

    // 4. The inverse, X / (den c) in lowest terms.
    FmpqMat inverse(n, n);
    WriteInverse(writer, solution.v, den.v, content.v, inverse.v);

    // 5. The inverse rounded as the report rounds it.
    WriteRounded(writer, inverse.v);

    // 6. The adjugate, from X.
    WriteAdjugate(writer, solution.v, den.v, det);

    writer.End();
    return writer.Flush();
}

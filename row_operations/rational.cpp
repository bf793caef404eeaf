/*
 * Holds a GMP rational with value semantics: each constructor initializes value_ before setting
 * it, a copy sets from the other's value, a move swaps with a freshly initialized 0 so the source
 * can still be cleared, and the destructor clears. Digit counts treat the numerator and the
 * denominator apart and correct mpz_sizeinbase's estimate, which can exceed the true count by one.
 */
#include "row_operations/rational.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Whether |z| has more than `cap` decimal digits: mpz_sizeinbase may tell
// one digit too many, so the bound itself decides when it is near.
bool MoreDigits(mpz_srcptr z, std::size_t cap)
{
    // With cap 3, an estimate of 3 or less settles false, 5 or more settles true, and only 4 needs
    // the comparison with 1000.
    const std::size_t estimate = mpz_sizeinbase(z, 10);
    if (estimate <= cap)
        return false;
    if (estimate > cap + 1)
        return true;
    mpz_t bound; // 10^cap, the least number of cap + 1 digits
    mpz_init(bound);
    mpz_ui_pow_ui(bound, 10, cap);
    const bool more = mpz_cmpabs(z, bound) >= 0;
    mpz_clear(bound);
    return more;
}

// Starts from the estimate and drops one when z has no more than digits - 1 digits, e.g. an
// estimate of 4 for 999 becomes 3; a one-digit estimate is kept as it is.
std::size_t ExactDigits(mpz_srcptr z)
{
    std::size_t digits = mpz_sizeinbase(z, 10);
    if (digits > 1 && !MoreDigits(z, digits - 1))
        --digits;
    return digits;
}

} // namespace

Rational::Rational()
{
    mpq_init(value_);
}

Rational::Rational(long value)
{
    mpq_init(value_);
    mpq_set_si(value_, value, 1);
}

Rational Rational::FromIntegerDouble(double value)
{
    assert(std::isfinite(value) && value == std::trunc(value));
    Rational x;
    // mpz_set_d truncates, and the denominator keeps the 1 that mpq_init set, so the value is
    // already in lowest terms.
    mpz_set_d(mpq_numref(x.value_), value);
    return x;
}

Rational Rational::FromDigits(std::string_view digits, bool negative)
{
    assert(!digits.empty());
    const std::string text(digits);
    Rational x;
    const int status = mpz_set_str(mpq_numref(x.value_), text.c_str(), 10);
    assert(status == 0);
    (void)status;
    // The digits carry no sign; negating afterwards leaves the denominator 1.
    if (negative)
        mpz_neg(mpq_numref(x.value_), mpq_numref(x.value_));
    return x;
}

Rational::Rational(const Rational &other)
{
    mpq_init(value_);
    mpq_set(value_, other.value_);
}

Rational::Rational(Rational &&other) noexcept
{
    // The source is left holding an initialized 0, so its destructor can still clear it.
    mpq_init(value_);
    mpq_swap(value_, other.value_);
}

Rational &Rational::operator=(const Rational &other)
{
    mpq_set(value_, other.value_);
    return *this;
}

Rational &Rational::operator=(Rational &&other) noexcept
{
    mpq_swap(value_, other.value_);
    return *this;
}

Rational::~Rational()
{
    mpq_clear(value_);
}

bool Rational::isOne() const
{
    return mpq_cmp_ui(value_, 1, 1) == 0;
}

Rational Rational::Reciprocal() const
{
    assert(!isZero());
    Rational x;
    mpq_inv(x.value_, value_);
    return x;
}

Rational Rational::Negated() const
{
    Rational x;
    mpq_neg(x.value_, value_);
    return x;
}

std::string Rational::ToString() const
{
    // mpq_get_str's room: both numbers' digits, the sign, the slash and the
    // terminating zero.
    std::vector<char> buffer(mpz_sizeinbase(mpq_numref(value_), 10) + mpz_sizeinbase(mpq_denref(value_), 10) + 3);
    mpq_get_str(buffer.data(), 10, value_);
    return std::string(buffer.data());
}

std::size_t Rational::Digits() const
{
    return std::max(ExactDigits(mpq_numref(value_)), ExactDigits(mpq_denref(value_)));
}

bool HasMoreDigits(const Rational &x, std::size_t cap)
{
    return MoreDigits(mpq_numref(x.get()), cap) || MoreDigits(mpq_denref(x.get()), cap);
}

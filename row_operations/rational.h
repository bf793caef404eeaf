// A rational number over GMP's mpq_t that owns its value: the elements of
// [A | I] and the coefficients of an operation.
#pragma once

#include <gmp.h>

#include <cstddef>
#include <string>
#include <string_view>

class Rational {
public:
    // 0.
    Rational();
    // The integer `value`.
    explicit Rational(long value);
    // The integer that an integer-valued finite double holds exactly.
    static Rational FromIntegerDouble(double value);
    // The integer of the decimal `digits` (ASCII digits, at least one),
    // negated when `negative`.
    static Rational FromDigits(std::string_view digits, bool negative);

    Rational(const Rational &other);
    Rational(Rational &&other) noexcept;
    Rational &operator=(const Rational &other);
    Rational &operator=(Rational &&other) noexcept;
    ~Rational();

    mpq_srcptr get() const { return value_; }
    mpq_ptr get() { return value_; }

    // -1, 0 or 1.
    int sign() const { return mpq_sgn(value_); }
    bool isZero() const { return sign() == 0; }
    bool isOne() const;
    bool operator==(const Rational &other) const { return mpq_equal(value_, other.value_) != 0; }

    // 1/x; x must not be 0 (asserted).
    Rational Reciprocal() const;
    // -x.
    Rational Negated() const;

    // The decimal text as the views write numbers: an integer, or "p/q" in
    // lowest terms with the sign on p.
    std::string ToString() const;

    // The decimal digits of the numerator's or the denominator's magnitude,
    // whichever has more, exactly.
    std::size_t Digits() const;

private:
    mpq_t value_;
};

// Whether a number of `x` (numerator or denominator) has more than `cap`
// decimal digits; cheaper than Digits() for a large x.
bool HasMoreDigits(const Rational &x, std::size_t cap);

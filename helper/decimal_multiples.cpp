/*
 * Splits M once into pieces of PieceDigits decimal digits, lowest first, then writes each product
 * a*M piece by piece with a carry, so only piece-sized numbers are converted. Write fills digits_
 * from its end backwards, then prints the sign, any last carry and the digits. The constructor
 * inits every fmpz it holds, and the destructor clears each one.
 */
#include "helper/decimal_multiples.h"

#include <cstring>

DecimalMultiples::DecimalMultiples(const fmpz_t m)
{
    fmpz_init(base_);
    fmpz_init(product_);
    fmpz_init(carry_);
    fmpz_set_ui(base_, 10);
    fmpz_pow_ui(base_, base_, PieceDigits);

    fmpz_t rest;
    fmpz_init_set(rest, m);
    while (!fmpz_is_zero(rest)) {
        pieces_.emplace_back();
        fmpz_init(&pieces_.back());
        // For a positive rest the remainder lies in 0 to 10^PieceDigits - 1; for example, M =
        // 10^500 + 7 gives the pieces 7 and 1.
        fmpz_tdiv_qr(rest, &pieces_.back(), rest, base_);
    }
    fmpz_clear(rest);
}

DecimalMultiples::~DecimalMultiples()
{
    for (fmpz &piece : pieces_)
        fmpz_clear(&piece);
    fmpz_clear(carry_);
    fmpz_clear(product_);
    fmpz_clear(base_);
}

void DecimalMultiples::Write(std::FILE *out, const fmpz_t a)
{
    if (fmpz_is_zero(a)) {
        std::fputc('0', out);
        return;
    }

    // The pieces of |a| M, from the lowest: piece t is |a| m_t plus what the
    // piece below carried, its low PieceDigits digits kept, zero-padded.
    const std::size_t length = pieces_.size() * PieceDigits;
    digits_.resize(length);
    char *end = digits_.data() + length;
    fmpz_zero(carry_);
    for (const fmpz &piece : pieces_) {
        fmpz_mul(product_, a, &piece);
        fmpz_abs(product_, product_);
        fmpz_add(product_, product_, carry_);
        fmpz_tdiv_qr(carry_, product_, product_, base_);
        scratch_.resize(fmpz_sizeinbase(product_, 10) + 2);
        fmpz_get_str(scratch_.data(), 10, product_);
        const std::size_t used = std::strlen(scratch_.data());
        end -= PieceDigits;
        // The remainder has at most PieceDigits digits, so the padding keeps every inner piece at
        // full width.
        std::memset(end, '0', PieceDigits - used);
        std::memcpy(end + PieceDigits - used, scratch_.data(), used);
    }

    if (fmpz_sgn(a) < 0)
        std::fputc('-', out);
    const char *first = digits_.data();
    // A carry left over from the top piece leads the number, so the top piece's zeros are inner
    // digits and are kept.
    if (!fmpz_is_zero(carry_)) {
        scratch_.resize(fmpz_sizeinbase(carry_, 10) + 2);
        fmpz_get_str(scratch_.data(), 10, carry_);
        std::fputs(scratch_.data(), out);
    } else {
        // No leading zeros; the product is not 0, so a digit remains.
        while (*first == '0')
            ++first;
    }
    std::fwrite(first, 1, static_cast<std::size_t>(digits_.data() + length - first), out);
}

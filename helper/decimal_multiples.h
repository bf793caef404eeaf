// Decimal digits of many multiples of one large integer.
#pragma once

#include <cstdio>
#include <vector>

#include <flint/fmpz.h>

// Writes a * M in decimal for many a and one M, in about half the time that
// converting each product whole takes when M is much longer than a (the
// adjugate's c^(n-1) times the elements of adj A'). M is cut once into
// pieces of PieceDigits decimal digits; each product is then carried from
// piece to piece, so that only numbers of a few thousand digits are
// converted.
class DecimalMultiples {
public:
    static constexpr int PieceDigits = 500;

    // M must be positive.
    explicit DecimalMultiples(const fmpz_t m);
    ~DecimalMultiples();
    DecimalMultiples(const DecimalMultiples &) = delete;
    DecimalMultiples &operator=(const DecimalMultiples &) = delete;

    // Writes the digits of a * M to `out`, "-" first when it is negative,
    // "0" for 0, as fmpz_get_str would.
    void Write(std::FILE *out, const fmpz_t a);

private:
    fmpz_t base_;               // 10^PieceDigits
    std::vector<fmpz> pieces_;  // M in base 10^PieceDigits, the lowest first
    fmpz_t product_, carry_;    // scratch
    std::vector<char> digits_;  // the product's pieces, the lowest last
    std::vector<char> scratch_; // one piece's digits
};

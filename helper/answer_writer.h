// The helper's answer written out, one tagged line at a time, for both of
// its modes: the tag, a space, the value and LF (helper_protocol.h).
#pragma once

#include <array>
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <flint/fmpq.h>
#include <flint/fmpz.h>

#include "helper/decimal_multiples.h"
#include "helper/flint_values.h"

// Writes the lines to a stream, fully buffered, so that they reach it only
// when Flush sends them or the buffer is full. A failed write is kept by
// the stream (ferror), and every later Flush reports it.
class AnswerWriter {
public:
    // Writes to `out`, which nothing may have written to or read from
    // before: the writer sets its buffering.
    explicit AnswerWriter(std::FILE *out);

    // "<tag> <d>": d in decimal, "-" before a negative one.
    void Integer(std::string_view tag, const fmpz_t value);

    // "<tag> <i>" for a small integer, such as a row's number.
    void Index(std::string_view tag, slong index);

    // "<tag> <p/q>" for `value` in lowest terms, as fmpq_get_str writes it:
    // the sign on p, an integer without "/1".
    void Fraction(std::string_view tag, const fmpq_t value);

    // "<tag> <m>e<k>" for m 10^k (m >= 0), "-" before it when `negative`
    // and m is not 0.
    void Rounded(std::string_view tag, bool negative, const fmpz_t m, slong k);

    // "<tag> inf", or "<tag> -inf" when `negative`.
    void Infinite(std::string_view tag, bool negative);

    // "<tag> <a M>": a times the M of `multiples`, in decimal.
    void Multiple(std::string_view tag, DecimalMultiples &multiples, const fmpz_t a);

    // "<tag> <text>", the text as it is.
    void Text(std::string_view tag, std::string_view text);

    // "end", the answer's last line, a tag alone.
    void End();

    // Sends what is buffered. Returns false once any write has failed.
    bool Flush();

private:
    void Tag(std::string_view tag);
    void Digits(const fmpz_t value);
    void Denominator(const fmpz_t value);

    struct KeptDigits {
        Fmpz value; // 0 when unused: no denominator is 0
        std::string digits;
    };

    std::FILE *out_;
    std::vector<char> digits_;
    // A random order-50 matrix has some 30 to 60 denominators, by the powers
    // of 2 and small primes that the elements share with the determinant.
    std::array<KeptDigits, 64> denominators_;
    std::size_t nextKept_ = 0;
};

#include "helper/answer_writer.h"

#include "view_texts/helper_protocol.h"

AnswerWriter::AnswerWriter(std::FILE *out)
    : out_(out)
{
    // Fully buffered, asking for 1 MB: an order-50 answer runs to tens of
    // megabytes of digits. With a null buffer glibc keeps its own block
    // (4 KB on a pipe), as the C standard allows; the flushes stand either way.
    std::setvbuf(out_, nullptr, _IOFBF, 1 << 20);
}

void AnswerWriter::Integer(std::string_view tag, const fmpz_t value)
{
    Tag(tag);
    Digits(value);
    std::fputc('\n', out_);
}

void AnswerWriter::Index(std::string_view tag, slong index)
{
    Tag(tag);
    std::fprintf(out_, "%ld", static_cast<long>(index));
    std::fputc('\n', out_);
}

void AnswerWriter::Fraction(std::string_view tag, const fmpq_t value)
{
    Tag(tag);
    Digits(fmpq_numref(value));
    if (!fmpz_is_one(fmpq_denref(value))) {
        std::fputc('/', out_);
        Denominator(fmpq_denref(value));
    }
    std::fputc('\n', out_);
}

void AnswerWriter::Rounded(std::string_view tag, bool negative, const fmpz_t m, slong k)
{
    Tag(tag);
    if (negative && !fmpz_is_zero(m))
        std::fputc('-', out_);
    Digits(m);
    std::fprintf(out_, "e%ld", static_cast<long>(k));
    std::fputc('\n', out_);
}

void AnswerWriter::Infinite(std::string_view tag, bool negative)
{
    Tag(tag);
    std::fputs(negative ? "-inf" : "inf", out_);
    std::fputc('\n', out_);
}

void AnswerWriter::Multiple(std::string_view tag, DecimalMultiples &multiples, const fmpz_t a)
{
    Tag(tag);
    multiples.Write(out_, a);
    std::fputc('\n', out_);
}

void AnswerWriter::Text(std::string_view tag, std::string_view text)
{
    Tag(tag);
    std::fwrite(text.data(), 1, text.size(), out_);
    std::fputc('\n', out_);
}

void AnswerWriter::End()
{
    std::fwrite(helper_protocol::End.data(), 1, helper_protocol::End.size(), out_);
    std::fputc('\n', out_);
}

bool AnswerWriter::Flush()
{
    return std::fflush(out_) == 0 && !std::ferror(out_);
}

void AnswerWriter::Tag(std::string_view tag)
{
    std::fwrite(tag.data(), 1, tag.size(), out_);
    std::fputc(' ', out_);
}

void AnswerWriter::Digits(const fmpz_t value)
{
    // sizeinbase may exceed the length by one; the sign and NUL need two.
    digits_.resize(fmpz_sizeinbase(value, 10) + 2);
    fmpz_get_str(digits_.data(), 10, value);
    std::fputs(digits_.data(), out_);
}

// The elements share a few denominators, whose digits are kept rather than
// made again, in a ring of the last ones seen; one that fits a machine word
// is quicker converted again than looked for.
void AnswerWriter::Denominator(const fmpz_t value)
{
    if (fmpz_fits_si(value)) {
        Digits(value);
        return;
    }
    for (KeptDigits &kept : denominators_) {
        if (fmpz_equal(kept.value.v, value)) {
            std::fwrite(kept.digits.data(), 1, kept.digits.size(), out_);
            return;
        }
    }
    KeptDigits &kept = denominators_[nextKept_];
    nextKept_ = (nextKept_ + 1) % denominators_.size();
    fmpz_set(kept.value.v, value);
    digits_.resize(fmpz_sizeinbase(value, 10) + 2);
    kept.digits = fmpz_get_str(digits_.data(), 10, value);
    std::fwrite(kept.digits.data(), 1, kept.digits.size(), out_);
}

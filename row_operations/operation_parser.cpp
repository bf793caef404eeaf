#include "row_operations/operation_parser.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

// A number as typed: its integer digits, and either the digits after a
// decimal comma or point, or a denominator's digits.
struct TypedNumber {
    bool negative = false;
    std::string_view whole;
    std::string_view decimals;    // after ',' or '.'
    std::string_view denominator; // after '/'
};

struct TypedTerm {
    bool hasCoefficient = false;
    TypedNumber coefficient;
    bool negative = false; // the term's sign
    std::string_view row;  // the row's digits
};

// The line's forms, before any row or number is looked at.
struct TypedOperation {
    bool swap = false;
    std::string_view target;
    std::string_view other; // swap only
    std::vector<TypedTerm> terms;
};

// Reads the line from left to right; every Read* takes its part or leaves
// the position where it was.
class Reader {
public:
    explicit Reader(std::string_view line)
        : line_(line)
    {
    }

    bool atEnd()
    {
        SkipSpaces();
        return at_ == line_.size();
    }

    // Any of `tokens`, after spaces.
    bool Read(std::initializer_list<std::string_view> tokens)
    {
        SkipSpaces();
        for (const std::string_view token : tokens) {
            if (line_.substr(at_).starts_with(token)) {
                at_ += token.size();
                return true;
            }
        }
        return false;
    }

    // A sign, after spaces: true for a minus, false for a plus; nothing
    // when there is none.
    std::optional<bool> ReadSign()
    {
        if (Read({"-", "\u2212"}))
            return true;
        if (Read({"+"}))
            return false;
        return std::nullopt;
    }

    // w or W and the row's digits, with nothing between.
    std::optional<std::string_view> ReadRow()
    {
        SkipSpaces();
        if (at_ == line_.size() || (line_[at_] != 'w' && line_[at_] != 'W'))
            return std::nullopt;
        const std::size_t begin = at_;
        ++at_;
        const std::string_view digits = Digits();
        if (digits.empty()) {
            at_ = begin;
            return std::nullopt;
        }
        return digits;
    }

    // An unsigned number: digits, then "/" and digits or "," or "." and
    // digits, with nothing between.
    std::optional<TypedNumber> ReadNumber()
    {
        SkipSpaces();
        const std::size_t begin = at_;
        TypedNumber number;
        number.whole = Digits();
        if (number.whole.empty())
            return std::nullopt;
        if (at_ < line_.size() && (line_[at_] == '/' || line_[at_] == ',' || line_[at_] == '.')) {
            const bool fraction = line_[at_] == '/';
            ++at_;
            const std::string_view digits = Digits();
            if (digits.empty()) {
                at_ = begin;
                return std::nullopt;
            }
            (fraction ? number.denominator : number.decimals) = digits;
        }
        return number;
    }

    // Where the reader stands, to go back there.
    std::size_t position() const { return at_; }
    void Restore(std::size_t position) { at_ = position; }

private:
    void SkipSpaces()
    {
        while (at_ < line_.size() && (line_[at_] == ' ' || line_[at_] == '\t'))
            ++at_;
    }

    std::string_view Digits()
    {
        const std::size_t begin = at_;
        while (at_ < line_.size() && line_[at_] >= '0' && line_[at_] <= '9')
            ++at_;
        return line_.substr(begin, at_ - begin);
    }

    std::string_view line_;
    std::size_t at_ = 0;
};

// A coefficient: a number, or "(", an optional sign, a number and ")".
std::optional<TypedNumber> ReadCoefficient(Reader &reader)
{
    const std::size_t begin = reader.position();
    if (!reader.Read({"("}))
        return reader.ReadNumber();
    const std::optional<bool> sign = reader.ReadSign();
    std::optional<TypedNumber> number = reader.ReadNumber();
    if (!number || !reader.Read({")"})) {
        reader.Restore(begin);
        return std::nullopt;
    }
    number->negative = sign.value_or(false);
    return number;
}

// [sign] [c [· or *]] wj; the sign is required after the first term.
std::optional<TypedTerm> ReadTerm(Reader &reader, bool first)
{
    TypedTerm term;
    const std::optional<bool> sign = reader.ReadSign();
    if (!sign && !first)
        return std::nullopt;
    term.negative = sign.value_or(false);
    if (const std::optional<TypedNumber> coefficient = ReadCoefficient(reader)) {
        term.hasCoefficient = true;
        term.coefficient = *coefficient;
        reader.Read({"\u00b7", "*"});
    }
    const std::optional<std::string_view> row = reader.ReadRow();
    if (!row)
        return std::nullopt;
    term.row = *row;
    return term;
}

std::optional<TypedOperation> ReadForms(std::string_view line)
{
    Reader reader(line);
    TypedOperation typed;
    const std::optional<std::string_view> target = reader.ReadRow();
    if (!target)
        return std::nullopt;
    typed.target = *target;
    if (reader.Read({"\u2194", "<->"})) {
        const std::optional<std::string_view> other = reader.ReadRow();
        if (!other || !reader.atEnd())
            return std::nullopt;
        typed.swap = true;
        typed.other = *other;
        return typed;
    }
    if (!reader.Read({"\u2190", "<-", "="}))
        return std::nullopt;
    do {
        const std::optional<TypedTerm> term = ReadTerm(reader, typed.terms.empty());
        if (!term)
            return std::nullopt;
        typed.terms.push_back(*term);
    } while (!reader.atEnd());
    return typed;
}

// The row's number, or the refusal of a row beyond the order or w0. Digits
// that no order reaches are beyond it whatever their value.
std::variant<int, Refusal> RowNumber(std::string_view digits, int order)
{
    const std::size_t first = digits.find_first_not_of('0');
    const std::string_view significant = first == std::string_view::npos ? std::string_view() : digits.substr(first);
    int row = 0;
    if (significant.size() <= 4) {
        for (const char c : significant)
            row = 10 * row + (c - '0');
    }
    if (row < 1 || row > order || significant.size() > 4)
        return Refusal{Refusal::Kind::NoSuchRow, std::string(digits), order};
    return row;
}

// The number's value, or the refusal of a denominator of 0 or of more than
// MaxDigits digits.
std::variant<Rational, Refusal> Value(const TypedNumber &number)
{
    if (number.whole.size() + number.decimals.size() > MaxDigits || number.denominator.size() > MaxDigits)
        return Refusal{Refusal::Kind::TooManyDigits};
    if (!number.denominator.empty() && number.denominator.find_first_not_of('0') == std::string_view::npos)
        return Refusal{Refusal::Kind::ZeroDenominator};
    // A decimal is its digits over 10 to the number of decimals.
    Rational value = Rational::FromDigits(std::string(number.whole) + std::string(number.decimals), number.negative);
    if (!number.decimals.empty())
        mpz_ui_pow_ui(mpq_denref(value.get()), 10, number.decimals.size());
    if (!number.denominator.empty())
        mpz_set_str(mpq_denref(value.get()), std::string(number.denominator).c_str(), 10);
    mpq_canonicalize(value.get());
    return value;
}

std::variant<RowOperation, Refusal> Swap(const TypedOperation &typed, int order)
{
    const std::variant<int, Refusal> first = RowNumber(typed.target, order);
    if (const Refusal *refusal = std::get_if<Refusal>(&first))
        return *refusal;
    const std::variant<int, Refusal> second = RowNumber(typed.other, order);
    if (const Refusal *refusal = std::get_if<Refusal>(&second))
        return *refusal;
    const int i = std::get<int>(first);
    const int j = std::get<int>(second);
    if (i == j)
        return Refusal{Refusal::Kind::ChangesNothing};
    RowOperation operation;
    operation.kind = RowOperation::Kind::Swap;
    operation.target = std::min(i, j);
    operation.other = std::max(i, j);
    return operation;
}

std::variant<RowOperation, Refusal> Replacement(const TypedOperation &typed, int order)
{
    const std::variant<int, Refusal> target = RowNumber(typed.target, order);
    if (const Refusal *refusal = std::get_if<Refusal>(&target))
        return *refusal;
    RowOperation operation;
    operation.kind = RowOperation::Kind::Replacement;
    operation.target = std::get<int>(target);

    // The coefficients of each row, added up.
    std::map<int, Rational> sums;
    for (const TypedTerm &term : typed.terms) {
        Rational coefficient(1);
        if (term.hasCoefficient) {
            std::variant<Rational, Refusal> value = Value(term.coefficient);
            if (const Refusal *refusal = std::get_if<Refusal>(&value))
                return *refusal;
            coefficient = std::move(std::get<Rational>(value));
        }
        if (term.negative)
            coefficient = coefficient.Negated();
        const std::variant<int, Refusal> row = RowNumber(term.row, order);
        if (const Refusal *refusal = std::get_if<Refusal>(&row))
            return *refusal;
        Rational &sum = sums[std::get<int>(row)];
        mpq_add(sum.get(), sum.get(), coefficient.get());
    }

    const auto own = sums.find(operation.target);
    if (own == sums.end() || own->second.isZero())
        return Refusal{Refusal::Kind::TargetMissing, std::to_string(operation.target)};
    operation.targetFactor = own->second;
    for (const auto &[row, sum] : sums) {
        if (row != operation.target && !sum.isZero())
            operation.terms.push_back({row, sum});
    }
    if (operation.targetFactor.isOne() && operation.terms.empty())
        return Refusal{Refusal::Kind::ChangesNothing};
    return operation;
}

} // namespace

std::variant<RowOperation, Refusal> ParseRowOperation(std::string_view line, int order)
{
    const std::optional<TypedOperation> typed = ReadForms(line);
    if (!typed)
        return Refusal{Refusal::Kind::NotUnderstood};
    return typed->swap ? Swap(*typed, order) : Replacement(*typed, order);
}

#include "view_texts/steps_reader.h"

#include <gmp.h>

#include "view_texts/helper_protocol.h"

namespace {

// A rational of GMP's, cleared at the end of its scope.
class Rational {
public:
    Rational() { mpq_init(value_); }
    ~Rational() { mpq_clear(value_); }
    Rational(const Rational &) = delete;
    Rational &operator=(const Rational &) = delete;

    // Sets it to `text`, an integer or a fraction that the reader has read.
    void Set(const QByteArray &text)
    {
        [[maybe_unused]] const int read = mpq_set_str(value_, text.constData(), 10);
        Q_ASSERT(read == 0);
        // Lowest terms are the helper's to ensure, not ours to trust.
        mpq_canonicalize(value_);
    }

    mpq_ptr get() { return value_; }

private:
    mpq_t value_;
};

// Whether `det` is (-1)^swaps times the product of `pivots`, exactly.
bool IsSignedProduct(const QByteArray &det, const std::vector<QByteArray> &pivots, int swaps)
{
    Rational product;
    Rational factor;
    mpq_set_si(product.get(), swaps % 2 == 0 ? 1 : -1, 1);
    for (const QByteArray &pivot : pivots) {
        factor.Set(pivot);
        mpq_mul(product.get(), product.get(), factor.get());
    }
    factor.Set(det);
    return mpq_equal(product.get(), factor.get()) != 0;
}

} // namespace

StepsReader::StepsReader(int order, const std::vector<double> &entered, StepsSink &sink)
    : sink_(sink)
    , order_(order)
{
    Q_ASSERT(order >= 1 && order <= helper_protocol::MaxStepsOrder);
    Q_ASSERT(entered.size() == static_cast<std::size_t>(order * order));
    last_.resize(static_cast<std::size_t>(2 * order * order));
    for (int i = 0; i < order; ++i) {
        for (int j = 0; j < order; ++j) {
            const std::size_t at = static_cast<std::size_t>(2 * order * i + j);
            AppendExactInteger(last_[at], entered[static_cast<std::size_t>(order * i + j)]);
            last_[at + static_cast<std::size_t>(order)] = i == j ? "1" : "0";
        }
    }
}

std::string_view StepsReader::Tag(Section section)
{
    namespace protocol = helper_protocol;
    // In the order of Section.
    constexpr std::string_view tags[] = {protocol::Pivot, protocol::Step, protocol::Determinant, protocol::End};
    return tags[static_cast<int>(section)];
}

bool StepsReader::Fits(QByteArrayView begun, QByteArrayView bytes) const
{
    return MayBeLine(begun, bytes, Tag(section_), order_);
}

bool StepsReader::Line(QByteArrayView line)
{
    namespace protocol = helper_protocol;
    switch (section_) {
    case Section::Pivot: {
        const auto value = TaggedValue(line, protocol::Pivot);
        return value && PivotLine(*value);
    }
    case Section::Step: {
        const auto value = TaggedValue(line, protocol::Step);
        return value && StepLine(*value);
    }
    case Section::Determinant: {
        const auto value = TaggedValue(line, protocol::Determinant);
        return value && DeterminantLine(*value);
    }
    case Section::End:
        if (line != QByteArrayView(protocol::End.data(), static_cast<qsizetype>(protocol::End.size())))
            return false;
        Finish();
        sink_.End();
        return true;
    }
    return false;
}

bool StepsReader::PivotLine(QByteArrayView value)
{
    // A row number: digits without a leading zero, or "0".
    const auto number = ParseExactInteger(value);
    if (!number || number->negative)
        return false;
    int row = 0;
    for (const char c : number->numerator)
        row = 10 * row + (c - '0');
    const int k = column_;

    if (row == 0) {
        // The column is 0 on and below the diagonal: the matrix is singular.
        for (int i = k; i <= order_; ++i) {
            if (!Zero(i, k))
                return false;
        }
        sink_.Pivot(k, 0);
        section_ = Section::End;
        return true;
    }
    // The first element not 0 on or below the diagonal.
    if (row < k || row > order_ || Zero(row, k))
        return false;
    for (int i = k; i < row; ++i) {
        if (!Zero(i, k))
            return false;
    }
    pivots_.push_back(Last(row, k));
    if (row != k)
        ++swaps_;
    unchanged_ = NoOperation(k);
    sink_.Pivot(k, row);
    section_ = Section::Step;
    index_ = 0;
    return true;
}

bool StepsReader::StepLine(QByteArrayView value)
{
    const auto element = ParseExactFraction(value);
    if (!element)
        return false;
    // A column with no operation leaves every element as it was; the text
    // never shows its matrix, but builds the next column from it.
    if (unchanged_ && value != last_[static_cast<std::size_t>(index_)])
        return false;
    const int row = index_ / (2 * order_) + 1;
    const int column = index_ % (2 * order_) + 1;
    // Columns 1 to k of the left half are the unit vectors e_1 to e_k.
    if (column <= column_) {
        const bool one = !element->negative && element->numerator == QByteArrayView("1")
                         && element->denominator.isEmpty();
        if (row == column ? !one : !element->isZero())
            return false;
    }
    last_[static_cast<std::size_t>(index_)] = value.toByteArray();
    sink_.Step(column_, index_, *element);

    if (++index_ == 2 * order_ * order_) {
        ++columnsDone_;
        section_ = column_ == order_ ? Section::Determinant : Section::Pivot;
        ++column_;
    }
    return true;
}

bool StepsReader::NoOperation(int k) const
{
    if (Last(k, k) != "1")
        return false;
    for (int i = 1; i <= order_; ++i) {
        if (i != k && !Zero(i, k))
            return false;
    }
    return true;
}

bool StepsReader::DeterminantLine(QByteArrayView value)
{
    const auto det = ParseExactInteger(value);
    if (!det || !IsSignedProduct(value.toByteArray(), pivots_, swaps_))
        return false;
    sink_.Determinant(*det);
    section_ = Section::End;
    return true;
}

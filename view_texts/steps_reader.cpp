#include "view_texts/steps_reader.h"

#include "view_texts/helper_protocol.h"

StepsReader::StepsReader(int order, const std::vector<double> &entered, StepsSink &sink)
    : sink_(sink)
    , order_(order)
{
    Q_ASSERT(order >= 1 && order <= helper_protocol::MaxStepsOrder);
    Q_ASSERT(entered.size() == static_cast<std::size_t>(order * order));
    for (const double element : entered)
        zero_.push_back(element == 0);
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
        const auto det = value ? ParseExactInteger(*value) : std::nullopt;
        if (!det)
            return false;
        sink_.Determinant(*det);
        section_ = Section::End;
        return true;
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
    const int row = index_ / (2 * order_) + 1;
    const int column = index_ % (2 * order_) + 1;
    // Columns 1 to k of the left half are the unit vectors e_1 to e_k.
    if (column <= column_) {
        const bool one = !element->negative && element->numerator == QByteArrayView("1")
                         && element->denominator.isEmpty();
        if (row == column ? !one : !element->isZero())
            return false;
    }
    if (column <= order_)
        zero_[static_cast<std::size_t>((row - 1) * order_ + column - 1)] = element->isZero();
    sink_.Step(column_, index_, *element);

    if (++index_ == 2 * order_ * order_) {
        ++columnsDone_;
        section_ = column_ == order_ ? Section::Determinant : Section::Pivot;
        ++column_;
    }
    return true;
}

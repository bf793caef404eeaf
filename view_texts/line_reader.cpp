#include "view_texts/line_reader.h"

#include <algorithm>

#include "view_texts/helper_protocol.h"

namespace {

// A line's value so far, after its tag and space: the end of the bytes that
// came before and the new bytes, read where they lie, so that a long line
// is not copied for each piece.
class ValueSoFar {
public:
    ValueSoFar(QByteArrayView begun, QByteArrayView bytes, qsizetype head)
        : before_(begun.sliced(std::min(head, begun.size())))
        , after_(bytes.sliced(std::clamp(head - begun.size(), qsizetype(0), bytes.size())))
    {
    }

    qsizetype size() const { return before_.size() + after_.size(); }
    bool startsWithMinus() const { return (before_.isEmpty() ? after_ : before_).startsWith('-'); }

    // The first `c`, or -1.
    qsizetype indexOf(char c) const
    {
        const qsizetype inBefore = before_.indexOf(c);
        if (inBefore >= 0)
            return inBefore;
        const qsizetype inAfter = after_.indexOf(c);
        return inAfter < 0 ? -1 : before_.size() + inAfter;
    }

private:
    QByteArrayView before_;
    QByteArrayView after_;
};

// Whether `value` may still be a value of `form` for order n: each number
// within its digits, a sign not counted.
bool WithinCaps(helper_protocol::ValueForm form, const ValueSoFar &value, int order)
{
    namespace protocol = helper_protocol;
    using Form = protocol::ValueForm;
    const qsizetype digits = protocol::MaxDigits(order);
    const qsizetype sign = value.startsWithMinus() ? 1 : 0;
    switch (form) {
    case Form::None:
        return value.size() == 0;
    case Form::Integer:
        return value.size() - sign <= digits;
    case Form::Fraction: {
        const qsizetype slash = value.indexOf('/');
        if (slash < 0)
            return value.size() - sign <= digits;
        return slash - sign <= digits && value.size() - slash - 1 <= digits;
    }
    case Form::Rounded:
        return value.size() <= protocol::MaxRoundedLength;
    case Form::Row:
        return value.size() <= protocol::DecimalDigits(order);
    }
    return false;
}

} // namespace

LineReader::State LineReader::Take(QByteArrayView bytes)
{
    while (state_ != State::Malformed && !bytes.isEmpty()) {
        // Nothing may follow the end.
        if (state_ == State::Done) {
            state_ = State::Malformed;
            break;
        }
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        if (!Fits(partial_, piece)) {
            state_ = State::Malformed;
            partial_ = QByteArray();
            break;
        }
        if (end < 0) {
            partial_.append(piece);
            break;
        }
        // Most lines come whole within one piece and are read where they lie.
        bool read;
        if (partial_.isEmpty()) {
            read = Line(piece);
        } else {
            partial_.append(piece);
            read = Line(partial_);
            partial_.clear();
        }
        if (!read)
            state_ = State::Malformed;
        bytes = bytes.sliced(end + 1);
    }
    return state_;
}

std::optional<QByteArrayView> LineReader::TaggedValue(QByteArrayView line, std::string_view tag)
{
    const auto size = static_cast<qsizetype>(tag.size());
    if (line.size() <= size || line.at(size) != ' ' || line.first(size) != QByteArrayView(tag.data(), size))
        return std::nullopt;
    return line.sliced(size + 1);
}

bool LineReader::MayBeTagged(qsizetype at, QByteArrayView bytes, std::string_view tag)
{
    const auto head = static_cast<qsizetype>(tag.size()) + 1;
    for (qsizetype k = at; k < head && k - at < bytes.size(); ++k) {
        const char expected = k < head - 1 ? tag[static_cast<std::size_t>(k)] : ' ';
        if (bytes[k - at] != expected)
            return false;
    }
    return true;
}

bool LineReader::MayBe(qsizetype at, QByteArrayView bytes, std::string_view whole)
{
    return at + bytes.size() <= static_cast<qsizetype>(whole.size())
           && bytes == QByteArrayView(whole.data() + at, bytes.size());
}

bool LineReader::MayBeLine(QByteArrayView begun, QByteArrayView bytes, std::string_view tag, int order)
{
    const std::optional<helper_protocol::ValueForm> form = helper_protocol::FormOf(tag);
    if (!form)
        return false;
    if (*form == helper_protocol::ValueForm::None)
        return MayBe(begun.size(), bytes, tag);
    const auto head = static_cast<qsizetype>(tag.size()) + 1;
    return MayBeTagged(begun.size(), bytes, tag) && WithinCaps(*form, ValueSoFar(begun, bytes, head), order);
}

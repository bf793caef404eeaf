/*
 * Parses the helper's answer as it arrives. Take accepts byte chunks of any size and splits them
 * at line feeds, and Line checks each whole line's tag against the current section, parses the
 * value and passes it to the sink. The sections come in a fixed order: the determinant, then, if
 * it is nonzero, order² inverse, rounded and adjugate elements, and finally "end". A zero
 * determinant goes straight to "end". Fits checks each piece against the current section before it
 * is buffered, so a bad line fails as its bytes arrive, and once the state is Malformed it never
 * changes again.
 */
#include "exact/answer_reader.h"

#include <string_view>

#include "exact/helper_protocol.h"

namespace {

// The value after "<tag> ", or nothing when the line has another tag.
std::optional<QByteArrayView> Value(QByteArrayView line, std::string_view tag)
{
    // For a three-byte tag "xyz", the line "xyz 12" yields "12". The line "xyz " yields an empty
    // value, which every parser rejects, and a line no longer than the tag yields nothing.
    const auto size = static_cast<qsizetype>(tag.size());
    if (line.size() <= size || line.at(size) != ' ' || line.first(size) != QByteArrayView(tag.data(), size))
        return std::nullopt;
    return line.sliced(size + 1);
}

} // namespace

// count_ is the number of elements in each section, for example 9 at order 3.
AnswerReader::AnswerReader(int order, AnswerSink &sink)
    : sink_(sink)
    , order_(order)
    , count_(order * order)
{
    Q_ASSERT(order >= 1);
}

AnswerReader::State AnswerReader::Take(QByteArrayView bytes)
{
    // A line split across calls is held in partial_ until its line feed arrives.
    while (state_ != State::Malformed && !bytes.isEmpty()) {
        // Nothing may follow "end".
        if (state_ == State::Done) {
            state_ = State::Malformed;
            break;
        }
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView piece = end < 0 ? bytes : bytes.first(end);
        // Checked before it is kept: a helper that sends no line feed costs
        // no more than the longest line.
        if (!Fits(partial_.size(), piece)) {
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
        // Moves past the line feed: for "a\nb", end is 1 and "b" remains.
        bytes = bytes.sliced(end + 1);
    }
    return state_;
}

// `at` is the count of bytes already buffered for this line, and the piece is checked as if it
// continues from that offset. In the End section the piece must match the same bytes of "end" and
// may not run past them.
bool AnswerReader::Fits(qsizetype at, QByteArrayView bytes) const
{
    namespace protocol = helper_protocol;
    std::string_view tag;
    switch (section_) {
    case Section::Determinant:
        tag = protocol::Determinant;
        break;
    case Section::Inverse:
        tag = protocol::Inverse;
        break;
    case Section::Rounded:
        tag = protocol::Rounded;
        break;
    case Section::Adjugate:
        tag = protocol::Adjugate;
        break;
    case Section::End:
        // "end" and nothing more.
        return at + bytes.size() <= static_cast<qsizetype>(protocol::End.size())
               && bytes == QByteArrayView(protocol::End.data() + at, bytes.size());
    }
    if (at + bytes.size() > protocol::MaxLineLength(order_, tag))
        return false;
    // The line's first bytes are the tag and a space.
    const auto head = static_cast<qsizetype>(tag.size()) + 1;
    // Only the piece's bytes that fall within the tag and its space are compared. For a three-byte
    // tag with `at` 2, piece[0] is checked against tag[2] and piece[1] against the space.
    for (qsizetype k = at; k < head && k - at < bytes.size(); ++k) {
        const char expected = k < head - 1 ? tag[static_cast<std::size_t>(k)] : ' ';
        if (bytes[k - at] != expected)
            return false;
    }
    return true;
}

bool AnswerReader::Line(QByteArrayView line)
{
    namespace protocol = helper_protocol;
    switch (section_) {
    case Section::Determinant: {
        const auto value = Value(line, protocol::Determinant);
        const auto det = value ? ParseExactInteger(*value) : std::nullopt;
        if (!det)
            return false;
        sink_.Determinant(*det);
        // With a zero determinant no elements follow; otherwise the three sections hold 3·count_
        // elements in all.
        section_ = det->isZero() ? Section::End : Section::Inverse;
        elementsExpected_ = det->isZero() ? 0 : 3 * count_;
        return true;
    }
    case Section::Inverse: {
        const auto value = Value(line, protocol::Inverse);
        const auto element = value ? ParseExactFraction(*value) : std::nullopt;
        if (!element)
            return false;
        sink_.Inverse(index_, *element);
        break;
    }
    case Section::Rounded: {
        const auto value = Value(line, protocol::Rounded);
        const auto rounded = value ? ParseRoundedElement(*value) : std::nullopt;
        if (!rounded)
            return false;
        sink_.Rounded(index_, *rounded);
        break;
    }
    case Section::Adjugate: {
        const auto value = Value(line, protocol::Adjugate);
        const auto element = value ? ParseExactInteger(*value) : std::nullopt;
        if (!element)
            return false;
        sink_.Adjugate(index_, *element);
        break;
    }
    case Section::End:
        if (line != QByteArrayView(protocol::End.data(), static_cast<qsizetype>(protocol::End.size())))
            return false;
        // The state is Done before the sink hears End, and Take treats any byte after that as
        // malformed.
        state_ = State::Done;
        sink_.End();
        return true;
    }

    // An element of one of the three sections.
    ++elementsRead_;
    // index_ runs from 0 to count_ − 1 within each section and then resets as the section moves
    // on. For example, order 2 gives 4 inverse, 4 rounded and 4 adjugate lines, then "end".
    if (++index_ == count_) {
        index_ = 0;
        section_ = section_ == Section::Inverse   ? Section::Rounded
                   : section_ == Section::Rounded ? Section::Adjugate
                                                  : Section::End;
    }
    return true;
}

/*
 * Reads the helper's answer one line at a time, moving through its sections in a fixed order: the
 * determinant, then n^2 inverse elements, n^2 rounded elements and n^2 adjugate elements, then
 * "end". While a line is still arriving, LineReader asks Fits whether its bytes can still begin a
 * line of the current section. Once the line is complete, Line checks its tag and parses its
 * number, and only then hands it to the sink. A zero determinant skips the element sections and
 * goes straight to "end".
 */
#include "view_texts/answer_reader.h"

#include "view_texts/helper_protocol.h"

AnswerReader::AnswerReader(int order, AnswerSink &sink)
    : sink_(sink)
    , order_(order)
    , count_(order * order)
{
    Q_ASSERT(order >= 1);
}

std::string_view AnswerReader::Tag(Section section)
{
    namespace protocol = helper_protocol;
    // In the order of Section.
    constexpr std::string_view tags[] = {protocol::Determinant, protocol::Inverse, protocol::Rounded,
                                         protocol::Adjugate, protocol::End};
    return tags[static_cast<int>(section)];
}

bool AnswerReader::Fits(QByteArrayView begun, QByteArrayView bytes) const
{
    // Checks against the current section's tag, so a wrong tag is caught before its line feed
    // arrives.
    return MayBeLine(begun, bytes, Tag(section_), order_);
}

bool AnswerReader::Line(QByteArrayView line)
{
    namespace protocol = helper_protocol;
    switch (section_) {
    case Section::Determinant: {
        const auto value = TaggedValue(line, protocol::Determinant);
        const auto det = value ? ParseExactInteger(*value) : std::nullopt;
        if (!det)
            return false;
        sink_.Determinant(*det);
        // A zero determinant has no inverse or adjugate, so no elements are expected; otherwise
        // all three sections are expected, e.g. 27 elements for order 3.
        section_ = det->isZero() ? Section::End : Section::Inverse;
        elementsExpected_ = det->isZero() ? 0 : 3 * count_;
        return true;
    }
    case Section::Inverse: {
        const auto value = TaggedValue(line, protocol::Inverse);
        const auto element = value ? ParseExactFraction(*value) : std::nullopt;
        if (!element)
            return false;
        sink_.Inverse(index_, *element);
        break;
    }
    case Section::Rounded: {
        const auto value = TaggedValue(line, protocol::Rounded);
        const auto rounded = value ? ParseRoundedElement(*value) : std::nullopt;
        if (!rounded)
            return false;
        sink_.Rounded(index_, *rounded);
        break;
    }
    case Section::Adjugate: {
        const auto value = TaggedValue(line, protocol::Adjugate);
        const auto element = value ? ParseExactInteger(*value) : std::nullopt;
        if (!element)
            return false;
        sink_.Adjugate(index_, *element);
        break;
    }
    case Section::End:
        // The last line must be exactly the end tag, with nothing else on it.
        if (line != QByteArrayView(protocol::End.data(), static_cast<qsizetype>(protocol::End.size())))
            return false;
        Finish();
        sink_.End();
        return true;
    }

    // An element of one of the three sections.
    ++elementsRead_;
    // After a section's last element (index 8 for order 3), the index restarts at 0 and the
    // section moves on: Inverse, then Rounded, then Adjugate, then End.
    if (++index_ == count_) {
        index_ = 0;
        section_ = section_ == Section::Inverse   ? Section::Rounded
                   : section_ == Section::Rounded ? Section::Adjugate
                                                  : Section::End;
    }
    return true;
}

// The helper's answer (helper_protocol.h) read as it arrives, every line
// checked: its tag, its place among the sections, its length, and its
// number.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>

#include "view_texts/answer_numbers.h"
#include "view_texts/line_reader.h"

// What an answer holds, handed over in the answer's order. An element's
// index counts row after row from 0 within its section.
class AnswerSink {
public:
    virtual void Determinant(const ExactNumber &det) = 0;
    virtual void Inverse(int index, const ExactNumber &element) = 0;
    virtual void Rounded(int index, const RoundedElement &element) = 0;
    virtual void Adjugate(int index, const ExactNumber &element) = 0;
    // The "end" line: the answer is whole.
    virtual void End() = 0;

protected:
    ~AnswerSink() = default;
};

// The bytes of the answer go in through LineReader::Take(), inherited, in
// any pieces; the sink receives each line as it is completed. Take()
// returns the state after them: Malformed at the first line out of place,
// or at bytes after "end", and it stays so (the sink receives nothing
// more). A line is Malformed as soon as its first bytes are not its
// section's tag and a space ("end" and the line feed for the last), or a
// number of it grows past its cap (helper_protocol::FormOf), before its
// line feed comes; the bytes of its beginning are then given back.
class AnswerReader final : public LineReader {
public:
    // Reads the answer for a matrix of `order` (1 or more) into `sink`.
    AnswerReader(int order, AnswerSink &sink);

    // Elements received over the three sections, and how many there will be
    // in all: 3 n^2 once the determinant has come and is not 0, else 0.
    int elementsRead() const { return elementsRead_; }
    int elementsExpected() const { return elementsExpected_; }

private:
    enum class Section { Determinant, Inverse, Rounded, Adjugate, End };

    // The tag of the section's lines.
    static std::string_view Tag(Section section);

    // Whether `bytes`, after `begun` in the current line, may still begin a
    // line of the current section.
    bool Fits(QByteArrayView begun, QByteArrayView bytes) const override;
    bool Line(QByteArrayView line) override;

    AnswerSink &sink_;
    const int order_;
    const int count_; // n^2, the elements of a section
    Section section_ = Section::Determinant;
    int index_ = 0; // within the section
    int elementsRead_ = 0;
    int elementsExpected_ = 0;
};

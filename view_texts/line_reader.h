// A helper's answer read line by line as its bytes arrive, for the readers
// of both views' answers (helper_protocol.h): what another process sends is
// checked as it comes, before it is kept.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <string_view>

class LineReader {
public:
    enum class State { Reading, Done, Malformed };

    // Takes the next bytes of the answer, in any pieces, and hands each line
    // to Line() as it is completed. Each piece of a line goes through Fits(),
    // with the line's bytes before it, before it is kept, so that a line that
    // never ends costs no more than the longest that Fits() allows. Returns
    // the state after them: Malformed at the first piece or line refused, or
    // at bytes after the end (Finish()), and it stays so.
    State Take(QByteArrayView bytes);

    State state() const { return state_; }

    // The value after "<tag> ", or nothing when the line has another tag.
    static std::optional<QByteArrayView> TaggedValue(QByteArrayView line, std::string_view tag);

    // Whether `bytes`, from `at` in a line, may still belong to a line that
    // begins with `tag` and a space.
    static bool MayBeTagged(qsizetype at, QByteArrayView bytes, std::string_view tag);

    // Whether `bytes`, from `at` in a line, may still belong to the line
    // `whole` and nothing more.
    static bool MayBe(qsizetype at, QByteArrayView bytes, std::string_view whole);

    // Whether `bytes`, after `begun` in a line (bytes that this check let
    // through before), may still belong to a line of `tag` in an answer for
    // order n: the tag and a space, then a value within the caps of the
    // tag's form (helper_protocol::FormOf); the tag alone for a form of no
    // value. False for a tag that no answer has.
    static bool MayBeLine(QByteArrayView begun, QByteArrayView bytes, std::string_view tag, int order);

protected:
    LineReader() = default;
    ~LineReader() = default;
    LineReader(const LineReader &) = delete;
    LineReader &operator=(const LineReader &) = delete;

    // Whether `bytes` may follow `begun`, the bytes of the line being read
    // that came before them.
    virtual bool Fits(QByteArrayView begun, QByteArrayView bytes) const = 0;
    // Reads a whole line, without its line feed; false when it is malformed.
    virtual bool Line(QByteArrayView line) = 0;
    // The answer is whole: any byte after this line is malformed.
    void Finish() { state_ = State::Done; }

private:
    State state_ = State::Reading;
    QByteArray partial_; // a line begun in earlier bytes
};

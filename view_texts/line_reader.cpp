#include "view_texts/line_reader.h"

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

bool LineReader::MayBeTagged(qsizetype at, QByteArrayView bytes, std::string_view tag, qsizetype longest)
{
    if (at + bytes.size() > longest)
        return false;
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

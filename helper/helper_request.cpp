#include "helper/helper_request.h"

#include <cstdlib>
#include <string>
#include <string_view>

#include "helper/answer_writer.h"
#include "helper/inverse_answer.h"
#include "helper/steps_answer.h"
#include "view_texts/helper_protocol.h"

namespace {

std::string ReadAll(std::FILE *in)
{
    std::string text;
    char block[1 << 16];
    std::size_t got;
    while ((got = std::fread(block, 1, sizeof block, in)) > 0)
        text.append(block, got);
    return text;
}

bool IsSpace(char c)
{
    return c == ' ' || c == '\n' || c == '\t' || c == '\r';
}

// The next word of `text` from `pos`, between spaces, tabs and line ends,
// NUL-terminated in place for FLINT; null at the end of the text.
// `length` is the word's own, which a NUL byte in it would not shorten.
char *NextWord(std::string &text, std::size_t &pos, std::size_t &length)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    if (pos == text.size())
        return nullptr;
    const std::size_t start = pos;
    while (pos < text.size() && !IsSpace(text[pos]))
        ++pos;
    length = pos - start;
    if (pos < text.size())
        text[pos++] = '\0';
    return text.data() + start;
}

// An optional minus sign and at least one digit, nothing else.
bool IsInteger(std::string_view word)
{
    if (!word.empty() && word.front() == '-')
        word.remove_prefix(1);
    return !word.empty() && word.find_first_not_of("0123456789") == std::string_view::npos;
}

// Whether the first word of `text` is `word`; `pos` is then just past it.
bool FirstWordIs(const std::string &text, std::string_view word, std::size_t &pos)
{
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    if (text.compare(at, word.size(), word) != 0)
        return false;
    at += word.size();
    if (at < text.size() && !IsSpace(text[at]))
        return false;
    pos = at;
    return true;
}

// Reads an order of 1 to `maxOrder` and exactly n*n integers after it from
// `text` at `pos`, to its end, into `matrix`, initialised only on success.
bool ReadMatrix(std::string &text, std::size_t pos, int maxOrder, fmpz_mat_t matrix)
{
    std::size_t length = 0;
    const char *order = NextWord(text, pos, length);
    if (!order || length > static_cast<std::size_t>(helper_protocol::MaxOrderDigits) || !IsInteger({order, length})
        || *order == '-')
        return false;
    const int n = std::atoi(order);
    if (n < 1 || n > maxOrder)
        return false;

    fmpz_mat_init(matrix, n, n);
    for (slong k = 0; k < slong(n) * n; ++k) {
        const char *word = NextWord(text, pos, length);
        if (!word || !IsInteger({word, length})) {
            fmpz_mat_clear(matrix);
            return false;
        }
        fmpz_set_str(fmpz_mat_entry(matrix, k / n, k % n), word, 10);
    }
    if (NextWord(text, pos, length)) {
        fmpz_mat_clear(matrix);
        return false;
    }
    return true;
}

// What the "error" line says of input that `mode` cannot read.
std::string BadInputText(HelperMode mode)
{
    const std::string matrix = " and its square matrix of integers";
    if (mode == HelperMode::Steps)
        return "the input is not \"" + std::string(helper_protocol::StepsMode) + "\", an order of 1 to "
               + std::to_string(helper_protocol::MaxStepsOrder) + matrix;
    return "the input is not an order of 1 to " + std::to_string(helper_protocol::MaxHelperOrder) + matrix;
}

} // namespace

bool ReadHelperRequest(std::FILE *in, HelperMode &mode, fmpz_mat_t matrix)
{
    std::string text = ReadAll(in);
    std::size_t pos = 0;
    mode = FirstWordIs(text, helper_protocol::StepsMode, pos) ? HelperMode::Steps : HelperMode::Inverse;
    const int maxOrder = mode == HelperMode::Steps ? helper_protocol::MaxStepsOrder : helper_protocol::MaxHelperOrder;
    return ReadMatrix(text, pos, maxOrder, matrix);
}

int AnswerHelperRequest(std::FILE *in, std::FILE *out)
{
    AnswerWriter writer(out);
    HelperMode mode = HelperMode::Inverse;
    fmpz_mat_t matrix;
    if (!ReadHelperRequest(in, mode, matrix)) {
        writer.Text(helper_protocol::Error, BadInputText(mode));
        writer.Flush();
        return helper_protocol::BadInputStatus;
    }
    const bool written = mode == HelperMode::Steps ? WriteStepsAnswer(matrix, writer)
                                                   : WriteInverseAnswer(matrix, writer);
    fmpz_mat_clear(matrix);
    return written ? 0 : 1;
}

#include "helper/helper_request.h"

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Whether only spaces, tabs and line ends are left of `text` from `pos`.
bool AtEnd(const std::string &text, std::size_t pos)
{
    while (pos < text.size() && IsSpace(text[pos]))
        ++pos;
    return pos == text.size();
}

// Reads an order of 1 to `maxOrder` and n*n integers after it from `text`
// at `pos`, which is then past them. Null when they are not there.
std::unique_ptr<FmpzMat> ReadMatrix(std::string &text, std::size_t &pos, int maxOrder)
{
    std::size_t length = 0;
    const char *order = NextWord(text, pos, length);
    if (!order || length > static_cast<std::size_t>(helper_protocol::MaxOrderDigits) || !IsInteger({order, length})
        || *order == '-')
        return nullptr;
    const int n = std::atoi(order);
    if (n < 1 || n > maxOrder)
        return nullptr;

    auto matrix = std::make_unique<FmpzMat>(n, n);
    for (slong k = 0; k < slong(n) * n; ++k) {
        const char *word = NextWord(text, pos, length);
        if (!word || !IsInteger({word, length}))
            return nullptr;
        fmpz_set_str(fmpz_mat_entry(matrix->v, k / n, k % n), word, 10);
    }
    return matrix;
}

// Reads the matrices of `mode` from `text` at `pos` to its end: one, or for
// a batch one or more. False, and none kept, when the text holds anything
// else.
bool ReadMatrices(std::string &text, std::size_t pos, HelperMode mode, std::vector<std::unique_ptr<FmpzMat>> &matrices)
{
    const int maxOrder = mode == HelperMode::Inverse ? helper_protocol::MaxHelperOrder : helper_protocol::MaxStepsOrder;
    do {
        std::unique_ptr<FmpzMat> matrix = ReadMatrix(text, pos, maxOrder);
        if (!matrix) {
            matrices.clear();
            return false;
        }
        matrices.push_back(std::move(matrix));
    } while (mode == HelperMode::StepsBatch && !AtEnd(text, pos));
    if (!AtEnd(text, pos)) {
        matrices.clear();
        return false;
    }
    return true;
}

// The mode that the first word of `text` asks for; `pos` is then past the
// mode word, if any.
HelperMode ModeOf(const std::string &text, std::size_t &pos)
{
    if (FirstWordIs(text, helper_protocol::StepsBatchMode, pos))
        return HelperMode::StepsBatch;
    if (FirstWordIs(text, helper_protocol::StepsMode, pos))
        return HelperMode::Steps;
    return HelperMode::Inverse;
}

// What the "error" line says of input that `mode` cannot read.
std::string BadInputText(HelperMode mode)
{
    const std::string steps = std::to_string(helper_protocol::MaxStepsOrder);
    const std::string matrix = " square matrix of integers";
    switch (mode) {
    case HelperMode::Steps:
        return "the input is not \"" + std::string(helper_protocol::StepsMode) + "\", an order of 1 to " + steps
               + " and its" + matrix;
    case HelperMode::StepsBatch:
        return "the input is not \"" + std::string(helper_protocol::StepsBatchMode)
               + "\" and one or more orders of 1 to " + steps + ", each with its" + matrix;
    case HelperMode::Inverse:
        break;
    }
    return "the input is not an order of 1 to " + std::to_string(helper_protocol::MaxHelperOrder) + " and its" + matrix;
}

// Writes the answer of `request`'s mode for its matrices through `writer`.
// False when writing failed.
bool WriteAnswer(const HelperRequest &request, AnswerWriter &writer)
{
    if (request.mode == HelperMode::Inverse)
        return WriteInverseAnswer(request.matrices.front()->v, writer);
    // The batch's answers are the steps mode's, one after another.
    for (const std::unique_ptr<FmpzMat> &matrix : request.matrices) {
        if (!WriteStepsAnswer(matrix->v, writer))
            return false;
    }
    return true;
}

} // namespace

bool ReadHelperRequest(std::FILE *in, HelperRequest &request)
{
    std::string text = ReadAll(in);
    std::size_t pos = 0;
    request.mode = ModeOf(text, pos);
    return ReadMatrices(text, pos, request.mode, request.matrices);
}

int AnswerHelperRequest(std::FILE *in, std::FILE *out)
{
    AnswerWriter writer(out);
    HelperRequest request;
    if (!ReadHelperRequest(in, request)) {
        writer.Text(helper_protocol::Error, BadInputText(request.mode));
        writer.Flush();
        return helper_protocol::BadInputStatus;
    }
    return WriteAnswer(request, writer) ? 0 : 1;
}

// The exact helper's whole work (AnswerHelperRequest) on small integer
// matrices: the determinant against fraction-free elimination, A times the
// inverse exactly the identity, the inverse in lowest terms, the adjugate
// the determinant times the inverse, each double the nearest to its element,
// and no inverse exactly when the determinant is 0. Inputs whose first byte
// has its top bit set are taken as the helper's input text itself, checked
// against a reading of the protocol's grammar.
//
// The steps mode too: from a first byte of 0x40 to 0x7f, a small matrix of
// up to order 10, whose steps must follow the textbook pivots, leave after
// each column k a 1 at (k, k) and zeros elsewhere in columns 1 to k of the
// left half, and the right half times A equal to the left half; and the
// program's reader must take them whole. A first byte of 0xc0 or more
// gives the reader arbitrary text as a steps answer for a small matrix, and
// the batch's reader the same text as the answers for two of it: read at
// once, byte by byte, or in two pieces, each must end the same. The steps
// batch mode, from the input text, must answer each of its matrices as the
// steps mode answers it alone, one after another.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

#include "helper/helper_request.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/line_reader.h"
#include "view_texts/steps_batch_text.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

namespace {

[[noreturn]] void Fail(const char *what, const std::string &input, const std::string &output)
{
    std::fprintf(stderr, "%s\n--- input:\n%s--- output:\n%s---\n", what, input.c_str(), output.c_str());
    std::abort();
}

struct Answer {
    int status = 0;
    std::string text;
};

Answer Run(const std::string &input)
{
    std::FILE *in = fmemopen(const_cast<char *>(input.data()), input.size(), "r");
    if (input.empty()) // fmemopen refuses an empty buffer
        in = std::fopen("/dev/null", "r");
    char *written = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&written, &length);
    Answer answer;
    answer.status = AnswerHelperRequest(in, out);
    std::fclose(out);
    std::fclose(in);
    answer.text.assign(written, length);
    std::free(written);
    return answer;
}

// A matrix of the input: its order and its n^2 integers, as written.
struct InputMatrix {
    int n = 0;
    std::vector<std::string> integers;
};

enum class InputMode { Inverse, Steps, StepsBatch };

// The protocol's grammar, read plainly: the mode word "steps",
// "steps-batch" or none, then an order of 1 to the mode's largest, with no
// more digits than the largest order has, and exactly n^2 integers after
// it; for "steps-batch" one such matrix or more, one after another. Words
// are separated by spaces, tabs, LF or CR.
bool ReadInput(const std::string &input, InputMode &mode, std::vector<InputMatrix> &matrices)
{
    std::vector<std::string> words;
    std::string word;
    for (const char c : input + ' ') {
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            if (!word.empty())
                words.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    mode = InputMode::Inverse;
    if (!words.empty() && words[0] == helper_protocol::StepsMode)
        mode = InputMode::Steps;
    else if (!words.empty() && words[0] == helper_protocol::StepsBatchMode)
        mode = InputMode::StepsBatch;
    if (mode != InputMode::Inverse)
        words.erase(words.begin());
    const int largest = mode == InputMode::Inverse ? helper_protocol::MaxHelperOrder : helper_protocol::MaxStepsOrder;
    for (const std::string &w : words) {
        const std::size_t digits = w[0] == '-' ? 1 : 0;
        if (w.size() == digits || w.find_first_not_of("0123456789", digits) != std::string::npos)
            return false;
    }
    std::size_t at = 0;
    do {
        if (at == words.size() || words[at][0] == '-'
            || words[at].size() > std::to_string(helper_protocol::MaxHelperOrder).size())
            return false;
        const int n = std::atoi(words[at].c_str());
        const std::size_t elements = static_cast<std::size_t>(n * n);
        if (n < 1 || n > largest || words.size() - at - 1 < elements)
            return false;
        const auto first = words.begin() + static_cast<std::ptrdiff_t>(at + 1);
        matrices.push_back({n, std::vector<std::string>(first, first + static_cast<std::ptrdiff_t>(elements))});
        at += 1 + elements;
    } while (mode == InputMode::StepsBatch && at < words.size());
    return at == words.size();
}

// The exact value of a finite double.
void SetDouble(fmpq_t q, double d)
{
    int e = 0;
    const double m = std::ldexp(std::frexp(d, &e), 53); // an integer
    fmpz_t num;
    fmpz_init(num);
    fmpz_set_d(num, m);
    fmpz_set(fmpq_numref(q), num);
    fmpz_one(fmpq_denref(q));
    fmpz_clear(num);
    if (e - 53 >= 0)
        fmpq_mul_2exp(q, q, static_cast<ulong>(e - 53));
    else
        fmpq_div_2exp(q, q, static_cast<ulong>(53 - e));
}

// Whether the double nearest to x is infinite: |x| at least halfway
// between the largest double and 2^1024.
bool BeyondDoubles(const fmpq_t x)
{
    fmpq_t halfway, top;
    fmpq_init(halfway);
    fmpq_init(top);
    SetDouble(halfway, DBL_MAX);
    fmpq_one(top);
    fmpq_mul_2exp(top, top, 1024);
    fmpq_add(halfway, halfway, top);
    fmpq_div_2exp(halfway, halfway, 1);
    fmpq_abs(top, x);
    const bool beyond = fmpq_cmp(top, halfway) >= 0;
    fmpq_clear(top);
    fmpq_clear(halfway);
    return beyond;
}

// Adds one to a string of decimal digits.
void Increment(std::string &digits)
{
    std::size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9')
        digits[--i] = '0';
    if (i == 0)
        digits.insert(digits.begin(), '1');
    else
        ++digits[i - 1];
}

// The decimal digits of floor(|x| 10^shift).
std::string ScaledDigits(const fmpq_t x, ulong shift)
{
    fmpz_t scaled, power;
    fmpz_init(scaled);
    fmpz_init(power);
    fmpz_set_ui(power, 10);
    fmpz_pow_ui(power, power, shift);
    fmpz_abs(scaled, fmpq_numref(x));
    fmpz_mul(scaled, scaled, power);
    fmpz_fdiv_q(scaled, scaled, fmpq_denref(x));
    char *text = fmpz_get_str(nullptr, 10, scaled);
    std::string digits = text;
    flint_free(text);
    fmpz_clear(power);
    fmpz_clear(scaled);
    return digits;
}

// The "round" value for x, from its decimal digits: the first digit cut
// decides, 5 or more rounding up.
std::string ExpectedRounded(const fmpq_t x)
{
    const std::string sign = fmpq_sgn(x) < 0 ? "-" : "";
    if (BeyondDoubles(x))
        return sign + "inf";
    std::string fixed = ScaledDigits(x, 4);
    const bool up = fixed.back() >= '5';
    fixed.pop_back();
    if (fixed.empty())
        fixed = "0";
    if (up)
        Increment(fixed);
    if (fixed.size() <= 21) // below 10^18
        return (fixed == "0" ? "" : sign) + fixed + "e-3";
    const std::string integer = ScaledDigits(x, 0); // 18 digits or more
    std::string digits = integer.substr(0, 15);
    long exponent = static_cast<long>(integer.size()) - 15;
    if (integer[15] >= '5')
        Increment(digits);
    while (digits.back() == '0') {
        digits.pop_back();
        ++exponent;
    }
    return sign + digits + "e" + std::to_string(exponent);
}

// The value after "<tag> " on line `k` of `lines`, or a failure.
const char *Value(const std::vector<std::string> &lines, std::size_t k, std::string_view tag, const std::string &input,
                  const std::string &output)
{
    if (k >= lines.size() || lines[k].compare(0, tag.size(), tag) != 0 || lines[k].size() <= tag.size() + 1
        || lines[k][tag.size()] != ' ')
        Fail("a line missing or out of place", input, output);
    return lines[k].c_str() + tag.size() + 1;
}

// The lines of an answer, each without its line feed; a failure when the
// last does not end in one.
std::vector<std::string> Lines(const std::string &input, const std::string &output)
{
    std::vector<std::string> lines;
    std::size_t from = 0;
    while (from < output.size()) {
        const std::size_t end = output.find('\n', from);
        if (end == std::string::npos)
            Fail("the output does not end in a line feed", input, output);
        lines.push_back(output.substr(from, end - from));
        from = end + 1;
    }
    return lines;
}

// Whether each line's numbers are within its tag's caps for order n, which
// the program's readers hold the helper to.
bool WithinCaps(int n, const std::vector<std::string> &lines)
{
    for (const std::string &line : lines) {
        const std::string_view tag = std::string_view(line).substr(0, line.find(' '));
        const QByteArrayView whole(line.data(), static_cast<qsizetype>(line.size()));
        if (!LineReader::MayBeLine(QByteArrayView(), whole, tag, n))
            return false;
    }
    return true;
}

void CheckAnswer(int n, const std::vector<std::string> &integers, const std::string &input, const Answer &answer)
{
    const std::string &output = answer.text;
    if (answer.status != 0)
        Fail("the helper refused a well-formed input", input, output);
    const std::vector<std::string> lines = Lines(input, output);
    if (!WithinCaps(n, lines))
        Fail("a number longer than the program reads", input, output);

    fmpz_mat_t a;
    fmpz_mat_init(a, n, n);
    for (int k = 0; k < n * n; ++k)
        fmpz_set_str(fmpz_mat_entry(a, k / n, k % n), integers[static_cast<std::size_t>(k)].c_str(), 10);
    fmpz_t det, expectedDet;
    fmpz_init(det);
    fmpz_init(expectedDet);
    fmpz_mat_det_bareiss(expectedDet, a);
    if (fmpz_set_str(det, Value(lines, 0, helper_protocol::Determinant, input, output), 10) != 0
        || !fmpz_equal(det, expectedDet))
        Fail("the determinant", input, output);

    const std::size_t elements = static_cast<std::size_t>(n * n);
    const std::size_t expectedLines = fmpz_is_zero(det) ? 2 : 2 + 3 * elements;
    if (lines.size() != expectedLines || lines.back() != helper_protocol::End)
        Fail("no inverse exactly when the determinant is 0, and \"end\" last", input, output);

    if (!fmpz_is_zero(det)) {
        fmpq_mat_t inverse, aq, product;
        fmpq_mat_init(inverse, n, n);
        fmpq_mat_init(aq, n, n);
        fmpq_mat_init(product, n, n);
        fmpz_t adjugate, expected;
        fmpz_init(adjugate);
        fmpz_init(expected);
        for (std::size_t k = 0; k < elements; ++k) {
            fmpq *x = fmpq_mat_entry(inverse, k / n, k % n);
            const char *text = Value(lines, 1 + k, helper_protocol::Inverse, input, output);
            if (fmpq_set_str(x, text, 10) != 0 || !fmpq_is_canonical(x))
                Fail("an inverse's element not in lowest terms", input, output);
            char *again = fmpq_get_str(nullptr, 10, x);
            const bool same = std::strcmp(again, text) == 0;
            flint_free(again);
            if (!same)
                Fail("an inverse's element not as fmpq_get_str writes it", input, output);

            if (Value(lines, 1 + elements + k, helper_protocol::Rounded, input, output) != ExpectedRounded(x))
                Fail("an element not rounded as the report rounds it", input, output);

            if (fmpz_set_str(adjugate, Value(lines, 1 + 2 * elements + k, helper_protocol::Adjugate, input, output), 10)
                != 0)
                Fail("an adjugate's element not an integer", input, output);
            fmpz_mul(expected, det, fmpq_numref(x));
            if (!fmpz_divisible(expected, fmpq_denref(x)))
                Fail("the determinant times the inverse not an integer", input, output);
            fmpz_divexact(expected, expected, fmpq_denref(x));
            if (!fmpz_equal(adjugate, expected))
                Fail("the adjugate not the determinant times the inverse", input, output);
        }
        fmpq_mat_set_fmpz_mat(aq, a);
        fmpq_mat_mul(product, aq, inverse);
        if (!fmpq_mat_is_one(product))
            Fail("A times the inverse is not the identity", input, output);
        fmpz_clear(expected);
        fmpz_clear(adjugate);
        fmpq_mat_clear(product);
        fmpq_mat_clear(aq);
        fmpq_mat_clear(inverse);
    }
    fmpz_clear(expectedDet);
    fmpz_clear(det);
    fmpz_mat_clear(a);
}

// The steps answer for the order-n matrix of `integers`: the textbook pivot
// in each column, the steps' elements as fmpq_get_str writes them within
// the program's caps, after column k columns 1 to k of the left half the
// unit vectors, the right half R with R A equal to the left half L, and the
// determinant last, or "pivot 0" where the column has none and the
// determinant is 0.
void CheckSteps(int n, const std::vector<std::string> &integers, const std::string &input, const Answer &answer)
{
    const std::string &output = answer.text;
    if (answer.status != 0)
        Fail("the helper refused a well-formed steps input", input, output);
    const std::vector<std::string> lines = Lines(input, output);
    if (!WithinCaps(n, lines))
        Fail("a steps number longer than the program reads", input, output);

    fmpz_mat_t a;
    fmpq_mat_t aq, m, left, right, product;
    fmpz_t det, expectedDet;
    fmpz_mat_init(a, n, n);
    fmpq_mat_init(aq, n, n);
    fmpq_mat_init(m, n, 2 * n);
    fmpq_mat_init(left, n, n);
    fmpq_mat_init(right, n, n);
    fmpq_mat_init(product, n, n);
    fmpz_init(det);
    fmpz_init(expectedDet);
    for (int k = 0; k < n * n; ++k)
        fmpz_set_str(fmpz_mat_entry(a, k / n, k % n), integers[static_cast<std::size_t>(k)].c_str(), 10);
    fmpq_mat_set_fmpz_mat(aq, a);
    fmpz_mat_det_bareiss(expectedDet, a);
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            fmpq_set(fmpq_mat_entry(m, i, j), fmpq_mat_entry(aq, i, j));
        fmpq_one(fmpq_mat_entry(m, i, n + i));
    }

    std::size_t at = 0;
    bool singular = false;
    for (int k = 0; k < n && !singular; ++k) {
        // The first element not 0 of column k, on the diagonal or below.
        int r = k;
        while (r < n && fmpq_is_zero(fmpq_mat_entry(m, r, k)))
            ++r;
        const std::string expected = std::to_string(r == n ? 0 : r + 1);
        if (Value(lines, at++, helper_protocol::Pivot, input, output) != expected)
            Fail("a pivot not the textbook one", input, output);
        if (r == n) {
            singular = true;
            break;
        }
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < 2 * n; ++j) {
                const char *text = Value(lines, at++, helper_protocol::Step, input, output);
                fmpq *x = fmpq_mat_entry(m, i, j);
                if (fmpq_set_str(x, text, 10) != 0 || !fmpq_is_canonical(x))
                    Fail("a step's element not in lowest terms", input, output);
                char *again = fmpq_get_str(nullptr, 10, x);
                const bool same = std::strcmp(again, text) == 0;
                flint_free(again);
                if (!same)
                    Fail("a step's element not as fmpq_get_str writes it", input, output);
                if (j < n)
                    fmpq_set(fmpq_mat_entry(left, i, j), x);
                else
                    fmpq_set(fmpq_mat_entry(right, i, j - n), x);
            }
        }
        for (int j = 0; j <= k; ++j) {
            for (int i = 0; i < n; ++i) {
                const fmpq *x = fmpq_mat_entry(m, i, j);
                if (i == j ? !fmpq_is_one(x) : !fmpq_is_zero(x))
                    Fail("a column done not its unit vector", input, output);
            }
        }
        fmpq_mat_mul(product, right, aq);
        if (!fmpq_mat_equal(product, left))
            Fail("the right half times A not the left half", input, output);
    }
    if (singular) {
        if (!fmpz_is_zero(expectedDet))
            Fail("no pivot in a matrix whose determinant is not 0", input, output);
    } else if (fmpz_set_str(det, Value(lines, at++, helper_protocol::Determinant, input, output), 10) != 0
               || !fmpz_equal(det, expectedDet)) {
        Fail("the steps' determinant", input, output);
    }
    if (lines.size() != at + 1 || lines.back() != helper_protocol::End)
        Fail("\"end\" not right after the last column or the determinant", input, output);

    fmpz_clear(expectedDet);
    fmpz_clear(det);
    fmpq_mat_clear(product);
    fmpq_mat_clear(right);
    fmpq_mat_clear(left);
    fmpq_mat_clear(m);
    fmpq_mat_clear(aq);
    fmpz_mat_clear(a);
}

// The batch's answer for `matrices`: each one's steps answer alone,
// checked, one after another.
void CheckBatch(const std::vector<InputMatrix> &matrices, const std::string &input, const Answer &answer)
{
    if (answer.status != 0)
        Fail("the helper refused a well-formed batch input", input, answer.text);
    std::string singles;
    for (const InputMatrix &matrix : matrices) {
        std::string single = std::string(helper_protocol::StepsMode) + '\n' + std::to_string(matrix.n) + '\n';
        for (const std::string &integer : matrix.integers)
            single += integer + ' ';
        const Answer alone = Run(single);
        CheckSteps(matrix.n, matrix.integers, single, alone);
        singles += alone.text;
    }
    if (answer.text != singles)
        Fail("the batch's answer not the steps answers one after another", input, answer.text);
}

// How a reader of the helper's answer ends on `answer`, fed to it in pieces
// cut at `cuts` (sorted offsets).
enum class ReadOutcome { Whole, Partial, Malformed };

ReadOutcome ReadPieces(AnswerText &text, const std::string &answer, const std::vector<std::size_t> &cuts)
{
    std::size_t from = 0;
    for (std::size_t k = 0; k <= cuts.size(); ++k) {
        const std::size_t to = k < cuts.size() ? cuts[k] : answer.size();
        if (!text.Take(QByteArrayView(answer.data() + from, static_cast<qsizetype>(to - from))))
            return ReadOutcome::Malformed;
        from = to;
    }
    return text.complete() ? ReadOutcome::Whole : ReadOutcome::Partial;
}

// The steps text for `request`.
ReadOutcome ReadSteps(const ViewRequest &request, const std::string &answer, const std::vector<std::size_t> &cuts)
{
    StepsText text(request);
    return ReadPieces(text, answer, cuts);
}

// The batch's text for `request` twice.
ReadOutcome ReadBatch(const ViewRequest &request, const std::string &answer, const std::vector<std::size_t> &cuts)
{
    StepsBatchText text({request, request});
    return ReadPieces(text, answer, cuts);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;

    if ((data[0] & 0xc0) == 0xc0) {
        // The reader on arbitrary text, for an order-1 to order-3 matrix of
        // small integers: the same end whole, byte by byte, or cut once.
        const int n = size > 1 ? 1 + data[1] % 3 : 1;
        ViewRequest request;
        request.order = n;
        for (int k = 0; k < n * n; ++k) {
            const std::size_t at = 2 + static_cast<std::size_t>(k);
            request.entered.push_back(at < size ? static_cast<std::int8_t>(data[at]) % 3 : 0);
        }
        const std::size_t begin = std::min(size, 2 + static_cast<std::size_t>(n * n));
        const std::string answer(reinterpret_cast<const char *>(data + begin), size - begin);
        std::vector<std::size_t> bytewise;
        for (std::size_t k = 1; k < answer.size(); ++k)
            bytewise.push_back(k);
        const std::size_t cut = static_cast<std::size_t>(data[0] & 0x3f) % (answer.size() + 1);
        const ReadOutcome whole = ReadSteps(request, answer, {});
        if (ReadSteps(request, answer, bytewise) != whole || ReadSteps(request, answer, {cut}) != whole)
            Fail("the reader ends otherwise in other pieces", "", answer);
        const ReadOutcome batch = ReadBatch(request, answer, {});
        if (ReadBatch(request, answer, bytewise) != batch || ReadBatch(request, answer, {cut}) != batch)
            Fail("the batch's reader ends otherwise in other pieces", "", answer);
        // A whole answer twice is the batch's whole answer, cut anywhere.
        if (whole == ReadOutcome::Whole
            && ReadBatch(request, answer + answer, {answer.size() + cut}) != ReadOutcome::Whole)
            Fail("the batch's reader refused an answer twice", "", answer);
        return 0;
    }

    std::string input;
    ViewRequest request; // the generated steps matrix, for the reader
    if (data[0] & 0x80) {
        // The input text as it comes: refused exactly when it is not the grammar.
        input.assign(reinterpret_cast<const char *>(data + 1), size - 1);
    } else if (data[0] & 0x40) {
        // The steps mode: order 1 to 10; elements of 8 bits, so that zeros,
        // swaps and singular columns are common, shifted left by a common 0
        // to 1007 bits (from the second byte).
        const int n = 1 + (data[0] & 0x3f) % helper_protocol::MaxStepsOrder;
        const int shift = size > 1 ? (data[1] * 4) % 1008 : 0;
        input = std::string(helper_protocol::StepsMode) + '\n' + std::to_string(n) + '\n';
        request.order = n;
        fmpz_t element;
        fmpz_init(element);
        for (int k = 0; k < n * n; ++k) {
            const std::size_t at = 2 + static_cast<std::size_t>(k);
            const auto value = static_cast<std::int8_t>(at < size ? data[at] : 0);
            request.entered.push_back(std::ldexp(value, shift));
            fmpz_set_si(element, value);
            fmpz_mul_2exp(element, element, static_cast<ulong>(shift));
            char *digits = fmpz_get_str(nullptr, 10, element);
            input += digits;
            input += k % n == n - 1 ? '\n' : ' ';
            flint_free(digits);
        }
        fmpz_clear(element);
    } else {
        // Order 1 to 6; elements of 16 bits, shifted left by a common 0 to
        // 1007 bits (from the second byte), so that the content's path and
        // subnormal inverses are reached while every element stays a double.
        const int n = 1 + data[0] % 6;
        const int shift = size > 1 ? (data[1] * 4) % 1008 : 0;
        input = std::to_string(n) + '\n';
        fmpz_t element;
        fmpz_init(element);
        for (int k = 0; k < n * n; ++k) {
            const std::size_t at = 2 + 2 * static_cast<std::size_t>(k);
            const auto value = static_cast<std::int16_t>(at + 1 < size ? data[at] | data[at + 1] << 8 : 0);
            fmpz_set_si(element, value);
            fmpz_mul_2exp(element, element, static_cast<ulong>(shift));
            char *digits = fmpz_get_str(nullptr, 10, element);
            input += digits;
            input += k % n == n - 1 ? '\n' : ' ';
            flint_free(digits);
        }
        fmpz_clear(element);
    }

    InputMode mode = InputMode::Inverse;
    std::vector<InputMatrix> matrices;
    const bool wellFormed = ReadInput(input, mode, matrices);
    const Answer answer = Run(input);
    if (!wellFormed) {
        if (answer.status != helper_protocol::BadInputStatus
            || answer.text.compare(0, helper_protocol::Error.size() + 1, std::string(helper_protocol::Error) + ' ') != 0
            || answer.text.find('\n') != answer.text.size() - 1)
            Fail("a malformed input not refused with one \"error\" line", input, answer.text);
    } else if (mode == InputMode::StepsBatch) {
        CheckBatch(matrices, input, answer);
    } else if (mode == InputMode::Steps) {
        CheckSteps(matrices[0].n, matrices[0].integers, input, answer);
        // The program's reader takes the helper's steps whole, in pieces.
        if (request.order > 0
            && ReadSteps(request, answer.text, {answer.text.size() / 3, answer.text.size() / 2}) != ReadOutcome::Whole)
            Fail("the program's reader refused the helper's steps", input, answer.text);
    } else {
        CheckAnswer(matrices[0].n, matrices[0].integers, input, answer);
    }
    flint_cleanup();
    return 0;
}

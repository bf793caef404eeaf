// The parser of a typed row operation, on any line of any bytes, at order 3:
// an accepted line's canonical line (the record's) reads back as the same
// operation; the operation done on a matrix and taken back leaves it as it
// was; a refusal has a sentence.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <variant>
#include <vector>

#include "row_operations/operation_parser.h"
#include "row_operations/row_operations.h"
#include "view_texts/row_operations_text.h"

namespace {

constexpr int Order = 3;

std::vector<std::string> Elements(const RowOperations &state)
{
    std::vector<std::string> elements;
    for (int i = 1; i <= Order; ++i) {
        for (int j = 1; j <= 2 * Order; ++j)
            elements.push_back(state.at(i, j).ToString());
    }
    return elements;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char *>(data), size);
    const std::variant<RowOperation, Refusal> parsed = ParseRowOperation(line, Order);
    if (const Refusal *refusal = std::get_if<Refusal>(&parsed)) {
        if (RefusalSentence(*refusal).empty())
            std::abort();
        return 0;
    }
    const RowOperation &operation = std::get<RowOperation>(parsed);
    const QByteArray canonical = RowOperationsText::OperationLine(operation).toUtf8();
    const std::variant<RowOperation, Refusal> again = ParseRowOperation(
        std::string_view(canonical.data(), static_cast<std::size_t>(canonical.size())), Order);
    if (!std::holds_alternative<RowOperation>(again) || std::get<RowOperation>(again) != operation)
        std::abort();

    RowOperations state(Order, {2, -1, 0, 4, 3, 7, 0, 0, -5});
    const std::vector<std::string> before = Elements(state);
    if (!state.Apply(operation) && (!state.Undo() || Elements(state) != before))
        std::abort();
    return 0;
}

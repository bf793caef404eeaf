/*
 * Writes the helper's standard input: the order on its own line, then each row of the entered
 * matrix as exact integers separated by spaces; ModeLine writes a mode word's line.
 */
#include "view_texts/helper_input.h"

#include "view_texts/answer_numbers.h"

QByteArray HelperInput(const ViewRequest &request)
{
    const int n = request.order;
    QByteArray input;
    // Up to 309 digits, a sign and a space per element.
    input.reserve(4 + n * n * 24);
    input += QByteArray::number(n);
    input += '\n';
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j > 0)
                input += ' ';
            AppendExactInteger(input, request.entered[static_cast<std::size_t>(i * n + j)]);
        }
        input += '\n';
    }
    return input;
}

QByteArray ModeLine(std::string_view mode)
{
    return QByteArray(mode.data(), static_cast<qsizetype>(mode.size())) + '\n';
}

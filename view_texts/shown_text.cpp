#include "view_texts/shown_text.h"

#include <vector>

#include "view_texts/matrix_layout.h"

namespace shown_text {

namespace {

// A matrix of the text read back, and what aligning it takes.
struct Aligned {
    ElementMatrix elements;
    std::vector<qsizetype> widths;
    qsizetype length = 0; // of the aligned rows, line feeds included
};

// Each of `matrices` read back with what aligning it takes; `length` is the
// length of `plain` with all of them aligned. The aligned rows' lengths
// follow from the widths alone: the short form of a long text pads no row
// that it does not show.
std::vector<Aligned> Align(QStringView plain, std::span<const Rows> matrices, qsizetype &length)
{
    std::vector<Aligned> aligned;
    aligned.reserve(matrices.size());
    length = plain.size();
    for (const Rows &rows : matrices) {
        Aligned matrix;
        matrix.elements = ReadPlainRows(plain.sliced(rows.begin, rows.end - rows.begin));
        matrix.widths = ColumnWidths(matrix.elements);
        matrix.length = AlignedRowsLength(matrix.widths, matrix.elements.rows(), matrix.elements.left);
        length += matrix.length - (rows.end - rows.begin);
        aligned.push_back(std::move(matrix));
    }
    return aligned;
}

} // namespace

QString CountLine(qsizetype characters)
{
    return QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
}

QString Shown(QStringView plain, std::span<const Rows> matrices)
{
    qsizetype length = 0;
    const std::vector<Aligned> aligned = Align(plain, matrices, length);
    const bool shortForm = length > LongText;

    QString shown;
    if (!shortForm)
        shown.reserve(length);
    qsizetype from = 0;
    for (std::size_t k = 0; k < matrices.size(); ++k) {
        shown += plain.sliced(from, matrices[k].begin - from);
        if (shortForm && aligned[k].length > LongRows)
            shown += CountLine(aligned[k].length);
        else
            AppendAlignedRows(shown, aligned[k].elements, aligned[k].widths);
        from = matrices[k].end;
    }
    shown += plain.sliced(from);
    return shown;
}

qsizetype ShownLength(QStringView plain, std::span<const Rows> matrices)
{
    qsizetype length = 0;
    const std::vector<Aligned> aligned = Align(plain, matrices, length);
    if (length <= LongText)
        return length;
    qsizetype shortLength = length;
    for (const Aligned &matrix : aligned) {
        if (matrix.length > LongRows)
            shortLength += CountLine(matrix.length).size() - matrix.length;
    }
    return shortLength;
}

} // namespace shown_text

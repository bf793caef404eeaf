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

} // namespace

QString CountLine(qsizetype characters)
{
    return QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
}

QString Shown(QStringView plain, std::span<const Rows> matrices)
{
    // The aligned rows' lengths follow from the widths alone: the short form
    // of a long text pads no row that it does not show.
    std::vector<Aligned> aligned;
    aligned.reserve(matrices.size());
    qsizetype length = plain.size();
    for (const Rows &rows : matrices) {
        Aligned matrix;
        matrix.elements = ReadPlainRows(plain.sliced(rows.begin, rows.end - rows.begin));
        matrix.widths = ColumnWidths(matrix.elements);
        matrix.length = AlignedRowsLength(matrix.widths, matrix.elements.rows(), matrix.elements.left);
        length += matrix.length - (rows.end - rows.begin);
        aligned.push_back(std::move(matrix));
    }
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

} // namespace shown_text

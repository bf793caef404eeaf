/*
 * Writes a matrix of element texts as plain rows joined by ", " and " | ", as the same rows
 * right-aligned in columns, or as LaTeX arrays inside \[ \] displays, and reads the plain rows
 * back. ReadPlainRows parses exactly what AppendPlainRows writes. A caller that keeps only plain
 * text can therefore rebuild an ElementMatrix that views it and pass it to the LaTeX writers, for
 * as long as that text lives. AlignedRowsLength predicts what AppendAlignedRows writes, so the
 * text grows only once, and LatexNumberLength lets AppendLatexMatrix measure a row before writing
 * it.
 */
#include "view_texts/matrix_layout.h"

#include <algorithm>

namespace {

const QLatin1StringView Comma(", ");
const QLatin1StringView Bar(" | ");
const QLatin1StringView Ampersand(" & ");
const QLatin1StringView RowEnd(" \\\\");
const QLatin1StringView DisplayEnd("\\]\n");

// What \frac{p}{q} adds to "p/q": "\frac{" and "}{" and "}" for the slash.
constexpr qsizetype FractionExtra = 8;

// Matches what AppendLatexNumber writes: "-3/4" (4 characters) becomes "-\frac{3}{4}", 4 + 8 = 12
// characters, and an integer keeps its length.
qsizetype LatexNumberLength(QStringView number)
{
    return number.size() + (number.contains(u'/') ? FractionExtra : 0);
}

} // namespace

// For example, "1, 2 | 3, 4" and LF gives the elements "1", "2", "3", "4", with columns 4 and left
// 2. An empty `rows` gives no elements and columns 0, so rows() is 0.
ElementMatrix ReadPlainRows(QStringView rows)
{
    ElementMatrix matrix;
    qsizetype lineBegin = 0;
    while (lineBegin < rows.size()) {
        // Every row, the last one included, must end in LF (asserted).
        qsizetype lineEnd = rows.indexOf(u'\n', lineBegin);
        Q_ASSERT(lineEnd >= 0);
        const QStringView line = rows.sliced(lineBegin, lineEnd - lineBegin);
        const bool first = matrix.elements.empty();
        const std::size_t rowBegin = matrix.elements.size();
        // Elements hold no space: each separator, ", " or " | ", has one.
        qsizetype from = 0;
        for (;;) {
            const qsizetype space = line.indexOf(u' ', from);
            if (space < 0) {
                matrix.elements.push_back(line.sliced(from));
                break;
            }
            // A space followed by '|' is the bar's first space: the element ends at it and the
            // next one begins after " | ". Only the first row's bar sets `left`.
            if (space + 1 < line.size() && line[space + 1] == u'|') {
                matrix.elements.push_back(line.sliced(from, space - from));
                if (first)
                    matrix.left = static_cast<int>(matrix.elements.size());
                from = space + Bar.size();
            } else {
                // Any other space follows a comma, so the element ends one character before the
                // space.
                Q_ASSERT(space > from && line[space - 1] == u',');
                matrix.elements.push_back(line.sliced(from, space - 1 - from));
                from = space + 1;
            }
        }
        if (first)
            matrix.columns = static_cast<int>(matrix.elements.size());
        Q_ASSERT(matrix.elements.size() - rowBegin == static_cast<std::size_t>(matrix.columns));
        Q_UNUSED(rowBegin);
        lineBegin = lineEnd + 1;
    }
    return matrix;
}

void AppendPlainRows(QString &text, const ElementMatrix &matrix)
{
    for (int i = 0; i < matrix.rows(); ++i) {
        for (int j = 0; j < matrix.columns; ++j) {
            if (j > 0)
                text += j == matrix.left ? Bar : Comma;
            text += matrix.at(i, j);
        }
        text += QLatin1Char('\n');
    }
}

std::vector<qsizetype> ColumnWidths(const ElementMatrix &matrix)
{
    std::vector<qsizetype> widths(static_cast<std::size_t>(matrix.columns), 0);
    for (int i = 0; i < matrix.rows(); ++i) {
        for (int j = 0; j < matrix.columns; ++j) {
            qsizetype &width = widths[static_cast<std::size_t>(j)];
            width = std::max(width, matrix.at(i, j).size());
        }
    }
    return widths;
}

// A row takes its widths, two characters for each separator, one more when there is a bar, and the
// LF. For example, widths {1, 2, 1, 1} with left 2 give 5 + 3·2 + 1 + 1 = 13 a row. No widths give
// 0, whatever `rows` is.
qsizetype AlignedRowsLength(std::span<const qsizetype> widths, int rows, int left)
{
    if (widths.empty())
        return 0;
    qsizetype row = 0;
    for (const qsizetype width : widths)
        row += width;
    const auto separators = static_cast<qsizetype>(widths.size()) - 1;
    row += Comma.size() * separators + (left > 0 ? Bar.size() - Comma.size() : 0) + 1;
    return row * rows;
}

void AppendAlignedRows(QString &text, const ElementMatrix &matrix, std::span<const qsizetype> widths)
{
    Q_ASSERT(widths.size() == static_cast<std::size_t>(matrix.columns));
    text.reserve(text.size() + AlignedRowsLength(widths, matrix.rows(), matrix.left));
    for (int i = 0; i < matrix.rows(); ++i) {
        for (int j = 0; j < matrix.columns; ++j) {
            if (j > 0)
                text += j == matrix.left ? Bar : Comma;
            const QStringView element = matrix.at(i, j);
            const qsizetype width = widths[static_cast<std::size_t>(j)];
            Q_ASSERT(width >= element.size());
            // The padding goes on the left, so the elements are right-aligned: at width 3, "-1"
            // gets one space before it.
            text.resize(text.size() + width - element.size(), u' ');
            text += element;
        }
        text += QLatin1Char('\n');
    }
}

void AppendLatexNumber(QString &text, QStringView number)
{
    const qsizetype slash = number.indexOf(u'/');
    if (slash < 0) {
        text += number;
        return;
    }
    const qsizetype sign = number.startsWith(u'-') ? 1 : 0;
    if (sign)
        text += QLatin1Char('-');
    text += QLatin1StringView("\\frac{");
    text += number.sliced(sign, slash - sign);
    text += QLatin1StringView("}{");
    text += number.sliced(slash + 1);
    text += QLatin1Char('}');
}

void AppendLatexParenthesized(QString &text, QStringView number)
{
    text += QLatin1StringView("\\left(");
    AppendLatexNumber(text, number);
    text += QLatin1StringView("\\right)");
}

void AppendLatexMatrix(QString &text, const ElementMatrix &matrix)
{
    // The column spec holds one "r" for each column and a "|" before column `left`: 4 columns with
    // left 2 give "rr|rr". A left of 0 puts no bar, because the bar needs j > 0.
    text += QLatin1StringView("\\left(\\begin{array}{");
    for (int j = 0; j < matrix.columns; ++j) {
        if (j > 0 && j == matrix.left)
            text += QLatin1Char('|');
        text += QLatin1Char('r');
    }
    text += QLatin1StringView("}\n");
    const int rows = matrix.rows();
    for (int i = 0; i < rows; ++i) {
        const bool last = i == rows - 1;
        // The row's length as one line, without its LF. For "1", "1/2", "3" in a row that is not
        // the last, that is 2·3 for the joins, 3 for " \\", and 1 + 11 + 1 for the elements: 22.
        qsizetype line = (matrix.columns - 1) * Ampersand.size() + (last ? 0 : RowEnd.size());
        for (int j = 0; j < matrix.columns; ++j)
            line += LatexNumberLength(matrix.at(i, j));
        // One element a line ends each line but the last in " &".
        const QLatin1StringView separator = line > LatexLongRow ? QLatin1StringView(" &\n") : Ampersand;
        for (int j = 0; j < matrix.columns; ++j) {
            if (j > 0)
                text += separator;
            AppendLatexNumber(text, matrix.at(i, j));
        }
        if (!last)
            text += RowEnd;
        text += QLatin1Char('\n');
    }
    text += QLatin1StringView("\\end{array}\\right)");
}

void AppendLatexDisplay(QString &text, QStringView before, const ElementMatrix &matrix, QStringView after)
{
    text += QLatin1StringView("\\[\n");
    const bool fractions = std::any_of(matrix.elements.begin(), matrix.elements.end(),
                                       [](QStringView element) { return element.contains(u'/'); });
    if (fractions)
        text += QLatin1StringView("\\renewcommand{\\arraystretch}{1.5}\n");
    text += before;
    AppendLatexMatrix(text, matrix);
    text += after;
    text += QLatin1Char('\n');
    text += DisplayEnd;
}

void AppendLatexInverseDisplays(QString &text, QStringView name, QStringView det, const ElementMatrix &inverse,
                                const ElementMatrix &adjugate)
{
    // `before` keeps "name = " so that the adjugate's display opens with the same name and then
    // the factor. For det "-6", the factor text "-1/6" becomes -\frac{1}{6}, and `before` becomes
    // "A^{-1} = -\frac{1}{6} ".
    QString before = name.toString() + QLatin1StringView(" = ");
    AppendLatexDisplay(text, before, inverse, {});
    if (det == QLatin1StringView("1") || det == QLatin1StringView("-1"))
        return;
    const bool negative = det.startsWith(u'-');
    QString factor = negative ? QStringLiteral("-1/") : QStringLiteral("1/");
    factor += det.sliced(negative ? 1 : 0);
    AppendLatexNumber(before, factor);
    before += QLatin1Char(' ');
    AppendLatexDisplay(text, before, adjugate, {});
}

void AppendLatexTextLine(QString &text, QStringView line)
{
    // LaTeX's \\ ends a line of text as it ends an array's row.
    Q_ASSERT(text.isEmpty() || text.endsWith(u'\n'));
    // The " \\" goes before the LF that ends the previous line, so "a" and LF becomes "a \\" and
    // LF. Text that ends in a display's "\]" and LF gets nothing, and neither does empty text.
    if (!text.isEmpty() && !text.endsWith(DisplayEnd))
        text.insert(text.size() - 1, RowEnd);
    text += line;
    text += QLatin1Char('\n');
}

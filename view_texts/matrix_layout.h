// The forms in which the views write a matrix of element texts: the plain
// rows that Kopiuj copies, the same rows aligned in columns for the screen,
// and LaTeX, with the displays and the lines of text around them. The
// element texts are answer_numbers.h's: an integer, or "p/q" with the sign on
// p.
#pragma once

#include <QString>
#include <QStringView>

#include <span>
#include <vector>

// A matrix's element texts, viewing texts that outlive it: `columns` to a
// row, row after row, with a bar after the first `left` columns (0: none).
struct ElementMatrix {
    std::vector<QStringView> elements;
    int columns = 0;
    int left = 0;

    int rows() const { return columns > 0 ? static_cast<int>(elements.size()) / columns : 0; }
    QStringView at(int row, int column) const
    {
        return elements[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns)
                        + static_cast<std::size_t>(column)];
    }
};

// Reads plain rows as AppendPlainRows writes them ("a, b | c, d" and LF, one
// row a line) into the elements that they hold, viewing `rows`; the columns
// and the bar are the first row's. Every row must hold as many elements as
// the first (asserted).
ElementMatrix ReadPlainRows(QStringView rows);

// Appends the rows, one a line, each ending in LF: the elements separated by
// ", ", and by " | " at the bar.
void AppendPlainRows(QString &text, const ElementMatrix &matrix);

// The width of each column: the length of its widest element.
std::vector<qsizetype> ColumnWidths(const ElementMatrix &matrix);

// The length of `rows` rows aligned to `widths` (one a column, a bar after
// the first `left`), line feeds included: what AppendAlignedRows writes.
qsizetype AlignedRowsLength(std::span<const qsizetype> widths, int rows, int left);

// Appends the rows as AppendPlainRows does, with each element padded on the
// left with spaces to the width of its column, `widths` (ColumnWidths, or
// wider), so that the separators line up down the rows.
void AppendAlignedRows(QString &text, const ElementMatrix &matrix, std::span<const qsizetype> widths);

// An element text in LaTeX: an integer bare, "p/q" as \frac{p}{q}, "-p/q" as
// -\frac{p}{q}.
void AppendLatexNumber(QString &text, QStringView number);

// The same in parentheses, \left(C\right): a multiplier that the plain text
// writes in parentheses.
void AppendLatexParenthesized(QString &text, QStringView number);

// pdflatex refuses input lines of more than 200,000 characters: a row whose
// line would be longer than this is written one element a line.
constexpr qsizetype LatexLongRow = 100'000;

// Appends the matrix from \left(\begin{array}{rrr} (with the bar,
// {rr|rr}) to \end{array}\right), without a line feed after it: one row a
// line, the elements in LaTeX joined by " & ", each row but the last ending
// in " \\". A row whose line would be longer than LatexLongRow is written one
// element a line instead, each but the last followed by " &", the last by
// " \\" (nothing in the last row).
void AppendLatexMatrix(QString &text, const ElementMatrix &matrix);

// Appends a display of the matrix: "\[" and LF; when one of its elements is
// a fraction, the line "\renewcommand{\arraystretch}{1.5}", which keeps each
// row's denominators off the next row's numerators; then `before`, the
// matrix (AppendLatexMatrix), `after`, LF, "\]" and LF.
void AppendLatexDisplay(QString &text, QStringView before, const ElementMatrix &matrix, QStringView after);

// Appends the displays of an invertible matrix's inverse: `name` (such as
// "A^{-1}") = `inverse`, and, unless the determinant `det` (an integer's
// text) is 1 or -1, `name` = 1/d times `adjugate`, the factor written
// \frac{1}{d}, or -\frac{1}{|d|} for a negative d. When |d| = 1 the adjugate
// is the inverse or its negative, and its display would say nothing more.
void AppendLatexInverseDisplays(QString &text, QStringView name, QStringView det, const ElementMatrix &inverse,
                                const ElementMatrix &adjugate);

// Appends a line of text that stands outside the displays, and its LF. When
// the text ends in such a line already, that line first ends in " \\", so
// that the two stand on lines of their own rather than in one paragraph; a
// line before a display needs none.
void AppendLatexTextLine(QString &text, QStringView line);

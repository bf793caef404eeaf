// The text that a view shows: its plain text with every matrix aligned in
// columns, or, when that is long, its short form. Both views' texts build
// what they show here, so that the form and its thresholds are one.
#pragma once

#include <QString>
#include <QStringView>

#include <span>

namespace shown_text {

// A shown text whose length, aligned, is more than this is shown in its
// short form, ...
inline constexpr qsizetype LongText = 1'000'000;
// ... in which each matrix whose aligned rows take more characters than
// this shows only its count line. The count and this threshold take the
// aligned rows with their line feeds: the part of the shown text that the
// line stands for.
inline constexpr qsizetype LongRows = 100'000;

// Where a matrix's rows lie in a plain text, as AppendPlainRows writes them
// (matrix_layout.h): from `begin` to past the last row's line feed.
struct Rows {
    qsizetype begin = 0;
    qsizetype end = 0;
};

// "(liczba znaków: N; przycisk Kopiuj kopiuje całość)" and LF, N being
// `characters`: what the short form shows of a long matrix.
QString CountLine(qsizetype characters);

// `plain` with the rows of each of `matrices` (in the text's order, apart)
// aligned in their columns, each element padded on the left to
// its column's widest (AppendAlignedRows); when that is longer than
// LongText, each matrix whose aligned rows are longer than LongRows is its
// CountLine instead. The rest of the text stays as it is.
QString Shown(QStringView plain, std::span<const Rows> matrices);

// The length of Shown(plain, matrices), worked out without padding a row.
qsizetype ShownLength(QStringView plain, std::span<const Rows> matrices);

} // namespace shown_text

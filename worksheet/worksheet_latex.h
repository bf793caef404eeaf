// The worksheet as a LaTeX document: its exercises' matrices first, then
// the answer key, with the determinants, the inverses in common fractions
// and, when asked for, the steps of the elimination. Qt Core and GMP.
#pragma once

#include <QString>
#include <QStringView>

#include <vector>

#include "exercise/exercise_matrix.h"

// What a sheet holds.
struct Worksheet {
    QString title;                         // as typed; WorksheetTitleAllowed()
    std::vector<ExerciseMatrix> exercises; // each with its determinant and adjugate
    // Empty, or one steps fragment for each exercise, in order: the steps
    // view's LaTeX (StepsText::latex()) of its matrix.
    std::vector<QString> steps;
};

// Whether a sheet may have `title`: its characters U+0020 to U+017E and
// the dashes and quotation marks that LaTeX's T1 encoding sets (U+2013,
// U+2014, U+2018, U+2019, U+201A, U+201C, U+201D, U+201E), but for DEL and
// the C1 controls (U+007F to U+009F), which are no text, and the five
// letters that T1 and TS1 cannot set: Ħ, ħ, ĸ, Ŧ and ŧ. Every title that it
// allows compiles under pdflatex in WorksheetLatex()'s preamble.
bool WorksheetTitleAllowed(QStringView title);

// `title` as LaTeX text: its special characters written as text
// (\textbackslash{}, \{, \}, \$, \&, \#, \_, \%, \^{}, \~{}); ŉ, Ŀ and ŀ,
// which T1 lacks, of their parts (\textquoteright{}n, L\textperiodcentered{},
// l\textperiodcentered{}); the rest as it is.
QString LatexTitleText(QStringView title);

// The whole document, UTF-8 once encoded, every line ending in LF: the
// preamble and the title, the instruction, each exercise's matrix A_k, a
// new page, and the answer key: each \det A_k and, when it is not 0,
// A_k^{-1} (adj / d in lowest terms, worked out here) and, when |d| > 1,
// 1/d times the adjugate; then each exercise's steps, when `sheet` has them.
QString WorksheetLatex(const Worksheet &sheet);

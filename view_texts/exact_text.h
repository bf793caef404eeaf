// The exact view's text, built once as the helper's answer arrives.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>
#include <QStringView>

#include <array>
#include <vector>

#include "view_texts/answer_reader.h"
#include "view_texts/answer_text.h"
#include "view_texts/shown_text.h"
#include "view_texts/view_request.h"

// Paragraphs separated by one empty line, every line ending in LF:
//   "Macierz stopnia n:" and the entered matrix, one row a line;
//   when an element's magnitude is 2^53 or more, the sentence that such
//   elements are held approximately;
//   "Wyznacznik: d";
//   when d is not 0, "Macierz odwrotna:" and the inverse, then
//   "Macierz odwrotna = 1/d · macierz dołączona:" ("1/(d)" when d < 0) and
//   the adjugate;
//   the verdict line (exact_verdict.h), unless it is empty.
// A row's elements are separated by ", "; numbers as answer_numbers.h
// writes them. The verdict's comparison takes the report's text of each
// element of the inverse, with three decimals and `separator` (as the
// report wrote it), against the exact element rounded as the report rounds,
// which the helper sends, written by the report's own formatter
// (AppendReportDecimal); an element whose nearest double is infinite
// always differs.
//
// The view shows the same text with its matrices aligned in columns, and
// copies it as LaTeX (latex()).
class ExactText final : public AnswerText, private AnswerSink {
public:
    // The text for `request` (its order 1 to MaxOrder and its matrices of
    // order^2 elements, asserted), with `separator` for the comparison.
    ExactText(const ViewRequest &request, QChar separator);

    // The order and the entered matrix, as HelperInput(request) writes them.
    QByteArray HelperInput() const override;

    // Takes the next bytes of the helper's answer, in any pieces. Returns
    // false once the answer is malformed; nothing is added to the text then.
    bool Take(QByteArrayView bytes) override;

    // Whether the answer has come whole, with its "end".
    bool complete() const override { return reader_.state() == AnswerReader::State::Done; }

    // The answer's elements received, and expected in all (0 until the
    // determinant says that there are any): the steps of a progress bar.
    int elementsRead() const { return reader_.elementsRead(); }
    int elementsExpected() const { return reader_.elementsExpected(); }
    int stepsDone() const override { return elementsRead(); }
    int stepsExpected() const override { return elementsExpected(); }

    // The whole text, which Kopiuj copies; meaningful once complete().
    const QString &whole() const override { return text_; }

    // What the view shows: the whole text with every matrix aligned in its
    // columns, or its short form when that is long (shown_text.h); in
    // either, without the verdict's paragraph (its empty line, the line and
    // its line feed), which the view shows apart.
    QString shown() const override;

    // The text as a LaTeX fragment, ending in LF; meaningful once complete().
    // The entered matrix and its determinant in one display
    // ("A = ..., \qquad \det A = d"), then the inverse ("A^{-1} = ...") and,
    // when |d| > 1, the inverse as the adjugate times \frac{1}{d} (or
    // -\frac{1}{|d|}), each in a display of its own; when d = 0, the first
    // display and the line "Macierz jest osobliwa i nie ma odwrotnej.". The
    // displays, matrices and numbers as matrix_layout.h writes them (a
    // display of fractions opens its rows up); neither the 2^53 sentence nor
    // the verdict.
    QString latex() const override;

    // The verdict line without its line feed, which ends whole() after an
    // empty line; empty when the text has none. Meaningful once complete().
    QString verdict() const override;

private:
    // Where a matrix's rows lie in the text; empty for one not there.
    using Rows = shown_text::Rows;

    void Determinant(const ExactNumber &det) override;
    void Inverse(int index, const ExactNumber &element) override;
    void Rounded(int index, const RoundedElement &element) override;
    void Adjugate(int index, const ExactNumber &element) override;
    void End() override;

    void AppendElement(Rows &rows, int index, const ExactNumber &element);
    QStringView RowsText(const Rows &rows) const;

    const int order_;
    const QByteArray input_;
    const ViewRequest::Inversion inversion_;
    const std::vector<double> reported_;
    const QChar separator_;
    AnswerReader reader_;
    QString text_;
    std::array<Rows, 3> rows_; // the entered matrix, the inverse, the adjugate
    QString det_;
    bool singular_ = false;
    int differing_ = 0;
    QString reportedText_, exactText_; // scratch for the comparison
    qsizetype verdictAt_ = -1;         // where the verdict's paragraph begins, once ended
};

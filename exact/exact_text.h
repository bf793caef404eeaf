// The exact view's text, built once as the helper's answer arrives.
#pragma once

#include <QByteArrayView>
#include <QChar>
#include <QString>

#include <array>
#include <vector>

#include "exact/answer_reader.h"
#include "exact/answer_text.h"
#include "exact/exact_request.h"

// Paragraphs separated by one empty line, every line ending in LF:
//   "Macierz stopnia n:" and the entered matrix, one row a line;
//   when an element's magnitude is 2^53 or more, the sentence that such
//   elements are held approximately;
//   "Wyznacznik: d";
//   when d is not 0, "Macierz odwrotna:" and the inverse, then
//   "Macierz odwrotna = 1/d · macierz dołączona:" ("1/(d)" when d < 0) and
//   the adjugate;
//   the verdict line (exact_verdict.h), unless it is empty.
// A row's elements are separated by ", "; numbers as exact_numbers.h
// writes them. The verdict's comparison takes the report's text of each
// element of the inverse, with three decimals and `separator` (as the
// report wrote it), against the exact element rounded as the report rounds,
// which the helper sends, written by the report's own formatter
// (AppendReportDecimal); an element whose nearest double is infinite
// always differs.
class ExactText final : public AnswerText, private AnswerSink {
public:
    // A text longer than this is shown in its short form, ...
    static constexpr qsizetype LongText = 1'000'000;
    // ... in which each matrix whose rows take more characters than this
    // shows, under its heading, only the line
    // "(liczba znaków: N; przycisk Kopiuj kopiuje całość)". N and this
    // threshold count the characters of the rows with their line feeds: the
    // part of the whole text that the line stands for.
    static constexpr qsizetype LongRows = 100'000;

    // The text for `request` (its order 1 to MaxOrder and its matrices of
    // order^2 elements, asserted), with `separator` for the comparison.
    ExactText(const ExactRequest &request, QChar separator);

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

    // What the view shows: the whole text, or its short form when it is
    // longer than LongText characters; in either, without the verdict's
    // paragraph (its empty line, the line and its line feed), which the view
    // shows apart.
    QString shown() const override;

    // The verdict line without its line feed, which ends whole() after an
    // empty line; empty when the text has none. Meaningful once complete().
    QString verdict() const override;

    QString latex() const override;

private:
    // Where a matrix's rows lie in the text; empty for one not there.
    struct Rows {
        qsizetype begin = 0;
        qsizetype end = 0;
    };

    void Determinant(const ExactNumber &det) override;
    void Inverse(int index, const ExactNumber &element) override;
    void Rounded(int index, const RoundedElement &element) override;
    void Adjugate(int index, const ExactNumber &element) override;
    void End() override;

    void AppendElement(Rows &rows, int index, const ExactNumber &element);

    const int order_;
    const QByteArray input_;
    const ExactRequest::Inversion inversion_;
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

// The steps view's text, built once as the helper's steps answer arrives.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

#include "view_texts/answer_text.h"
#include "view_texts/matrix_layout.h"
#include "view_texts/shown_text.h"
#include "view_texts/steps_reader.h"
#include "view_texts/view_request.h"

// Paragraphs separated by one empty line, every line ending in LF:
//   the method's sentence;
//   "Macierz [A | I] stopnia n:" and [A | I], one row a line; when an
//   element's magnitude is 2^53 or more, the exact view's sentence about
//   such elements (large_elements.h);
//   for each column k, "Kolumna k, element główny P w wierszu R:", its row
//   operations one a line and [A | I] after them; or the one line
//   "Kolumna k, element główny 1 w wierszu k: bez zmian." when it needs
//   none; or the singular sentence, which ends the text;
//   when the matrix is invertible, the inverse after its sentence, and
//   "Wyznacznik: F1 · F2 · … = D".
// A row's elements are separated by ", ", with " | " between the halves;
// numbers as answer_numbers.h writes them. For an order above
// MaxStepsOrder the text is one sentence, complete from the start, and no
// helper runs.
class StepsText final : public AnswerText, private StepsSink {
public:
    // A matrix as element texts, rows x columns row after row, with the bar
    // after `left` columns (0 for none).
    struct Matrix {
        int rows = 0;
        int columns = 0;
        int left = 0;
        std::vector<QString> elements;

        const QString &at(int row, int column) const // from 1
        {
            return elements[static_cast<std::size_t>((row - 1) * columns + column - 1)];
        }
    };

    // A row operation; rows count from 1. The multiplier C is a number's
    // text without parentheses ("-1", "1/4", and "1" where the text leaves
    // it out).
    struct Operation {
        enum class Kind {
            Swap,     // w<row> ↔ w<other>
            Scale,    // w<row> ← C · w<row>
            Subtract, // w<row> ← w<row> - C · w<other>
            Add,      // w<row> ← w<row> + C · w<other>
        };
        Kind kind = Kind::Swap;
        int row = 0;
        int other = 0;
        QString multiplier;
    };

    // One column's step: its pivot, before any swap, and its operations
    // (none for "bez zmian"), and [A | I] after them; or no pivot (row 0),
    // where the matrix is singular and the elimination ends.
    struct Column {
        int pivotRow = 0;
        QString pivot;
        std::vector<Operation> operations;
        Matrix matrix; // whole once the column is done
    };

    // The text for `request`'s order and entered matrix (its order 1 to
    // MaxOrder and order^2 elements, asserted); the inversion's outcome is
    // not used.
    explicit StepsText(const ViewRequest &request);

    QByteArray HelperInput() const override { return input_; }
    bool Take(QByteArrayView bytes) override;
    bool complete() const override { return complete_; }
    // The columns done, of n (0 of 0 above MaxStepsOrder).
    int stepsDone() const override { return reader_ ? reader_->columnsDone() : 0; }
    int stepsExpected() const override { return reader_ ? order_ : 0; }
    const QString &whole() const override { return text_; }
    // The whole text with each matrix aligned in its columns, or its short
    // form when that is long (shown_text.h).
    QString shown() const override;
    QString verdict() const override { return QString(); }
    // The LaTeX fragment: [A | I], each column's line of operations, each
    // in \mbox{$…$}, and its matrix, the inverse with the determinant's
    // factors (matrix_layout.h: the displays and the lines between them);
    // the one sentence above MaxStepsOrder.
    QString latex() const override;

    // The order, and whether it is above MaxStepsOrder (the one sentence).
    int order() const { return order_; }
    bool tooLarge() const { return !reader_; }
    // [A | I] as entered.
    const Matrix &start() const { return start_; }
    // The columns begun, in order.
    const std::vector<Column> &columns() const { return columns_; }
    // The inverse (rows 0 while not known, or singular), the number of
    // swaps, and the determinant's text (empty while not known).
    const Matrix &inverse() const { return inverse_; }
    int swaps() const { return swaps_; }
    const QString &determinant() const { return det_; }

    // How the text writes a multiplier or a factor: bare when a positive
    // integer, in parentheses otherwise.
    static QString Multiplier(const QString &number);
    // The same in LaTeX: the number bare, or \left(…\right).
    static void AppendLatexFactor(QString &latex, const QString &number);

    // The sentence that ends the elimination at a column that is 0 on and
    // below the diagonal, without its line feed.
    static QString SingularSentence(int column);
    // The sentence before the inverse, without its line feed.
    static QString InverseSentence();
    // "Wyznacznik: F1 · F2 · … = D" without its line feed: "(-1)^swaps"
    // when swaps > 0, then each of `factors` as Multiplier writes it; with
    // one factor or none, "Wyznacznik: D".
    static QString DeterminantLine(int swaps, const QStringList &factors, const QString &det);
    // The last display: "A^{-1} = " and the inverse, then ", \qquad \det A = "
    // and the factors as DeterminantLine has them, joined by \cdot.
    static void AppendLatexInverseDisplay(QString &latex, const ElementMatrix &inverse, int swaps,
                                          const QStringList &factors, const QString &det);

private:
    void Pivot(int column, int row) override;
    void Step(int column, int index, const ExactNumber &element) override;
    void Determinant(const ExactNumber &det) override;
    void End() override;

    static ElementMatrix ElementView(const Matrix &matrix);

    // The LaTeX fragment's parts after [A | I]: column k's line, and its
    // matrix when it has operations; the last display, the inverse and the
    // determinant's factors.
    void AppendLatexColumn(QString &latex, int k) const;
    void AppendLatexEnd(QString &latex) const;

    void AppendMatrix(const Matrix &matrix);
    void AppendElement(const Matrix &matrix, int index);

    const int order_;
    QByteArray input_;
    std::optional<StepsReader> reader_;
    QString text_;
    bool complete_ = false;
    Matrix start_;
    std::vector<Column> columns_;
    Matrix inverse_;
    int swaps_ = 0;
    QString det_;
    std::vector<shown_text::Rows> rows_; // every matrix in the text, in order
};

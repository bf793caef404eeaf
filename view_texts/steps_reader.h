// The helper's steps answer (helper_protocol.h, the steps mode) read as it
// arrives, every line checked: its tag, its place, its length, its number,
// and that the pivots and the columns are those of the elimination.
#pragma once

#include <QByteArray>
#include <QByteArrayView>

#include <string_view>
#include <vector>

#include "view_texts/answer_numbers.h"
#include "view_texts/line_reader.h"

// What a steps answer holds, handed over in the answer's order. Columns and
// rows count from 1.
class StepsSink {
public:
    // Column `column`'s pivot lies in row `row` (column <= row <= n) before
    // any swap; 0 when the column is 0 on and below the diagonal, and only
    // End() follows.
    virtual void Pivot(int column, int row) = 0;
    // An element of [A | I] after column `column`'s operations: `index`
    // counts row after row from 0, 2n elements a row.
    virtual void Step(int column, int index, const ExactNumber &element) = 0;
    virtual void Determinant(const ExactNumber &det) = 0;
    // The "end" line: the answer is whole.
    virtual void End() = 0;

protected:
    ~StepsSink() = default;
};

// The bytes of the answer go in through LineReader::Take(), inherited, in
// any pieces; the sink receives each line as it is completed. Take()
// returns the state after them: Malformed at the first line out of place,
// or at bytes after "end", and it stays so (the sink receives nothing
// more). A line is Malformed as soon as its first bytes are not a tag and a
// space that may come there ("end" and the line feed for the last), or a
// number of it grows past its cap (helper_protocol::FormOf), before its line
// feed comes. And it is Malformed when a pivot is not the elimination's
// (its row out of column..n, its element 0, or an element above it in the
// column not 0; for "pivot 0", an element on or below the diagonal not 0),
// or when after column k's operations one of columns 1 to k of the left
// half is not its unit vector, or when a column that needs no operation
// (its pivot a 1 in row k, the column's other elements 0) changes an
// element of the matrix, or when the determinant is not (-1)^s times the
// product of the pivots, s the number of swaps, exactly.
class StepsReader final : public LineReader {
public:
    // Reads the steps for the order-n matrix `entered` (n 1 to
    // MaxStepsOrder, n^2 elements row after row) into `sink`.
    StepsReader(int order, const std::vector<double> &entered, StepsSink &sink);

    // The columns whose matrix has come whole.
    int columnsDone() const { return columnsDone_; }

private:
    enum class Section { Pivot, Step, Determinant, End };

    // The tag of the section's lines.
    static std::string_view Tag(Section section);

    // Whether `bytes`, after `begun` in the current line, may still begin a
    // line of the current section.
    bool Fits(QByteArrayView begun, QByteArrayView bytes) const override;
    bool Line(QByteArrayView line) override;
    bool PivotLine(QByteArrayView value);
    bool StepLine(QByteArrayView value);
    bool DeterminantLine(QByteArrayView value);
    // Whether column k needs no operation: its element in row k is 1, its
    // others 0.
    bool NoOperation(int k) const;

    // The last matrix's element in `row` and `column`, from 1.
    const QByteArray &Last(int row, int column) const
    {
        return last_[static_cast<std::size_t>((row - 1) * 2 * order_ + column - 1)];
    }
    bool Zero(int row, int column) const { return Last(row, column) == "0"; }

    StepsSink &sink_;
    const int order_;
    Section section_ = Section::Pivot;
    int column_ = 1; // the column whose lines come
    int index_ = 0;  // within the column's matrix
    int columnsDone_ = 0;
    // [A | I] after the last column done, row after row, each number as the
    // answer wrote it; [A | I] as entered before the first.
    std::vector<QByteArray> last_;
    std::vector<QByteArray> pivots_; // each column's pivot, in order
    int swaps_ = 0;
    bool unchanged_ = false; // the column whose lines come needs no operation
};

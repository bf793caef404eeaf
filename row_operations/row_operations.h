// The student's elimination on [A | I]: the state after the operations done,
// each done exactly over GMP's rationals, taken back one by one, the
// textbook's next operation, the end that the state has reached and the
// determinant's factors. What the record (view_texts/row_operations_text.h)
// and the dialog are built on.
#pragma once

#include <cstddef>
#include <optional>
#include <variant>
#include <vector>

#include "row_operations/rational.h"
#include "row_operations/refusal.h"
#include "row_operations/row_operation.h"

// The largest order that the operations take.
inline constexpr int MaxRowOperationsOrder = 10;

// The textbook's next operation (Gauss-Jordan with the first non-zero pivot
// on or below the diagonal), or why there is none.
struct Hint {
    enum class Kind {
        Identity,       // the left half is I already
        SingularColumn, // column `column` is 0 on and below the diagonal
        Operation,      // `operation` is next
    };
    Kind kind = Kind::Identity;
    int column = 0; // SingularColumn
    RowOperation operation;
};

// Where the state stands, as the record ends.
struct EndState {
    enum class Kind {
        None,           // none of the ends below
        Identity,       // the left half is I: the right half is the inverse
        ZeroRow,        // row `index` is the first all-zero row of the left half
        SingularColumn, // the hint's column `index` is 0 on and below the diagonal
    };
    Kind kind = Kind::None;
    int index = 0;
};

// det A from the operations that took A to I: (-1)^swaps times 1/a for each
// replacement whose target factor a is not 1, in the order done.
struct DeterminantFactors {
    int swaps = 0;
    std::vector<Rational> factors; // each 1/a
    Rational value;                // det A
};

class RowOperations {
public:
    // [A | I] for the order-`order` matrix `entered` (integer-valued finite
    // doubles, row after row); order 1 to MaxRowOperationsOrder and
    // order^2 elements, asserted.
    RowOperations(int order, const std::vector<double> &entered);

    int order() const { return order_; }

    // The element at `row` (1 to n) and `column` (1 to 2n) of [A | I] now.
    const Rational &at(int row, int column) const
    {
        return cells_[static_cast<std::size_t>((row - 1) * 2 * order_ + column - 1)];
    }

    // Does `operation`, in its canonical form (its rows within the order and
    // a replacement's target factor not 0, asserted). Refused, and
    // nothing changed, once MaxOperations are done, or when a number of the
    // result would have more than MaxDigits digits.
    std::optional<Refusal> Apply(const RowOperation &operation);

    // Takes the last operation back, restoring the state before it exactly.
    // False when none is done.
    bool Undo();

    // The operations done, in order.
    const std::vector<RowOperation> &done() const { return done_; }

    // The rows that `operation` changes: its target, and a swap's other row.
    static std::vector<int> ChangedRows(const RowOperation &operation);

    // The textbook's next operation from the state now: with k the first
    // column of the left half that is not e_k, the swap of wk with the first
    // row below whose element in column k is not 0 when (k, k) is 0, else
    // wk ← (1/p) · wk when the pivot p is not 1, else the clearing of the
    // first other row from the top whose element in column k is not 0.
    Hint NextHint() const;

    // The end of the state now: I on the left; else the first zero row of
    // the left half; else the hint's singular column; else None.
    EndState End() const;

    // The determinant's factors from the operations done; meaningful when
    // End() is Identity.
    DeterminantFactors Determinant() const;

private:
    bool LeftIsIdentity() const;
    // The first column k of the left half that is not e_k; 0 for none.
    int FirstNonUnitColumn() const;
    Rational &cell(int row, int column)
    {
        return cells_[static_cast<std::size_t>((row - 1) * 2 * order_ + column - 1)];
    }
    void SwapRows(int i, int j);

    const int order_;
    std::vector<Rational> cells_; // n x 2n, row after row
    std::vector<RowOperation> done_;
    // Each replacement's target row as it was before, for undo; empty for a
    // swap, which undoes itself.
    std::vector<std::vector<Rational>> previousRows_;
};

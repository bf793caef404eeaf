/*
 * Keeps [A | I] as n rows of 2n Rationals and two stacks of equal length: done_ holds each applied
 * operation and previousRows_ the row it overwrote, empty for a swap. Apply builds a replacement's
 * row apart and commits it only when every element fits MaxDigits; Undo pops both stacks together.
 * NextHint, End and Determinant only read the state.
 */
#include "row_operations/row_operations.h"

#include <cassert>
#include <utility>

RowOperations::RowOperations(int order, const std::vector<double> &entered)
    : order_(order)
{
    assert(order >= 1 && order <= MaxRowOperationsOrder);
    assert(entered.size() == static_cast<std::size_t>(order * order));
    cells_.resize(static_cast<std::size_t>(2 * order * order));
    for (int i = 1; i <= order; ++i) {
        for (int j = 1; j <= order; ++j)
            cell(i, j) = Rational::FromIntegerDouble(entered[static_cast<std::size_t>((i - 1) * order + j - 1)]);
        cell(i, order + i) = Rational(1);
    }
}

std::optional<Refusal> RowOperations::Apply(const RowOperation &operation)
{
    // Checked first, so a refused operation touches neither the cells nor the stacks.
    if (done_.size() >= MaxOperations)
        return Refusal{Refusal::Kind::TooManyOperations};
    assert(operation.target >= 1 && operation.target <= order_);
    if (operation.kind == RowOperation::Kind::Swap) {
        assert(operation.other >= 1 && operation.other <= order_ && operation.other != operation.target);
        SwapRows(operation.target, operation.other);
        done_.push_back(operation);
        // An empty entry keeps previousRows_ aligned with done_ for Undo.
        previousRows_.emplace_back();
        return std::nullopt;
    }

    // The new target row apart, so that a refusal leaves the state as it was.
    const int i = operation.target;
    assert(!operation.targetFactor.isZero());
    std::vector<Rational> row(static_cast<std::size_t>(2 * order_));
    Rational product;
    // Each x is a · A(i, j) plus Σ c · A(row, j), read from the still unchanged cells; e.g. w2 ←
    // w2 - 3 · w1 gives A(2, j) - 3 · A(1, j).
    for (int j = 1; j <= 2 * order_; ++j) {
        Rational &x = row[static_cast<std::size_t>(j - 1)];
        mpq_mul(x.get(), operation.targetFactor.get(), at(i, j).get());
        for (const RowOperation::Term &term : operation.terms) {
            assert(term.row >= 1 && term.row <= order_ && term.row != i);
            mpq_mul(product.get(), term.coefficient.get(), at(term.row, j).get());
            mpq_add(x.get(), x.get(), product.get());
        }
        // Returning here, before anything is swapped into the cells, leaves the state as it was.
        if (HasMoreDigits(x, MaxDigits))
            return Refusal{Refusal::Kind::TooManyDigits};
    }
    // Swapping moves the new row in and leaves the old one in `row`, which becomes the undo record
    // without a copy.
    for (int j = 1; j <= 2 * order_; ++j)
        std::swap(cell(i, j), row[static_cast<std::size_t>(j - 1)]);
    done_.push_back(operation);
    previousRows_.push_back(std::move(row));
    return std::nullopt;
}

bool RowOperations::Undo()
{
    if (done_.empty())
        return false;
    const RowOperation &last = done_.back();
    if (last.kind == RowOperation::Kind::Swap) {
        SwapRows(last.target, last.other);
    } else {
        std::vector<Rational> &row = previousRows_.back();
        for (int j = 1; j <= 2 * order_; ++j)
            std::swap(cell(last.target, j), row[static_cast<std::size_t>(j - 1)]);
    }
    done_.pop_back();
    previousRows_.pop_back();
    return true;
}

std::vector<int> RowOperations::ChangedRows(const RowOperation &operation)
{
    if (operation.kind == RowOperation::Kind::Swap)
        return {operation.target, operation.other};
    return {operation.target};
}

void RowOperations::SwapRows(int i, int j)
{
    for (int k = 1; k <= 2 * order_; ++k)
        std::swap(cell(i, k), cell(j, k));
}

int RowOperations::FirstNonUnitColumn() const
{
    // Scans column by column, each column through every row, so the first column with any element
    // off the unit pattern wins.
    for (int k = 1; k <= order_; ++k) {
        for (int i = 1; i <= order_; ++i) {
            const Rational &x = at(i, k);
            if (i == k ? !x.isOne() : !x.isZero())
                return k;
        }
    }
    return 0;
}

bool RowOperations::LeftIsIdentity() const
{
    return FirstNonUnitColumn() == 0;
}

Hint RowOperations::NextHint() const
{
    Hint hint;
    const int k = FirstNonUnitColumn();
    if (k == 0)
        return hint;

    // The pivot's row: the first on or below the diagonal whose element is
    // not 0.
    int r = k;
    // Only rows k to n are searched, so rows above k, which carry the unit columns before k, are
    // never swapped away.
    while (r <= order_ && at(r, k).isZero())
        ++r;
    if (r > order_) {
        hint.kind = Hint::Kind::SingularColumn;
        hint.column = k;
        return hint;
    }
    hint.kind = Hint::Kind::Operation;
    RowOperation &operation = hint.operation;
    if (r != k) {
        operation.kind = RowOperation::Kind::Swap;
        operation.target = k;
        operation.other = r;
        return hint;
    }
    operation.kind = RowOperation::Kind::Replacement;
    if (!at(k, k).isOne()) {
        operation.target = k;
        operation.targetFactor = at(k, k).Reciprocal();
        return hint;
    }
    // Column k is not e_k though its pivot is 1: another row has an element.
    int i = 1;
    // Column k differs from e_k while (k, k) is 1, so some other row is non-zero and the loop
    // stops within the order; e.g. A(3, k) = 2 gives w3 ← w3 - 2 · wk.
    while (i == k || at(i, k).isZero())
        ++i;
    operation.target = i;
    operation.targetFactor = Rational(1);
    operation.terms.push_back({k, at(i, k).Negated()});
    return hint;
}

EndState RowOperations::End() const
{
    if (LeftIsIdentity())
        return {EndState::Kind::Identity, 0};
    for (int i = 1; i <= order_; ++i) {
        bool zero = true;
        for (int j = 1; j <= order_ && zero; ++j)
            zero = at(i, j).isZero();
        if (zero)
            return {EndState::Kind::ZeroRow, i};
    }
    // With no zero row on the left, the hint reports a column with no pivot on or below the
    // diagonal.
    const Hint hint = NextHint();
    if (hint.kind == Hint::Kind::SingularColumn)
        return {EndState::Kind::SingularColumn, hint.column};
    return {};
}

DeterminantFactors RowOperations::Determinant() const
{
    // Each operation multiplied the left half's determinant by -1 or by a,
    // and the left half went from A to I: det A is the product of the
    // inverses.
    DeterminantFactors det;
    det.value = Rational(1);
    for (const RowOperation &operation : done_) {
        if (operation.kind == RowOperation::Kind::Swap) {
            ++det.swaps;
            continue;
        }
        // A target factor of 1 leaves the determinant unchanged, so it adds no factor.
        if (operation.targetFactor.isOne())
            continue;
        det.factors.push_back(operation.targetFactor.Reciprocal());
        mpq_mul(det.value.get(), det.value.get(), det.factors.back().get());
    }
    // E.g. [[0, 4], [1, 0]]: w1 ↔ w2, then w2 ← (1/4) · w2, give one swap and the factor 4, so det
    // A = -4.
    if (det.swaps % 2 == 1)
        det.value = det.value.Negated();
    return det;
}

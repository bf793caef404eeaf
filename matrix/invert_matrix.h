// Gauss-Jordan inversion by exchange steps, in place, with the pivot chosen
// within each row, in 80-bit extended precision.
#pragma once

#include <cstdint>
#include <stdexcept>

#include "matrix/workspace.h"

// Raised when a value to be stored exceeds the range of a double.
class EOverflow : public std::runtime_error {
public:
    EOverflow();
};

// Pivot magnitudes below this (the extended value nearest 1e-7) make the
// matrix count as singular.
inline constexpr long double PivotThreshold = 1e-7L;

// Inverts the leading MatrixOrder x MatrixOrder block of WorkMatrix.
// Returns true with the inverse in place, or false when some row k has no
// free element of magnitude PivotThreshold or more; WorkMatrix then holds the
// state after steps 1..k-1. Throws EOverflow when a value to be stored
// exceeds the range of a double, at the end of the step that stores it,
// leaving WorkMatrix partly transformed. An order of 0 or less returns true
// and changes nothing. The elements must be finite, as the reader makes them.
// For an order of 1 or more, the floating-point overflow flag is clear on
// return and raised on EOverflow.
bool InvertMatrix();

// The same on any matrix: inverts the leading n x n block of `a`, where
// n <= MaxOrder (asserted). When `stepPivots` is given, it must hold n
// entries: entry k-1 receives the pivot column of step k, for the steps that
// were taken.
bool InvertInPlace(TMatrix &a, int n, std::uint8_t *stepPivots = nullptr);

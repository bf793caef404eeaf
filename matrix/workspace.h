// The state that the matrix procedures share for the whole run.
//
// Every procedure of the Compute command reads and writes these variables
// directly; none of them takes the workspace as an argument.
#pragma once

#include <cstddef>
#include <type_traits>

#include "matrix/max_order.h"

// A fixed MaxOrder x MaxOrder block of doubles, stored row after row.
// Rows and columns are numbered from 1; a matrix of order n uses the
// leading n x n block and nothing reads the rest. Copying is one block copy.
struct TMatrix {
    double Cell[MaxOrder][MaxOrder];

    // Element (r, c), 1 <= r, c <= MaxOrder.
    double &operator()(int r, int c) { return Cell[r - 1][c - 1]; }
    double operator()(int r, int c) const { return Cell[r - 1][c - 1]; }
};
static_assert(std::is_trivially_copyable_v<TMatrix>);
static_assert(sizeof(TMatrix) == MaxOrder * MaxOrder * sizeof(double));

// Order of the Compute command under way; 0 between commands.
extern int MatrixOrder;
// The matrix as the user entered it, for the report.
extern TMatrix EnteredMatrix;
// The matrix being inverted; after a successful inversion, its inverse.
extern TMatrix WorkMatrix;
// Whether the Compute command under way may go on to its next step.
extern bool DataValid;
// Number of the next numbered result file name to try; 0 when the run
// starts.
extern int ResultFileNo;

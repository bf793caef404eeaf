// Where the exercise generator's walk starts: a matrix within b with the
// determinant asked for, and its adjugate, which may still break c.
#pragma once

#include "exercise/exercise_matrix.h"
#include "exercise/matrix_and_adjugate.h"

// Sets `state` to a start of determinant `d` within `b`: diag(0, 1, ..., 1)
// for d = 0, diag(d, 1, ..., 1) when |d| <= b, else d spread over the
// diagonal, or a 2 x 2 block of determinant d padded with the identity.
// False when none of those lies within b.
bool StartWalk(MatrixAndAdjugate &state, long long d, long long b);

// What an exercise matrix may tell a student before any work: the
// generator's preferences, which it meets when its bounds leave a choice.
#pragma once

#include "exercise/exercise_matrix.h"

// Whether `matrix` gives something of its answer away: a row or a column
// that is 0; two rows, or two columns, that are proportional (equal,
// opposite, or one a multiple of the other, which makes it singular); or,
// when |`determinant`| > 1, a row or a column whose elements share a
// divisor greater than 1, which then divides the determinant.
bool MatrixGivesAway(const ExerciseMatrix &matrix, int determinant);

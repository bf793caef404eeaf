// The exact check of an exercise matrix: determinants by Bareiss's
// fraction-free elimination over GMP's integers, and the adjugate proved
// against the matrix, so that nothing that the search kept in 64 bits is
// taken on trust.
#pragma once

#include <gmp.h>

#include <vector>

#include "exercise/exercise_matrix.h"

// The moment on `clock` after which the exact work gives up; with no clock,
// never, and the clock is not read.
struct ExactDeadline {
    const ExerciseClock *clock = nullptr;
    ExerciseTime at{};

    bool Passed() const { return clock && (*clock)() > at; }
};

// The rank of `matrix` without row `skipRow` and column `skipColumn` (-1:
// none; both or neither), and its determinant in `det` (0 below full rank).
// -1 once `deadline` has passed, which is looked at before each pivot.
int RankAndDeterminant(const ExerciseMatrix &matrix, int skipRow, int skipColumn, mpz_t det,
                       const ExactDeadline &deadline = {});

// Whether `matrix` has exactly the determinant and the bounds of `bounds`,
// and `adjugate` (row after row) is its adjugate, all proved in exact
// integer arithmetic. False too for `bounds` beyond the ranges.
bool ExactlyMeets(const ExerciseMatrix &matrix, const std::vector<long long> &adjugate, const ExerciseBounds &bounds);

// ExactlyMeets(), false too once `deadline` has passed.
bool ExactlyMeetsBy(const ExerciseMatrix &matrix, const std::vector<long long> &adjugate, const ExerciseBounds &bounds,
                    const ExactDeadline &deadline);

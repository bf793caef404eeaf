// Where the exercise generator's walk starts: a matrix within b with the
// determinant asked for, and its adjugate, which may still break c.
#pragma once

#include <random>

#include "exercise/exercise_matrix.h"
#include "exercise/matrix_and_adjugate.h"

// Whether an n x n matrix with elements within `bound` may have a
// determinant of `value` to the power `power`: |value|^power within
// Hadamard's bound n^(n/2) bound^n. True may still have none; false has
// none.
bool WithinHadamardBound(int n, long long bound, long long value, int power = 1);

// Sets `state` to a start of determinant `d` within `b`: diag(0, 1, ..., 1)
// for d = 0, diag(d, 1, ..., 1) when |d| <= b, else d spread over the
// diagonal, or a 2 x 2 block of determinant d padded with the identity. When
// none of those lies within b, a leading block searched at random, padded
// with the identity (StartFromSearchedBlock()). False when none was found by
// `until` on `clock`, or none can exist at order 1.
bool StartWalk(MatrixAndAdjugate &state, long long d, long long b, std::mt19937_64 &random, const ExerciseClock &clock,
               ExerciseTime until);

// Sets `state` to a leading k x k block B within `b` with det B = `d`,
// padded with the identity, so that the whole matrix's determinant is d and
// its adjugate diag(adj B, d, ..., d). B is found by hill climbs: each from a
// block drawn at random, one element at a time changed to another within b,
// the change kept when |det B - d|, computed exactly, does not grow; the
// climbs take the smallest order that Hadamard's bound allows and the next
// two in turn. False when none was found by `until`.
bool StartFromSearchedBlock(MatrixAndAdjugate &state, long long d, long long b, std::mt19937_64 &random,
                            const ExerciseClock &clock, ExerciseTime until);

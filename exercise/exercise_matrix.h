// A new matrix for an exercise: integer elements within a bound, the
// determinant asked for, and an adjugate (the determinant times the inverse)
// whose elements are within a bound of their own, so that the inverse comes
// out nicely. Plain C++ over GMP, no Qt.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// The range of one setting, both ends included.
struct ExerciseRange {
    int minimum;
    int maximum;

    bool Contains(long long value) const { return value >= minimum && value <= maximum; }
};

// The ranges that the dialog offers and the generator accepts.
inline constexpr ExerciseRange ExerciseOrders{1, 50};
inline constexpr ExerciseRange ExerciseDeterminants{-1000, 1000};
inline constexpr ExerciseRange ExerciseElementBounds{1, 1000};
inline constexpr ExerciseRange ExerciseAdjugateBounds{1, 1'000'000};

struct ExerciseBounds {
    int order = 3;         // n, within ExerciseOrders
    int determinant = 1;   // d, within ExerciseDeterminants
    int elementBound = 9;  // b, within ExerciseElementBounds: every element within [-b, b]
    int adjugateBound = 9; // c, within ExerciseAdjugateBounds: every element of the adjugate within [-c, c]
};

// Whether every setting of `bounds` lies within its range.
bool WithinExerciseRanges(const ExerciseBounds &bounds);

// Whether a matrix that meets `bounds` may exist: they lie within the
// ranges, and d within Hadamard's bound of n and b, d^(n-1), the adjugate's
// determinant, within that of n and c. Where this is false NewExerciseMatrix
// returns nothing at once; where it is true a matrix may still not exist.
bool ExerciseMatrixMayExist(const ExerciseBounds &bounds);

// A square integer matrix, row after row, and what the generator proved of
// it.
struct ExerciseMatrix {
    int order = 0;
    std::vector<int> elements;
    // The determinant and the adjugate (order*order, row after row), as the
    // exact check proved them; 0 and empty for a matrix made otherwise.
    long long determinant = 0;
    std::vector<long long> adjugate;

    int at(int row, int column) const // from 0
    {
        return elements[static_cast<std::size_t>(row * order + column)];
    }
};

// The time as the generator reads it, by default std::chrono::steady_clock.
using ExerciseTime = std::chrono::steady_clock::time_point;
using ExerciseClock = std::function<ExerciseTime()>;

// What a test may put in the generator: the clock that it reads, which may
// advance by the readings rather than with the machine, and a hook that may
// change each matrix, and the adjugate that comes with it, just before its
// exact check. Empty: the steady clock, and no hook.
struct ExerciseHooks {
    ExerciseClock clock;
    std::function<void(ExerciseMatrix &matrix, std::vector<long long> &adjugate)> beforeCheck;
};

// A matrix that meets `bounds`: its determinant exactly d, its elements
// within b and its adjugate's within c, which ExactlyMeets() proves before
// it is returned. The densest that the random search finds within
// `timeLimit` (the most elements that are not 0); once every element is
// non-zero, a random number of further steps among such matrices, so that
// draws differ, and then, when it can, one that gives nothing away
// (MatrixGivesAway()). The whole call, the exact check included, ends within
// `timeLimit`. Nothing only when its time runs out, when no matrix can exist
// (its determinant beyond Hadamard's bound of n and b, or of n and c for the
// adjugate), or when `bounds` lies beyond the ranges above. The same `seed`
// gives the same search, and the same matrix when the search ends before
// its time.
std::optional<ExerciseMatrix> NewExerciseMatrix(const ExerciseBounds &bounds, std::uint64_t seed,
                                                std::chrono::milliseconds timeLimit = std::chrono::milliseconds(300));

// NewExerciseMatrix() with a test's `hooks`.
std::optional<ExerciseMatrix> NewExerciseMatrix(const ExerciseBounds &bounds, std::uint64_t seed,
                                                std::chrono::milliseconds timeLimit, const ExerciseHooks &hooks);

/*
 * Draws worksheet matrices one Next() call at a time. Each call reads the clock, sets the sheet's
 * deadline on the first call, and runs one generator draw bounded by the per-draw limit and the
 * time left. It keeps the result unless an equal matrix is already kept.
 */
#include "worksheet/worksheet_draw.h"

#include <algorithm>
#include <utility>

WorksheetDraw::WorksheetDraw(const ExerciseBounds &bounds, int count, std::function<std::uint64_t()> seeds,
                             std::chrono::milliseconds timeLimit, ExerciseClock clock)
    : bounds_(bounds)
    , count_(count)
    , seeds_(std::move(seeds))
    , timeLimit_(timeLimit)
    , clock_(clock ? std::move(clock) : [] { return std::chrono::steady_clock::now(); })
{
}

bool WorksheetDraw::Next()
{
    if (over_)
        return false;
    const ExerciseTime now = clock_();
    if (!started_) {
        started_ = true;
        // Example: 5 matrices at 300 ms give a deadline 1500 ms after the first call.
        deadline_ = now + count_ * timeLimit_;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - now);
    if (left <= std::chrono::milliseconds::zero()) {
        over_ = true;
        return false;
    }

    // The draw begins at the reading that measured the time left, so that
    // it ends by the sheet's deadline however long the reading took.
    ExerciseHooks hooks;
    hooks.clock = [this, now, first = true]() mutable {
        if (!std::exchange(first, false))
            return clock_();
        return now;
    };
    std::optional<ExerciseMatrix> matrix = NewExerciseMatrix(bounds_, seeds_(), std::min(timeLimit_, left), hooks);
    if (matrix) {
        // Matrices are compared by their element values, so a repeated draw only costs its time.
        const bool kept = std::any_of(matrices_.begin(), matrices_.end(),
                                      [&](const ExerciseMatrix &other) { return other.elements == matrix->elements; });
        if (!kept)
            matrices_.push_back(std::move(*matrix));
    } else if (!ExerciseMatrixMayExist(bounds_)) {
        // Then no draw can ever give one.
        over_ = true;
        return false;
    }
    // This is checked after the draw, so reaching count or passing the deadline ends the sheet at
    // once rather than on the next call.
    over_ = succeeded() || clock_() >= deadline_;
    return !over_;
}

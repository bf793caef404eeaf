// A clock for the exercise generator that advances by Tick at each reading,
// so that a draw, or a sheet's draws, take the same steps on any machine,
// however loaded, and under the sanitizers.
#pragma once

#include <chrono>

#include "exercise/exercise_matrix.h"

// 20 us a reading is about what the walk's 256 steps between two readings
// take at order 50 on the build machine (some 11,000 readings in a real draw
// of 300 ms): a draw on this clock does about as much as a real one, and the
// densities that tst_exercise_matrix checks hold with the room that the
// benchmark shows.
class StepClock {
public:
    static constexpr std::chrono::microseconds Tick{20};

    ExerciseClock Clock()
    {
        return [this] {
            ++readings_;
            now_ += Tick;
            return now_;
        };
    }
    // Clock() as the generator's hooks, with no hook before the check.
    ExerciseHooks Hooks() { return {Clock(), nullptr}; }
    int readings() const { return readings_; }
    // From the first reading, the call's start, to the last.
    std::chrono::microseconds used() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(now_ - ExerciseTime{}) - Tick;
    }

private:
    ExerciseTime now_{};
    int readings_ = 0;
};

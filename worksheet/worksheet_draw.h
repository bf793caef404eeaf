// The worksheet's exercises: N different matrices from the exercise
// generator, drawn one at a time so that whoever waits can show progress
// and stop between draws. Plain C++, no Qt.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <vector>

#include "exercise/exercise_matrix.h"

class WorksheetDraw {
public:
    // Ready to draw `count` (1 or more) different matrices that meet
    // `bounds`, each draw within `timeLimit`, all within `count` times it
    // from the first Next(). Each draw takes its seed from `seeds`; `clock`
    // is the time as the draws read it (empty: the steady clock).
    WorksheetDraw(const ExerciseBounds &bounds, int count, std::function<std::uint64_t()> seeds,
                  std::chrono::milliseconds timeLimit = std::chrono::milliseconds(300), ExerciseClock clock = {});

    // Draws once (NewExerciseMatrix, within its limit and the time left),
    // keeping the matrix when it differs from those kept. Returns whether
    // more draws are to come: false once `count` are kept, or the time is
    // up, or no matrix can be drawn at all (ExerciseMatrixMayExist() false:
    // then in the first call, which reads the clock once).
    bool Next();

    // Whether `count` different matrices were kept.
    bool succeeded() const { return static_cast<int>(matrices_.size()) == count_; }
    int count() const { return count_; }
    // The matrices kept, in the order drawn.
    const std::vector<ExerciseMatrix> &matrices() const { return matrices_; }

private:
    ExerciseBounds bounds_;
    int count_;
    std::function<std::uint64_t()> seeds_;
    std::chrono::milliseconds timeLimit_;
    ExerciseClock clock_;
    bool started_ = false;
    bool over_ = false;
    ExerciseTime deadline_{};
    std::vector<ExerciseMatrix> matrices_;
};

// What the worksheet's tests share: exercises written out by hand, a clock
// for the draws that advances by its readings, and each exercise's steps
// fragment from the real helper.
#pragma once

#include <QList>
#include <QString>

#include <chrono>
#include <utility>
#include <vector>

#include "exercise/exercise_matrix.h"
#include "steps_fixture.h"
#include "view_texts/steps_text.h"

namespace worksheet_fixture {

inline ExerciseMatrix Exercise(int order, std::vector<int> elements, long long determinant,
                               std::vector<long long> adjugate)
{
    return ExerciseMatrix{
        .order = order, .elements = std::move(elements), .determinant = determinant, .adjugate = std::move(adjugate)};
}

// A clock for the draws that advances by Tick at each reading, so that a
// sheet's draws take the same steps on any machine, however loaded (as in
// tst_exercise_matrix).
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
    int readings() const { return readings_; }
    // From the first reading to the last.
    std::chrono::microseconds used() const
    {
        return std::chrono::duration_cast<std::chrono::microseconds>(now_ - ExerciseTime{}) - Tick;
    }

private:
    ExerciseTime now_{};
    int readings_ = 0;
};

// The steps view's LaTeX of each exercise, one helper run apiece; an empty
// list when a run fails.
inline std::vector<QString> StepsFragments(const std::vector<ExerciseMatrix> &exercises)
{
    std::vector<QString> fragments;
    for (const ExerciseMatrix &exercise : exercises) {
        StepsText text(steps_fixture::Request(QList<double>(exercise.elements.begin(), exercise.elements.end())));
        if (!steps_fixture::RunSteps(text))
            return {};
        fragments.push_back(text.latex());
    }
    return fragments;
}

} // namespace worksheet_fixture

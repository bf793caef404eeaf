// What the worksheet's tests share: exercises written out by hand, the
// step clock for the draws, and each exercise's steps fragment from the
// real helper.
#pragma once

#include <QList>
#include <QString>

#include <utility>
#include <vector>

#include "exercise/exercise_matrix.h"
#include "steps_fixture.h"
#include "support/step_clock.h"
#include "view_texts/steps_text.h"

namespace worksheet_fixture {

inline ExerciseMatrix Exercise(int order, std::vector<int> elements, long long determinant,
                               std::vector<long long> adjugate)
{
    return ExerciseMatrix{
        .order = order, .elements = std::move(elements), .determinant = determinant, .adjugate = std::move(adjugate)};
}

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

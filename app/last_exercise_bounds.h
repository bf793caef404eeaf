// The settings that the exercise matrix's dialog and the worksheet's share:
// those of the last draw in this run that put its matrices to use. In
// memory only, nothing on disk.
#pragma once

#include <optional>

#include "exercise/exercise_matrix.h"

// The determinant and the two bounds come from here; each dialog takes the
// order from elsewhere. Nothing before the first such draw.
std::optional<ExerciseBounds> &LastExerciseBounds();

/*
 * A function-local static, made on the first call, holds the shared settings.
 */
#include "app/last_exercise_bounds.h"

std::optional<ExerciseBounds> &LastExerciseBounds()
{
    static std::optional<ExerciseBounds> last;
    return last;
}

// The exact helper's request: its input read in the form of
// helper_protocol.h, and the whole helper, which answers it in its mode:
// the exact view's inverse answer (inverse_answer.h), or the steps of the
// elimination (steps_answer.h) of one matrix or of several in turn.
#pragma once

#include <cstdio>
#include <memory>
#include <vector>

#include "helper/flint_values.h"

// What the helper is asked for: the first word "steps" asks for the steps,
// "steps-batch" for the steps of each of its matrices, an input without
// either for the exact view's inverse answer.
enum class HelperMode { Inverse, Steps, StepsBatch };

struct HelperRequest {
    HelperMode mode = HelperMode::Inverse;
    // The square matrices, in the input's order: one, or one or more for
    // StepsBatch.
    std::vector<std::unique_ptr<FmpzMat>> matrices;
};

// Reads the helper's whole input from `in` into `request`. Sets the mode
// from its first word in every case. Returns false, with no matrix, when
// the input after the mode word is not one matrix (for StepsBatch, one or
// more one after another), each an order of 1 to the mode's largest
// (MaxHelperOrder, MaxStepsOrder) and exactly n*n integers after it.
bool ReadHelperRequest(std::FILE *in, HelperRequest &request);

// The whole helper: reads `in` and writes the answer of its mode, or the
// "error" line, to `out`, which nothing has written to before. Returns the
// helper's exit status: 0, BadInputStatus for input it cannot read, 1 when
// writing failed.
int AnswerHelperRequest(std::FILE *in, std::FILE *out);

// What the exact view is asked to show: the integer matrix that the last
// Compute command read, and what the program made of it.
#pragma once

#include <vector>

// What the last Compute command that read a matrix left for the exact view.
// A plain value: the command fills it, the view only reads it.
struct ViewRequest {
    // How InvertMatrix ended in that command.
    enum class Inversion {
        NotRun,   // not called, or it raised (a path box, a file not creatable, an overflow)
        Singular, // returned false
        Inverted, // returned true, and the report was shown
    };

    int order = 0;               // 1 to MaxOrder
    std::vector<double> entered; // order*order, row after row: EnteredMatrix, integer-valued and finite
    Inversion inversion = Inversion::NotRun;
    std::vector<double> reported; // order*order, row after row: the inverse that the report showed (Inverted only)
};

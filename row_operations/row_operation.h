// A row operation on [A | I] in its canonical form: what the parser makes of
// a typed line, what the hint proposes, and what the record writes back.
#pragma once

#include <vector>

#include "row_operations/rational.h"

// Rows count from 1.
struct RowOperation {
    enum class Kind {
        Swap,        // w<target> ↔ w<other>, target < other
        Replacement, // w<target> ← a · w<target> + Σ c_j · w<j>
    };

    // One term c_j · w<j> of a replacement's other rows.
    struct Term {
        int row = 0;
        Rational coefficient; // never 0

        bool operator==(const Term &) const = default;
    };

    Kind kind = Kind::Swap;
    int target = 0;
    int other = 0;           // Swap only
    Rational targetFactor;   // Replacement only: a, never 0
    std::vector<Term> terms; // Replacement only: rows other than the target, increasing

    bool operator==(const RowOperation &) const = default;
};

// Why an operation is refused, and its sentence: the parser's refusals of a
// typed line and the state's refusals of an operation.
#pragma once

#include <cstddef>
#include <string>
#include <utility>

struct Refusal {
    enum class Kind {
        NotUnderstood, // none of the forms
        NoSuchRow,     // `row` beyond the order, or 0
        TargetMissing, // the target `row` absent from the right, or its coefficients adding up to 0
        ZeroDenominator,
        ChangesNothing, // w1 ↔ w1, w1 ← w1, w1 ← w1 + 0 · w2
        TooManyDigits,  // a number of more than MaxDigits digits
        TooManyOperations,
    };
    explicit Refusal(Kind why, std::string rowName = std::string(), int matrixOrder = 0)
        : kind(why)
        , row(std::move(rowName))
        , order(matrixOrder)
    {
    }

    Kind kind;
    std::string row; // NoSuchRow: the row's digits as typed; TargetMissing: the target's number
    int order;       // NoSuchRow

    bool operator==(const Refusal &) const = default;
};

// The most decimal digits of a numerator or a denominator, typed or in the
// matrix after an operation.
inline constexpr std::size_t MaxDigits = 100'000;
// The most operations that a record holds.
inline constexpr std::size_t MaxOperations = 500;

// The refusal's sentence in UTF-8, without a line feed, e.g. "Nie ma
// wiersza w7: macierz ma stopień 3."
std::string RefusalSentence(const Refusal &refusal);

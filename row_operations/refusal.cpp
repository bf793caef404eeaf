/*
 * Maps each refusal kind to its Polish sentence in UTF-8, splicing in the row's text for NoSuchRow
 * and TargetMissing, the order for NoSuchRow, and MaxDigits or MaxOperations for their kinds.
 */
#include "row_operations/refusal.h"

std::string RefusalSentence(const Refusal &refusal)
{
    using Kind = Refusal::Kind;
    switch (refusal.kind) {
    case Kind::NotUnderstood:
        return "Nie rozumiem tego działania. Przykłady: w2 ← w2 - 3 · w1, w1 ↔ w3, w2 ← (1/4) · w2.";
    case Kind::NoSuchRow:
        return "Nie ma wiersza w" + refusal.row + ": macierz ma stopień " + std::to_string(refusal.order) + ".";
    case Kind::TargetMissing:
        return "Wiersz w" + refusal.row
               + " musi stać po prawej stronie ze współczynnikiem różnym od zera, inaczej działanie nie jest "
                 "odwracalne.";
    case Kind::ZeroDenominator:
        return "Mianownik nie może być zerem.";
    case Kind::ChangesNothing:
        return "To działanie niczego nie zmienia.";
    case Kind::TooManyDigits:
        return "Po tym działaniu liczby w macierzy miałyby ponad " + std::to_string(MaxDigits) + " cyfr.";
    case Kind::TooManyOperations:
        return "Można wykonać najwyżej " + std::to_string(MaxOperations) + " działań.";
    }
    // A value outside the named kinds falls through the switch to an empty sentence.
    return std::string();
}

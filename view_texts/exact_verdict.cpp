/*
 * Chooses the verdict sentence from how the inversion ended and whether the determinant is zero,
 * filling in the differing count for an inverted matrix.
 */
#include "view_texts/exact_verdict.h"

QString VerdictLine(ViewRequest::Inversion inversion, bool singular, int differing, int elements)
{
    const QString isSingular = QStringLiteral("Macierz jest osobliwa: jej wyznacznik wynosi 0.");
    switch (inversion) {
    case ViewRequest::Inversion::Inverted:
        if (singular)
            return isSingular + QStringLiteral(" Macierz odwrotna w raporcie jest skutkiem błędów zaokrągleń.");
        // For example, differing 2 and elements 9 end the sentence with "2 z 9.".
        return QStringLiteral("Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych do 3 "
                              "miejsc po przecinku: %1 z %2.")
            .arg(differing)
            .arg(elements);
    case ViewRequest::Inversion::Singular:
        if (singular)
            return isSingular;
        return QStringLiteral("Program uznał tę macierz za osobliwą, ale jej wyznacznik nie jest zerem.");
    // A run that did not happen falls through to the last line: the singular sentence, or nothing.
    case ViewRequest::Inversion::NotRun:
        break;
    }
    return singular ? isSingular : QString();
}

/*
 * Chooses the verdict line that ends the exact text, from how the report's inversion went, whether
 * the exact determinant is 0, and how many of the report's inverse elements differ from the exact
 * ones once rounded.
 */
#include "exact/exact_verdict.h"

QString VerdictLine(ExactRequest::Inversion inversion, bool singular, int differing, int elements)
{
    const QString isSingular = QStringLiteral("Macierz jest osobliwa: jej wyznacznik wynosi 0.");
    switch (inversion) {
    case ExactRequest::Inversion::Inverted:
        if (singular)
            return isSingular + QStringLiteral(" Macierz odwrotna w raporcie jest skutkiem błędów zaokrągleń.");
        return QStringLiteral("Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych do 3 "
                              "miejsc po przecinku: %1 z %2.")
            .arg(differing)
            .arg(elements);
    case ExactRequest::Inversion::Singular:
        if (singular)
            return isSingular;
        return QStringLiteral("Program uznał tę macierz za osobliwą, ale jej wyznacznik nie jest zerem.");
    // With no inversion in the report there is nothing to compare, so only a zero determinant
    // gives a sentence; otherwise the text has no verdict.
    case ExactRequest::Inversion::NotRun:
        break;
    }
    return singular ? isSingular : QString();
}

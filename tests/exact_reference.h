// The reference that the exact view is checked against: a plain
// Gauss-Jordan elimination over GMP's rationals, its results rounded as the
// report rounds from their own decimal digits, and the view's whole text
// written from them in the plainest way.
#pragma once

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <gmpxx.h>
#include <mpfr.h>

#include "text/report_number.h"
#include "view_texts/view_request.h"

namespace exact_reference {

struct Inverse {
    mpq_class det;
    std::vector<mpq_class> elements; // n*n, row after row; empty when det is 0
};

// Gauss-Jordan on [A | I] with the first nonzero pivot of each column.
inline Inverse Invert(int n, const std::vector<double> &entered)
{
    const auto at = [n](int i, int j) { return static_cast<std::size_t>(i * 2 * n + j); };
    std::vector<mpq_class> m(static_cast<std::size_t>(2 * n * n));
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            m[at(i, j)] = mpz_class(entered[static_cast<std::size_t>(i * n + j)]);
        m[at(i, n + i)] = 1;
    }
    Inverse result;
    result.det = 1;
    for (int k = 0; k < n; ++k) {
        int pivot = k;
        while (pivot < n && m[at(pivot, k)] == 0)
            ++pivot;
        if (pivot == n) {
            result.det = 0;
            return result;
        }
        if (pivot != k) {
            for (int j = 0; j < 2 * n; ++j)
                std::swap(m[at(k, j)], m[at(pivot, j)]);
            result.det = -result.det;
        }
        const mpq_class p = m[at(k, k)];
        result.det *= p;
        for (int j = 0; j < 2 * n; ++j)
            m[at(k, j)] /= p;
        for (int i = 0; i < n; ++i) {
            if (i == k || m[at(i, k)] == 0)
                continue;
            const mpq_class factor = m[at(i, k)];
            for (int j = 0; j < 2 * n; ++j)
                m[at(i, j)] -= factor * m[at(k, j)];
        }
    }
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            result.elements.push_back(m[at(i, n + j)]);
    }
    return result;
}

// The double nearest to q, ties to even, subnormals rounded once: MPFR in
// the double's precision and exponent range.
inline double Nearest(const mpq_class &q)
{
    const mpfr_exp_t emin = mpfr_get_emin();
    const mpfr_exp_t emax = mpfr_get_emax();
    mpfr_set_emin(-1073);
    mpfr_set_emax(1024);
    mpfr_t x;
    mpfr_init2(x, 53);
    const int ternary = mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);
    mpfr_subnormalize(x, ternary, MPFR_RNDN);
    const double nearest = mpfr_get_d(x, MPFR_RNDN);
    mpfr_clear(x);
    mpfr_set_emin(emin);
    mpfr_set_emax(emax);
    return nearest;
}

// q as the report would write it with three decimals, from the digits of
// |q|: the first one cut decides, 5 or more rounding up; below 10^18 once
// rounded the fixed form, from there 15 significant digits and "E".
inline QString RoundedText(const mpq_class &q, QChar separator)
{
    const mpz_class magnitude = abs(q.get_num());
    const mpz_class tenThousandths = magnitude * 10000 / q.get_den();
    const mpz_class thousandths = tenThousandths / 10 + (tenThousandths % 10 >= 5 ? 1 : 0);
    const QString sign = q < 0 ? QStringLiteral("-") : QString();
    mpz_class limit;
    mpz_ui_pow_ui(limit.get_mpz_t(), 10, 21);
    if (thousandths < limit) {
        QString digits = QString::fromStdString(thousandths.get_str()).rightJustified(4, u'0');
        digits.insert(digits.size() - 3, separator);
        return (thousandths == 0 ? QString() : sign) + digits;
    }
    const std::string integer = mpz_class(magnitude / q.get_den()).get_str(); // 18 digits or more
    mpz_class kept(integer.substr(0, 15));
    int exponent = static_cast<int>(integer.size()) - 1;
    if (integer[15] >= '5')
        ++kept;
    QString digits = QString::fromStdString(kept.get_str());
    if (digits.size() > 15) { // 999... carried into a new first digit
        digits.chop(1);
        ++exponent;
    }
    while (digits.size() > 1 && digits.endsWith(u'0'))
        digits.chop(1);
    if (digits.size() > 1)
        digits.insert(1, separator);
    return sign + digits + 'E' + QString::number(exponent);
}

inline QString Rows(int n, const std::vector<QString> &elements)
{
    QString rows;
    for (int i = 0; i < n; ++i) {
        QStringList row;
        for (int j = 0; j < n; ++j)
            row << elements[static_cast<std::size_t>(i * n + j)];
        rows += row.join(QStringLiteral(", ")) + '\n';
    }
    return rows;
}

inline QString Text(const mpq_class &q)
{
    return QString::fromStdString(q.get_str());
}

// The exact view's whole text for `request`, the report's separator given.
inline QString ExpectedText(const ViewRequest &request, QChar separator)
{
    const int n = request.order;
    const Inverse inverse = Invert(n, request.entered);
    const bool singular = inverse.det == 0;

    std::vector<QString> entered;
    for (const double value : request.entered)
        entered.push_back(Text(mpq_class(mpz_class(value))));
    QStringList paragraphs;
    paragraphs << QStringLiteral("Macierz stopnia %1:\n").arg(n) + Rows(n, entered);
    const mpz_class large = mpz_class(1) << 53;
    for (const double value : request.entered) {
        if (abs(mpz_class(value)) >= large) {
            paragraphs << QStringLiteral("Elementy o module co najmniej 9007199254740992 (2^53) program "
                                         "przechowuje w przybliżeniu, więc mogą się różnić od wpisanych.\n");
            break;
        }
    }
    paragraphs << "Wyznacznik: " + Text(inverse.det) + '\n';

    int differing = 0;
    if (!singular) {
        std::vector<QString> elements, adjugate;
        for (std::size_t k = 0; k < inverse.elements.size(); ++k) {
            elements.push_back(Text(inverse.elements[k]));
            adjugate.push_back(Text(inverse.det * inverse.elements[k]));
            if (request.inversion == ViewRequest::Inversion::Inverted) {
                if (std::isinf(Nearest(inverse.elements[k]))
                    || RoundedText(inverse.elements[k], separator) != ReportNumber(request.reported[k], 3, separator))
                    ++differing;
            }
        }
        const QString det = Text(inverse.det);
        paragraphs << "Macierz odwrotna:\n" + Rows(n, elements);
        paragraphs << "Macierz odwrotna = 1/" + (inverse.det < 0 ? '(' + det + ')' : det) + " · macierz dołączona:\n"
                          + Rows(n, adjugate);
    }

    const QString isSingular = QStringLiteral("Macierz jest osobliwa: jej wyznacznik wynosi 0.");
    switch (request.inversion) {
    case ViewRequest::Inversion::Inverted:
        paragraphs << (singular ? isSingular + " Macierz odwrotna w raporcie jest skutkiem błędów zaokrągleń.\n"
                                : QStringLiteral("Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości "
                                                 "zaokrąglonych do 3 miejsc po przecinku: %1 z %2.\n")
                                      .arg(differing)
                                      .arg(n * n));
        break;
    case ViewRequest::Inversion::Singular:
        paragraphs << (singular ? isSingular + '\n'
                                : "Program uznał tę macierz za osobliwą, ale jej wyznacznik nie jest zerem.\n");
        break;
    case ViewRequest::Inversion::NotRun:
        if (singular)
            paragraphs << isSingular + '\n';
        break;
    }
    return paragraphs.join('\n');
}

} // namespace exact_reference

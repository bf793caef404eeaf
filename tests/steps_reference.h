// The reference that the steps view is checked against: the textbook
// Gauss-Jordan elimination on [A | I] over GMP's rationals, and the view's
// whole text written from it in the plainest way.
#pragma once

#include <QString>
#include <QStringList>

#include <cstddef>
#include <utility>
#include <vector>

#include <gmpxx.h>

namespace steps_reference {

inline QString Text(const mpq_class &q)
{
    return QString::fromStdString(q.get_str());
}

// C as the text writes it: bare when a positive integer.
inline QString Factor(const mpq_class &c)
{
    return c > 0 && c.get_den() == 1 ? Text(c) : '(' + Text(c) + ')';
}

inline QString Row(int row)
{
    return 'w' + QString::number(row + 1);
}

// Rows of `m` (rows x columns, row after row), a bar after `left` columns.
inline QString Rows(const std::vector<mpq_class> &m, int rows, int columns, int left)
{
    QString text;
    for (int i = 0; i < rows; ++i) {
        for (int j = 0; j < columns; ++j) {
            if (j > 0)
                text += j == left ? " | " : ", ";
            text += Text(m[static_cast<std::size_t>(i * columns + j)]);
        }
        text += '\n';
    }
    return text;
}

struct Result {
    QString text;
    bool singular = false;
    std::vector<mpq_class> inverse; // n*n, row after row, when not singular
    mpq_class det;                  // the product of the pivots and (-1)^swaps
};

// The elimination of the order-n matrix `entered` (integer-valued doubles,
// row after row) and its text.
inline Result Eliminate(int n, const std::vector<double> &entered)
{
    const int w = 2 * n;
    std::vector<mpq_class> m(static_cast<std::size_t>(n * w));
    const auto at = [&](int i, int j) -> mpq_class & { return m[static_cast<std::size_t>(i * w + j)]; };
    bool large = false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const mpz_class value(entered[static_cast<std::size_t>(i * n + j)]);
            large = large || abs(value) >= mpz_class(1) << 53;
            at(i, j) = value;
        }
        at(i, n + i) = 1;
    }

    Result result;
    QStringList paragraphs;
    paragraphs << QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                 "element różny od zera na przekątnej lub pod nią.\n");
    paragraphs << QStringLiteral("Macierz [A | I] stopnia %1:\n").arg(n) + Rows(m, n, w, n);
    if (large)
        paragraphs << QStringLiteral("Elementy o module co najmniej 9007199254740992 (2^53) program przechowuje "
                                     "w przybliżeniu, więc mogą się różnić od wpisanych.\n");

    int swaps = 0;
    QStringList factors;
    result.det = 1;
    for (int k = 0; k < n; ++k) {
        int r = k;
        while (r < n && at(r, k) == 0)
            ++r;
        if (r == n) {
            paragraphs << QStringLiteral("Kolumna %1: na przekątnej i pod nią są same zera, więc macierz jest "
                                         "osobliwa (jej wyznacznik wynosi 0) i nie ma odwrotnej.\n")
                              .arg(k + 1);
            result.singular = true;
            result.det = 0;
            result.text = paragraphs.join('\n');
            return result;
        }
        const mpq_class p = at(r, k);
        QStringList operations;
        if (r != k) {
            operations << Row(k) + " ↔ " + Row(r);
            for (int j = 0; j < w; ++j)
                std::swap(at(k, j), at(r, j));
            ++swaps;
            result.det = -result.det;
        }
        result.det *= p;
        factors << Factor(p);
        if (p != 1) {
            const mpq_class c = 1 / p;
            operations << Row(k) + " ← " + Factor(c) + " · " + Row(k);
            for (int j = 0; j < w; ++j)
                at(k, j) *= c;
        }
        for (int i = 0; i < n; ++i) {
            const mpq_class f = at(i, k);
            if (i == k || f == 0)
                continue;
            const mpq_class c = abs(f);
            operations << Row(i) + " ← " + Row(i) + (f > 0 ? " - " : " + ") + (c == 1 ? QString() : Factor(c) + " · ")
                              + Row(k);
            for (int j = 0; j < w; ++j)
                at(i, j) -= f * at(k, j);
        }
        if (operations.isEmpty())
            paragraphs << QStringLiteral("Kolumna %1, element główny 1 w wierszu %1: bez zmian.\n").arg(k + 1);
        else
            paragraphs
                << QStringLiteral("Kolumna %1, element główny %2 w wierszu %3:\n").arg(k + 1).arg(Text(p)).arg(r + 1)
                       + operations.join('\n') + '\n' + Rows(m, n, w, n);
    }

    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j)
            result.inverse.push_back(at(i, n + j));
    }
    paragraphs << "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz odwrotna:\n"
                      + Rows(result.inverse, n, n, n);
    if (swaps > 0)
        factors.prepend("(-1)^" + QString::number(swaps));
    paragraphs << "Wyznacznik: " + (factors.size() > 1 ? factors.join(" · ") + " = " : QString()) + Text(result.det)
                      + '\n';
    result.text = paragraphs.join('\n');
    return result;
}

} // namespace steps_reference

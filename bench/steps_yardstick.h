// The steps view's yardstick: the same textbook Gauss-Jordan elimination on
// [A | I] over FLINT's rationals, in one plain function, with every matrix
// of the text written by fmpq_get_str and nothing else around it.
#pragma once

#include <stddef.h>
#include <string.h>

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz_mat.h>

// Writes the rows of `m` (its elements, from column `from` on) into
// `buffer`, of `*room` bytes, growing it as needed; returns the characters
// written, without separators.
static inline size_t WriteYardstickRows(const fmpq_mat_t m, slong from, char **buffer, size_t *room)
{
    size_t written = 0;
    for (slong i = 0; i < fmpq_mat_nrows(m); ++i) {
        for (slong j = from; j < fmpq_mat_ncols(m); ++j) {
            const fmpq *x = fmpq_mat_entry(m, i, j);
            const size_t needed = fmpz_sizeinbase(fmpq_numref(x), 10) + fmpz_sizeinbase(fmpq_denref(x), 10) + 3;
            if (needed > *room) {
                *buffer = (char *)flint_realloc(*buffer, needed);
                *room = needed;
            }
            fmpq_get_str(*buffer, 10, x);
            written += strlen(*buffer);
        }
    }
    return written;
}

// The elimination of the square integer matrix `a`: [A | I], the matrix
// after each column, the inverse and the determinant (the product of the
// pivots, negated for each swap), each written by fmpq_get_str. Returns
// the characters written, so that no work can be left out; stops at the
// first column with no pivot, as the steps do.
static inline size_t StepsYardstick(const fmpz_mat_t a)
{
    const slong n = fmpz_mat_nrows(a);
    fmpq_mat_t m;
    fmpq_t det, inverse, factor, product;
    char *buffer = NULL;
    size_t room = 0;
    size_t written = 0;

    fmpq_mat_init(m, n, 2 * n);
    fmpq_init(det);
    fmpq_one(det);
    fmpq_init(inverse);
    fmpq_init(factor);
    fmpq_init(product);
    for (slong i = 0; i < n; ++i) {
        for (slong j = 0; j < n; ++j)
            fmpz_set(fmpq_numref(fmpq_mat_entry(m, i, j)), fmpz_mat_entry(a, i, j));
        fmpq_one(fmpq_mat_entry(m, i, n + i));
    }
    written += WriteYardstickRows(m, 0, &buffer, &room);

    int singular = 0;
    for (slong k = 0; k < n && !singular; ++k) {
        slong r = k;
        while (r < n && fmpq_is_zero(fmpq_mat_entry(m, r, k)))
            ++r;
        if (r == n) {
            singular = 1;
            break;
        }
        if (r != k) {
            fmpq_mat_swap_rows(m, NULL, k, r);
            fmpq_neg(det, det);
        }
        fmpq_mul(det, det, fmpq_mat_entry(m, k, k));
        if (!fmpq_is_one(fmpq_mat_entry(m, k, k))) {
            fmpq_inv(inverse, fmpq_mat_entry(m, k, k));
            for (slong j = 0; j < 2 * n; ++j)
                fmpq_mul(fmpq_mat_entry(m, k, j), fmpq_mat_entry(m, k, j), inverse);
        }
        for (slong i = 0; i < n; ++i) {
            if (i == k || fmpq_is_zero(fmpq_mat_entry(m, i, k)))
                continue;
            fmpq_set(factor, fmpq_mat_entry(m, i, k));
            for (slong j = 0; j < 2 * n; ++j) {
                fmpq_mul(product, factor, fmpq_mat_entry(m, k, j));
                fmpq_sub(fmpq_mat_entry(m, i, j), fmpq_mat_entry(m, i, j), product);
            }
        }
        written += WriteYardstickRows(m, 0, &buffer, &room);
    }
    if (!singular) {
        written += WriteYardstickRows(m, n, &buffer, &room);
        const size_t needed = fmpz_sizeinbase(fmpq_numref(det), 10) + fmpz_sizeinbase(fmpq_denref(det), 10) + 3;
        if (needed > room) {
            buffer = (char *)flint_realloc(buffer, needed);
            room = needed;
        }
        fmpq_get_str(buffer, 10, det);
        written += strlen(buffer);
    }

    flint_free(buffer);
    fmpq_clear(product);
    fmpq_clear(factor);
    fmpq_clear(inverse);
    fmpq_clear(det);
    fmpq_mat_clear(m);
    return written;
}

// FLINT's values as C++ objects, cleared on every way out of the helper's
// functions.
#pragma once

#include <flint/fmpq.h>
#include <flint/fmpq_mat.h>
#include <flint/fmpz.h>
#include <flint/fmpz_mat.h>

// An integer, 0 when made.
struct Fmpz {
    fmpz_t v;
    Fmpz() { fmpz_init(v); }
    ~Fmpz() { fmpz_clear(v); }
    Fmpz(const Fmpz &) = delete;
    Fmpz &operator=(const Fmpz &) = delete;
};

// A rational, 0 when made.
struct Fmpq {
    fmpq_t v;
    Fmpq() { fmpq_init(v); }
    ~Fmpq() { fmpq_clear(v); }
    Fmpq(const Fmpq &) = delete;
    Fmpq &operator=(const Fmpq &) = delete;
};

// A rows x cols integer matrix, all 0 when made.
struct FmpzMat {
    fmpz_mat_t v;
    FmpzMat(slong rows, slong cols) { fmpz_mat_init(v, rows, cols); }
    ~FmpzMat() { fmpz_mat_clear(v); }
    FmpzMat(const FmpzMat &) = delete;
    FmpzMat &operator=(const FmpzMat &) = delete;
};

// A rows x cols rational matrix, all 0 when made.
struct FmpqMat {
    fmpq_mat_t v;
    FmpqMat(slong rows, slong cols) { fmpq_mat_init(v, rows, cols); }
    ~FmpqMat() { fmpq_mat_clear(v); }
    FmpqMat(const FmpqMat &) = delete;
    FmpqMat &operator=(const FmpqMat &) = delete;
};

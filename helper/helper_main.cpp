// macierz-odwrotna-exact: the program starts it for the exact view, the
// steps view and a worksheet's answer key. It reads an integer matrix, or
// several, on standard input and writes the exact results, or the steps of
// each elimination, on standard output (view_texts/helper_protocol.h).
#include <cstdio>

#include <fcntl.h>
#include <unistd.h>

#include <flint/flint.h>
#include <mpfr.h>

#include "helper/helper_request.h"

int main()
{
    // One thread: the program's machine may be busy, and the work is one
    // request at a time.
    flint_set_num_threads(1);
    // An order-50 answer runs to tens of megabytes: a larger pipe lets the
    // helper and the program swap turns less often. Where it is not a pipe,
    // or the system refuses, the default stays.
    fcntl(STDOUT_FILENO, F_SETPIPE_SZ, 1 << 20);
    const int status = AnswerHelperRequest(stdin, stdout);
    // FLINT's and MPFR's caches freed, so that the leak checker of the
    // sanitizer build sees none.
    flint_cleanup();
    mpfr_free_cache();
    return status;
}

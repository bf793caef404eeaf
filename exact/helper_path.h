// Where the program finds its exact helper, macierz-odwrotna-exact.
#pragma once

#include <QString>

// The helper beside the program in `programDir` (the build tree), or else
// where `make install` puts it, ../lib/macierz-odwrotna/ from there: the
// first that is an executable file. Empty when neither is.
QString ExactHelperPath(const QString &programDir);

// ExactHelperPath() from the running program's own directory. No
// environment variable is read.
QString ExactHelperPath();

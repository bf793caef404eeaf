// Where the program finds its exact helper, macierz-odwrotna-exact.
#pragma once

#include <QString>
#include <QStringList>

// The helper found, and the files looked at to find it.
struct ExactHelperSearch {
    // The first of `tried` that is an executable file; empty when none is.
    QString path;
    // Absolute and cleaned, in the order tried, up to `path` when found.
    QStringList tried;
};

// The helper beside the program in `programDir` (the build tree), or else
// where `make install` puts it, ../lib/macierz-odwrotna/ from there: the
// first that is an executable file.
ExactHelperSearch ExactHelperPath(const QString &programDir);

// ExactHelperPath() from the running program's own directory. No
// environment variable is read.
ExactHelperSearch ExactHelperPath();

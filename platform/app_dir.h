// Where the program lives, the result paths derived from it, and whether a
// directory exists.
#pragma once

#include <QString>

// Directory of the running executable, ending in "/".
QString ApplicationDir();
// ApplicationDir() followed by "wynik.txt".
QString DefaultResultPath();
// ApplicationDir() followed by "przyklad.txt".
QString ExampleResultPath();

// Whether the text names an existing directory; never for the empty text.
// A relative text is taken relative to the current directory.
bool DirectoryExists(const QString &dir);

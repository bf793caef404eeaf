// Where the program lives, and the result paths derived from it.
#pragma once

#include <QString>

// Directory of the running executable, ending in "/".
QString ApplicationDir();
// ApplicationDir() followed by "wynik.txt".
QString DefaultResultPath();
// ApplicationDir() followed by "przyklad.txt".
QString ExampleResultPath();

// Parts of a path, with "/" as the one separator, and the directory test.
#pragma once

#include <QString>

// The path up to and including its last "/"; empty when it holds none.
QString ExtractFileDir(const QString &path);

// From the last "." to the end, when that "." stands after the last "/";
// otherwise empty.
QString ExtractFileExt(const QString &path);

// Whether the text names an existing directory; never for the empty text.
// A relative text is taken relative to the current directory.
bool DirectoryExists(const QString &dir);

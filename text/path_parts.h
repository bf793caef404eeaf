// Parts of a path, with "/" as the one separator: text only, no file system.
#pragma once

#include <QString>

// The path up to and including its last "/"; empty when it holds none.
QString ExtractFileDir(const QString &path);

// From the last "." to the end, when that "." stands after the last "/";
// otherwise empty.
QString ExtractFileExt(const QString &path);

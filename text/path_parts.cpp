#include "text/path_parts.h"

#include <QFileInfo>

QString ExtractFileDir(const QString &path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString ExtractFileExt(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < path.lastIndexOf(QLatin1Char('/')))
        return QString();
    return path.mid(dot);
}

bool DirectoryExists(const QString &dir)
{
    // QDir("") would mean the current directory; an empty part names none.
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

/*
 * Works by string search only; a missing "/" makes lastIndexOf return -1, so left(0) gives the
 * empty directory.
 */
#include "text/path_parts.h"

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

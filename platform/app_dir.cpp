#include "platform/app_dir.h"

#include <QCoreApplication>
#include <QFileInfo>

QString ApplicationDir()
{
    return QCoreApplication::applicationDirPath() + QLatin1Char('/');
}

QString DefaultResultPath()
{
    return ApplicationDir() + QStringLiteral("wynik.txt");
}

QString ExampleResultPath()
{
    return ApplicationDir() + QStringLiteral("przyklad.txt");
}

bool DirectoryExists(const QString &dir)
{
    // QDir("") would mean the current directory; an empty part names none.
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

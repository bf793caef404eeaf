#include "platform/app_dir.h"

#include <QCoreApplication>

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

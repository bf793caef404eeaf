/*
 * Finds the exact helper's executable from a program directory, as a cleaned absolute path, or
 * empty.
 */
#include "exact/helper_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QString ExactHelperPath(const QString &programDir)
{
    const QString name = QStringLiteral("macierz-odwrotna-exact");
    const QDir dir(programDir);
    // The copy beside the program is tried before the installed one.
    for (const QString &candidate : {name, QStringLiteral("../lib/macierz-odwrotna/") + name}) {
        const QFileInfo file(dir.filePath(candidate));
        // A directory, or a file that cannot be run, is passed over.
        if (file.isFile() && file.isExecutable())
            return QDir::cleanPath(file.absoluteFilePath());
    }
    return QString();
}

QString ExactHelperPath()
{
    return ExactHelperPath(QCoreApplication::applicationDirPath());
}

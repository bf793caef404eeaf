/*
 * Looks for the helper executable in two places relative to a program directory, and records each
 * cleaned absolute path it checked so that HelperFailureSentence can list them.
 */
#include "views/helper_path.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

ExactHelperSearch ExactHelperPath(const QString &programDir)
{
    const QString name = QStringLiteral("macierz-odwrotna-exact");
    const QDir dir(programDir);
    ExactHelperSearch search;
    for (const QString &candidate : {name, QStringLiteral("../lib/macierz-odwrotna/") + name}) {
        const QFileInfo file(dir.filePath(candidate));
        // Each candidate is recorded before it is tested, so a miss still appears in tried.
        search.tried << QDir::cleanPath(file.absoluteFilePath());
        if (file.isFile() && file.isExecutable()) {
            search.path = search.tried.last();
            break;
        }
    }
    return search;
}

ExactHelperSearch ExactHelperPath()
{
    return ExactHelperPath(QCoreApplication::applicationDirPath());
}

/*
 * Installs Qt's own Polish translation from a given directory, such as the installed translations
 * path that ToolkitTranslationsDir reports, through one translator kept for the whole run.
 */
#include "platform/toolkit_translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallToolkitTranslation(const QString &dir)
{
    static QTranslator translator; // must outlive every window
    if (!translator.load(QStringLiteral("qtbase_pl"), dir))
        return false;
    return QCoreApplication::installTranslator(&translator);
}

QString ToolkitTranslationsDir()
{
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
}

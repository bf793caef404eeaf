// Qt's own texts (context menus, dialog buttons) in Polish.
#pragma once

#include <QString>

// Loads and installs Qt's Polish translation from `dir`, whatever the user's
// language: the program speaks only Polish. Returns false, and changes
// nothing, when the translation is not there; the toolkit then stays English.
bool InstallToolkitTranslation(const QString &dir);

// The directory where Qt's translations are installed.
QString ToolkitTranslationsDir();

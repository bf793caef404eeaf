// What the desktop's icon theme holds, found without reading the theme's
// whole index.
#pragma once

#include <QStringList>

// False only when Qt's own theme look-up (QIcon::fromTheme) is sure to find
// none of `names`: not in the current theme, nor in the themes it inherits,
// nor under a shorter name (cut at the last dash), nor among the unthemed
// pictures. Answers from the themes' icon caches (icon-theme.cache), as Qt
// does, and looks into the folders where a cache is missing or older than
// they are. True whenever in doubt.
//
// Qt's look-up first reads the theme's whole index through QSettings: for
// the hicolor theme (55 kB) that costs as much as loading the font database.
bool IconThemeMayHave(const QStringList &names);

// Stock pictures for buttons: the desktop icon theme's where it has them,
// else the style's own.
#pragma once

#include <QIcon>
#include <QList>
#include <QString>
#include <QStyle>

struct StockPicture {
    QString themeName;                // the freedesktop icon name
    QStyle::StandardPixmap standard;  // the style's picture where the theme has none
};

// For each wanted picture, what
// QIcon::fromTheme(themeName, style->standardIcon(standard)) gives. Reads the
// icon theme's index only when the theme may hold one of the pictures.
QList<QIcon> StockPictures(const QList<StockPicture> &wanted, const QStyle *style);

// A menu item that tells a screen reader why it cannot be chosen.
#pragma once

#include <QAction>

// A menu's item whose tooltip, while it is disabled, says why. Assistive
// technology reads it as Qt reads any menu item (its name, its letter, its
// role and state) and, while it is disabled, with its tooltip as its
// description, which Orca speaks after "wyszarzony". Qt's own interface of
// a menu item describes nothing, and is private.
class DescribedMenuItem : public QAction {
    Q_OBJECT

public:
    DescribedMenuItem(const QString &text, QObject *parent);
};

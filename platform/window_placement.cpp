#include "platform/window_placement.h"

#include <algorithm>

QPoint PlaceOnScreen(QPoint wanted, QSize size, QMargins margins, QRect available)
{
    const QSize frame = size.grownBy(margins);
    // Left and up first, then back inside from the left and the top: where
    // the frame cannot fit, its title bar wins.
    const int x = std::max(std::min(wanted.x(), available.x() + available.width() - frame.width()), available.x());
    const int y = std::max(std::min(wanted.y(), available.y() + available.height() - frame.height()), available.y());
    return {x, y};
}

// Where a window's frame goes so that it stays on the screen.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for the frame of a window of `size` whose frame adds
// `margins` (none while the platform does not know them), that wants to
// stand at `wanted` within the `available` area: moved left and up just
// enough to fit. When the frame is larger than the area, its top-left corner
// (the title bar) stays inside.
QPoint PlaceOnScreen(QPoint wanted, QSize size, QMargins margins, QRect available);

// Where a window's frame goes so that it stays on the screen.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

// The top-left corner for a frame of `frame` size that wants to stand at
// `wanted` within the `available` area: moved left and up just enough to fit.
// When the frame is larger than the area, its top-left corner (the title
// bar) stays inside.
QPoint PlaceOnScreen(QPoint wanted, QSize frame, QRect available);

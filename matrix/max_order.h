// The largest order of a matrix that the program processes, apart from the
// workspace, so that code that needs only the number (the exact helper's
// protocol) does not include the workspace's globals.
#pragma once

// Rows and columns of the workspace's TMatrix.
inline constexpr int MaxOrder = 50;

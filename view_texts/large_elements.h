// The paragraph of both views about the elements that a double holds only
// approximately.
#pragma once

#include <QString>

#include <vector>

// Appends an empty line and the sentence that elements of a magnitude of
// 2^53 or more are held approximately, with its line feed, when `entered`
// has such an element; nothing otherwise.
void AppendLargeElementsParagraph(QString &text, const std::vector<double> &entered);

// The fuzz build's error box: no modal loop, only a record of the texts, so
// that a target runs unattended and can check what the user would have seen.
#pragma once

#include <QStringList>

// The texts shown since the last clear, in order.
const QStringList &RecordedErrorBoxes();
void ClearRecordedErrorBoxes();

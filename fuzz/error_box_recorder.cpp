// Stands in for platform/error_box.cpp in the fuzz build only.
#include "fuzz/error_box_recorder.h"

#include "platform/error_box.h"

namespace {
QStringList recorded;
}

void ShowErrorBox(const QString &text)
{
    recorded.append(text);
}

const QStringList &RecordedErrorBoxes()
{
    return recorded;
}

void ClearRecordedErrorBoxes()
{
    recorded.clear();
}

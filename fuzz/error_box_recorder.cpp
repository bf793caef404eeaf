// Stands in for the program's error box in the fuzz build.
#include "fuzz/error_box_recorder.h"

#include "platform/error_box.h"

namespace {
QStringList recorded;
}

void SetErrorBoxOwner(QWidget *)
{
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

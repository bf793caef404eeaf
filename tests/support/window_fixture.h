// The real window for a test: created once, shown offscreen.
#pragma once

#include <QString>
#include <QStringList>

#include "support/box_recorder.h"

// Creates Form2 and shows it, once per test process.
void OpenForm2();

// The editor's text split at line breaks, as toPlainText() gives it.
QStringList EditorLines();

// Sets the order field and the editor, clicks Compute, returns the boxes.
QList<RecordedBox> RunCompute(const QString &order, const QString &editorText);

// Texts of the given boxes.
QStringList TextsOf(const QList<RecordedBox> &boxes);

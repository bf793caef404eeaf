// The real window for a test: created once, shown offscreen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/box_recorder.h"

// Creates Form2 and shows it, once per test process.
void OpenForm2();

// The editor's text split at line breaks, as toPlainText() gives it.
QStringList EditorLines();

// Sets the order field and the editor, clicks Compute, returns the boxes.
QList<RecordedBox> RunCompute(const QString &order, const QString &editorText);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray ReadFileBytes(const QString &name);

// Texts of the given boxes.
QStringList TextsOf(const QList<RecordedBox> &boxes);

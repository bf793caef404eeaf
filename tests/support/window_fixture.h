// The real window for a test: created once, shown offscreen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "support/box_recorder.h"

class QWidget;

// Creates Form2 and shows it, once per test process.
void OpenForm2();

// OpenForm2(), then waits until Form2 is the active window, so that keys
// reach it.
void OpenActiveForm2();

// Makes Form2 the active window again and waits until it is: a test before
// may have left it inactive.
void ActivateForm2();

// The control of Form2 with that object name, or null.
QWidget *Control(const QString &name);

// The first line of the report that Example 1 leaves in the editor.
inline const QString Example1Report = QStringLiteral("Macierz wprowadzona:");

// Removes the result files of Example 1 from the application directory:
// przyklad.txt and the first numbered one, przyklad_0.txt.
void CleanExampleFiles();

// The editor's text split at line breaks, as toPlainText() gives it.
QStringList EditorLines();

// Sets the order field and the editor, clicks Compute, returns the boxes.
QList<RecordedBox> RunCompute(const QString &order, const QString &editorText);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray ReadFileBytes(const QString &name);

// Texts of the given boxes.
QStringList TextsOf(const QList<RecordedBox> &boxes);

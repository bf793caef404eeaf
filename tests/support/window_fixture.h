// The real window for a test: created once, shown offscreen.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>

#include "support/box_recorder.h"

class QWidget;

// Creates Form2 and shows it, once per test process. False when it is not
// exposed in time.
[[nodiscard]] bool OpenForm2();

// OpenForm2(), then waits until Form2 is the active window, so that keys
// reach it. False when it does not become active in time.
[[nodiscard]] bool OpenActiveForm2();

// Makes Form2 the active window again and waits until it is: a test before
// may have left it inactive. False when it does not become active in time.
[[nodiscard]] bool ActivateForm2();

// The control of Form2 with that object name, or null.
QWidget *Control(const QString &name);

// The first line of the report that Example 1 leaves in the editor.
inline const QString Example1Report = QStringLiteral("Macierz wprowadzona:");

// Removes the result files of Example 1 from the application directory:
// przyklad.txt and the first numbered one, przyklad_0.txt.
void CleanExampleFiles();

// The editor's text split at line breaks, as toPlainText() gives it.
QStringList EditorLines();

// The entered rows and the inverse's rows of a report of order n.
struct ReportRows {
    QStringList entered;
    QStringList inverse;
};

// The rows of the report of order n that the editor holds; nothing when the
// editor holds no such report (other lines, or other headings or spacing).
std::optional<ReportRows> ReportInEditor(int n);

// Sets the order field and the editor, clicks Compute, returns the boxes.
BoxList RunCompute(const QString &order, const QString &editorText);

// The bytes of a file, or "<missing>" when it cannot be read.
QByteArray ReadFileBytes(const QString &name);

// The one way the program reports a failure: a modal box with the caption
// "BŁĄD !!!", the error icon and a single OK button.
#pragma once

#include <QString>

// Shows the box over the main window and returns when the user has closed it.
// The text is shown as given; a lone carriage return in it breaks the line.
void ShowErrorBox(const QString &text);

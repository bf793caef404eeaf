// The one way the program reports a failure: a modal box with the caption
// "BŁĄD !!!", the error icon and a single OK button.
#pragma once

#include <QString>

class QWidget;

// The window that every later box stands over; the main window hands itself
// over when it is created. Until one is set, and once it is gone, a box
// stands over the active window.
void SetErrorBoxOwner(QWidget *owner);

// Shows the box over its owner and returns when the user has closed it.
// The text is shown as given; a lone carriage return in it breaks the line.
// Ctrl+C in the box, whatever has the focus there, copies the part of the
// message selected with the mouse, or else the whole message, its lone
// carriage returns as line feeds.
void ShowErrorBox(const QString &text);

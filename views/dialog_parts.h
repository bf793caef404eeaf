// What the views' dialogs share: their opening size, their buttons, the
// read-only view of their text, and the copies with what a screen reader
// hears of them.
#pragma once

#include <QSize>

class QPlainTextEdit;
class QPushButton;
class QString;
class QWidget;

// The size in which every view's dialog opens.
inline constexpr QSize ViewDialogSize(720, 480);

// A push button with `caption` (its letter after "&") and object name `name`.
QPushButton *DialogButton(const QString &caption, const QString &name);

// The read-only view of a text of matrices, named "text" and, for a screen
// reader, `accessibleName`: a caret that the keys move, Tab leaving it, no
// wrapping (a row stays one line and scrolls sideways), in the editor's
// fixed-width font, so that the columns line up.
QPlainTextEdit *NewMatrixTextView(const QString &accessibleName);

// Puts `text` on the clipboard, and a screen reader says "Skopiowano." over
// `from`.
void CopyWhole(QWidget *from, const QString &text);

// Puts the LaTeX `latex` on the clipboard, and a screen reader says
// "Skopiowano jako LaTeX." over `from`.
void CopyAsLatex(QWidget *from, const QString &latex);

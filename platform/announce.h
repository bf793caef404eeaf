// What a screen reader says when a command ends: one sentence, spoken once,
// with the focus left where it is and nothing on screen changed.
#pragma once

class QString;
class QWidget;

// Has a screen reader speak `sentence` now, for `widget`'s window. The
// sentence becomes the name of a notification inside a status bar, both of
// size 0 x 0, that the outermost window over `widget` (the one that owns
// the dialog that it stands in, if any) gets the first time; the
// notification is hidden, renamed and shown again, so that the same
// sentence twice is spoken twice. Orca 43 speaks exactly the name of a
// notification that a status bar holds when it is shown (Qt 6.4 has no
// announcement event), but in a dialog it first speaks the dialog's title
// and labels again. Does nothing while no assistive technology listens.
void Announce(QWidget *widget, const QString &sentence);

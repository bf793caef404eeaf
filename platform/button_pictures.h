// The pictures that the window's buttons show to the left of their captions.
#pragma once

#include <QIcon>

enum class ButtonPicture {
    Close, // a door standing ajar in its frame
    Help,  // a question mark
    Retry, // two green arrows that follow each other in a circle
};

// The picture drawn for this program at 16, 24, 32 and 48 px and built into
// it, so it is the same on every desktop; no icon theme is asked. QIcon draws
// the greyed form of a disabled button from it.
QIcon LoadButtonPicture(ButtonPicture picture);

/*
 * Builds each button picture from resource images: a file stem chosen per picture, and one PNG per
 * size added to a single QIcon.
 */
#include "platform/button_pictures.h"

#include <QString>

namespace {

const char *FileStem(ButtonPicture picture)
{
    switch (picture) {
    case ButtonPicture::Close:
        return "close";
    case ButtonPicture::Help:
        return "help";
    case ButtonPicture::Retry:
        return "retry";
    }
    return "";
}

} // namespace

QIcon LoadButtonPicture(ButtonPicture picture)
{
    QIcon icon;
    // One file per size: Help at 24 gives ":/pictures/help-24.png".
    for (const int size : {16, 24, 32, 48})
        icon.addFile(QStringLiteral(":/pictures/%1-%2.png").arg(QLatin1String(FileStem(picture))).arg(size),
                     QSize(size, size));
    return icon;
}

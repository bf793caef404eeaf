#include "platform/stock_pictures.h"

#include <QGuiApplication>
#include <QStringList>

#include <cstring>
#include <optional>

#include "platform/icon_theme.h"

namespace {

// Qt's own styles on Linux: their pictures are those of QCommonStyle.
bool IsQtCommonStyle(const QStyle *style)
{
    const char *name = style->metaObject()->className();
    return std::strcmp(name, "QFusionStyle") == 0 || std::strcmp(name, "QWindowsStyle") == 0
           || std::strcmp(name, "QCommonStyle") == 0;
}

// The icon names QCommonStyle asks the theme for before it draws a picture of
// its own (standardIcon, and standardPixmap where the icon comes from it).
std::optional<QStringList> NamesTheStyleAsks(QStyle::StandardPixmap standard)
{
    switch (standard) {
    case QStyle::SP_DialogCloseButton:
        return QStringList{QStringLiteral("window-close")};
    case QStyle::SP_MessageBoxQuestion:
        return QStringList{QStringLiteral("dialog-question"), QStringLiteral("help")};
    case QStyle::SP_BrowserReload:
        return QStringList{QStringLiteral("view-refresh")};
    default:
        return std::nullopt;
    }
}

// QCommonStyle asks the theme only while the application follows the
// desktop's settings. Nothing else reads the setting meanwhile.
class DesktopSettingsIgnored {
public:
    DesktopSettingsIgnored()
        : was_(QGuiApplication::desktopSettingsAware())
    {
        QGuiApplication::setDesktopSettingsAware(false);
    }
    ~DesktopSettingsIgnored() { QGuiApplication::setDesktopSettingsAware(was_); }
    DesktopSettingsIgnored(const DesktopSettingsIgnored &) = delete;
    DesktopSettingsIgnored &operator=(const DesktopSettingsIgnored &) = delete;

private:
    bool was_;
};

} // namespace

QList<QIcon> StockPictures(const QList<StockPicture> &wanted, const QStyle *style)
{
    QStringList names;
    bool styleKnown = IsQtCommonStyle(style);
    for (const StockPicture &picture : wanted) {
        names.append(picture.themeName);
        const std::optional<QStringList> asked = NamesTheStyleAsks(picture.standard);
        if (asked)
            names += *asked;
        else
            styleKnown = false;
    }

    QList<QIcon> pictures;
    if (!styleKnown || IconThemeMayHave(names)) {
        for (const StockPicture &picture : wanted)
            pictures.append(QIcon::fromTheme(picture.themeName, style->standardIcon(picture.standard)));
        return pictures;
    }
    // Neither our names nor the style's are in the theme: the style's own
    // pictures, as it would draw them after asking the theme in vain.
    const DesktopSettingsIgnored ignored;
    for (const StockPicture &picture : wanted)
        pictures.append(style->standardIcon(picture.standard));
    return pictures;
}

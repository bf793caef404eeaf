#include "platform/announce.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

namespace {

// The status bar and the notification: widgets of size 0 x 0 that draw
// nothing and take no focus, known to assistive technology by their role.
class AnnouncementPart : public QWidget {
    Q_OBJECT

public:
    AnnouncementPart(QWidget *parent, QAccessible::Role role)
        : QWidget(parent)
        , role_(role)
    {
        // Resized, so that showing it does not size it to a hint.
        setGeometry(0, 0, 0, 0);
    }

    QAccessible::Role Role() const { return role_; }

private:
    const QAccessible::Role role_;
};

QAccessibleInterface *AnnouncementInterface(const QString &, QObject *object)
{
    if (auto *part = qobject_cast<AnnouncementPart *>(object))
        return new QAccessibleWidget(part, part->Role());
    return nullptr;
}

AnnouncementPart *DirectPart(QWidget *parent)
{
    return parent->findChild<AnnouncementPart *>(QString(), Qt::FindDirectChildrenOnly);
}

// The window's notification, made with its status bar on first use.
AnnouncementPart *Notification(QWidget *window)
{
    if (AnnouncementPart *bar = DirectPart(window))
        return DirectPart(bar);
    static const bool installed = [] {
        QAccessible::installFactory(AnnouncementInterface);
        return true;
    }();
    Q_UNUSED(installed);
    auto *bar = new AnnouncementPart(window, QAccessible::StatusBar);
    auto *notification = new AnnouncementPart(bar, QAccessible::Notification);
    notification->hide();
    bar->show();
    return notification;
}

// The window that owns `widget`'s window, and so on to one that no window
// owns: the main window over a dialog.
QWidget *OutermostWindow(QWidget *widget)
{
    QWidget *window = widget->window();
    while (window->parentWidget())
        window = window->parentWidget()->window();
    return window;
}

} // namespace

void Announce(QWidget *widget, const QString &sentence)
{
    if (!QAccessible::isActive())
        return;
    AnnouncementPart *notification = Notification(OutermostWindow(widget));
    notification->hide();
    notification->setAccessibleName(sentence);
    notification->show();
}

// moc's output for AnnouncementPart, which this file declares.
#include "announce.moc"

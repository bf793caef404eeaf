// What a screen reader is told, recorded in a test: the events that Qt sends
// to assistive technology while a ToldEvents lives.
#pragma once

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QSize>
#include <QString>
#include <QWidget>

// Qt tells assistive technology anything only while the platform has turned
// accessibility on, which the offscreen platform never does. The switch is
// Qt's private QPlatformAccessibility::setActive (the one that Qt's own tests
// use), declared here as Qt 6.4 has it, since the private headers are not
// installed. ToldEvents verifies that it works: isActive() must follow it.
class QPlatformAccessibility {
public:
    void setActive(bool active);
};
class QPlatformIntegration {
public:
    QPlatformAccessibility *accessibility() const;
};
class QGuiApplicationPrivate {
public:
    static QPlatformIntegration *platform_integration;
};

namespace accessibility_events {

struct Told {
    QAccessible::Event type = QAccessible::InvalidEvent;
    const QObject *object = nullptr;
    int selectionStart = -1;
    int selectionEnd = -1;
    int cursor = -1;
    // Of a text inserted or removed: the text, and where.
    QString text;
    int at = -1;
    // Of an object shown or focused (a menu's item too), as it was at that
    // moment: its role, name, description and whether it was disabled, its
    // parent's role, and the size of its widget and of the parent widget.
    QAccessible::Role role = QAccessible::NoRole;
    QString name;
    QString description;
    bool disabled = false;
    QAccessible::Role parentRole = QAccessible::NoRole;
    QSize size;
    QSize parentSize;
};

inline void RecordObject(QAccessibleEvent *event, Told &told)
{
    QAccessibleInterface *object = event->accessibleInterface();
    if (!object)
        return;
    told.role = object->role();
    told.name = object->text(QAccessible::Name);
    told.description = object->text(QAccessible::Description);
    told.disabled = object->state().disabled;
    if (const QAccessibleInterface *parent = object->parent())
        told.parentRole = parent->role();
    if (const auto *widget = qobject_cast<const QWidget *>(event->object())) {
        told.size = widget->size();
        if (widget->parentWidget())
            told.parentSize = widget->parentWidget()->size();
    }
}

inline QList<Told> &Recorded()
{
    static QList<Told> told;
    return told;
}

inline void Record(QAccessibleEvent *event)
{
    Told told;
    told.type = event->type();
    told.object = event->object();
    if (event->type() == QAccessible::TextSelectionChanged) {
        const auto *selection = static_cast<QAccessibleTextSelectionEvent *>(event);
        told.selectionStart = selection->selectionStart();
        told.selectionEnd = selection->selectionEnd();
    }
    if (event->type() == QAccessible::TextSelectionChanged || event->type() == QAccessible::TextCaretMoved)
        told.cursor = static_cast<QAccessibleTextCursorEvent *>(event)->cursorPosition();
    if (event->type() == QAccessible::TextInserted) {
        const auto *inserted = static_cast<QAccessibleTextInsertEvent *>(event);
        told.text = inserted->textInserted();
        told.at = inserted->changePosition();
    }
    if (event->type() == QAccessible::TextRemoved) {
        const auto *removed = static_cast<QAccessibleTextRemoveEvent *>(event);
        told.text = removed->textRemoved();
        told.at = removed->changePosition();
    }
    if (event->type() == QAccessible::TextUpdated) {
        const auto *updated = static_cast<QAccessibleTextUpdateEvent *>(event);
        told.text = updated->textRemoved() + QLatin1Char('>') + updated->textInserted();
        told.at = updated->changePosition();
    }
    if (event->type() == QAccessible::ObjectShow || event->type() == QAccessible::Focus)
        RecordObject(event, told);
    Recorded() << told;
}

// Accessibility on and every event recorded, from construction until
// destruction; one at a time.
class ToldEvents {
public:
    ToldEvents()
    {
        Recorded().clear();
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(true);
        QAccessible::installUpdateHandler(Record);
    }
    ~ToldEvents()
    {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platform_integration->accessibility()->setActive(false);
    }
    ToldEvents(const ToldEvents &) = delete;
    ToldEvents &operator=(const ToldEvents &) = delete;

    // Whether the switch took: without it nothing is recorded.
    bool active() const { return QAccessible::isActive(); }

    const QList<Told> &told() const { return Recorded(); }
    void clear() { Recorded().clear(); }

    // How many events of `type` about `object` have been told.
    qsizetype count(QAccessible::Event type, const QObject *object) const
    {
        qsizetype n = 0;
        for (const Told &t : Recorded())
            n += t.type == type && t.object == object;
        return n;
    }
};

} // namespace accessibility_events

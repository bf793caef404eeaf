/*
 * Gives each DescribedMenuItem its own accessibility interface. The constructor installs a factory
 * once, and that factory answers only for DescribedMenuItem objects. The interface reads the name,
 * letter, state and place from the item and from the first menu that shows it. It also gives a
 * disabled item's tooltip as its description.
 */
#include "platform/described_menu_item.h"

#include <QAccessibleObject>
#include <QKeySequence>
#include <QMenu>
#include <QStyle>
#include <QWindow>

namespace {

// Where "&" marks the item's letter: the first "&" before anything but
// another "&"; -1 for none.
qsizetype LetterMark(const QString &text)
{
    // Each "&&" is skipped as a pair, and a "&" in the last place has no letter after it, so
    // "A&&B&c" gives 4.
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == QLatin1Char('&')) {
            if (text[i + 1] != QLatin1Char('&'))
                return i;
            ++i;
        }
    }
    return -1;
}

// The caption as it reads: without the "&" marks, "&&" as one "&".
QString WithoutMarks(const QString &text)
{
    QString read;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A "&" is dropped and the character after it is kept, so "&&" leaves one "&" and
        // "&odwrotna" leaves "odwrotna"; a final "&" stays.
        if (text[i] == QLatin1Char('&') && i + 1 < text.size())
            ++i;
        read += text[i];
    }
    return read;
}

// Answers as Qt's interface of a menu item does, and describes.
class DescribedMenuItemAccessible : public QAccessibleObject, public QAccessibleActionInterface {
public:
    explicit DescribedMenuItemAccessible(QAction *item)
        : QAccessibleObject(item)
    {
    }

    QWindow *window() const override { return Menu() ? Menu()->window()->windowHandle() : nullptr; }
    QAccessibleInterface *parent() const override { return QAccessible::queryAccessibleInterface(Menu()); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QString text(QAccessible::Text t) const override;
    QAccessible::State state() const override;
    QRect rect() const override;

    // Only the action interface is offered, which makes the press action below reachable.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface *>(this) : nullptr;
    }
    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        // A disabled item ignores the press, as a click on it would.
        if (name == pressAction() && Item()->isEnabled())
            Item()->trigger();
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

private:
    QAction *Item() const { return static_cast<QAction *>(object()); }
    // The menu that shows the item.
    QMenu *Menu() const
    {
        // The first menu among the item's associated objects. With none, window() and rect() are
        // empty, and focused and hotTracked stay false.
        for (QObject *shower : Item()->associatedObjects()) {
            if (auto *menu = qobject_cast<QMenu *>(shower))
                return menu;
        }
        return nullptr;
    }
};

QString DescribedMenuItemAccessible::text(QAccessible::Text t) const
{
    const QString caption = Item()->text();
    switch (t) {
    case QAccessible::Name:
        return WithoutMarks(caption);
    case QAccessible::Description:
        // An enabled item has no description, even with a tooltip set.
        return Item()->isEnabled() ? QString() : Item()->toolTip();
    case QAccessible::Accelerator: {
        if (!Item()->shortcut().isEmpty())
            return Item()->shortcut().toString();
        // Without a shortcut, the marked letter is used: "&Działania na wierszach…" gives the
        // native name of Alt followed by "D".
        const qsizetype mark = LetterMark(caption);
        return mark < 0 ? QString() : QKeySequence(Qt::ALT).toString(QKeySequence::NativeText) + caption[mark + 1];
    }
    default:
        return QString();
    }
}

QAccessible::State DescribedMenuItemAccessible::state() const
{
    QAccessible::State state;
    const QMenu *menu = Menu();
    // Invisible while its menu is not shown, or while the item itself is hidden.
    state.invisible = (menu && !menu->testAttribute(Qt::WA_WState_Visible)) || !Item()->isVisible();
    state.focused = menu && menu->activeAction() == Item();
    state.hotTracked = menu && menu->style()->styleHint(QStyle::SH_Menu_MouseTracking, nullptr, menu);
    state.disabled = !Item()->isEnabled();
    state.checked = Item()->isChecked();
    state.checkable = Item()->isCheckable();
    return state;
}

QRect DescribedMenuItemAccessible::rect() const
{
    const QMenu *menu = Menu();
    // The item's place inside the menu, moved to screen coordinates.
    return menu ? menu->actionGeometry(Item()).translated(menu->mapToGlobal(QPoint(0, 0))) : QRect();
}

QAccessibleInterface *DescribedMenuItemInterface(const QString &, QObject *object)
{
    // Any other object gets nullptr, which leaves it to Qt's own interfaces.
    if (auto *item = qobject_cast<DescribedMenuItem *>(object))
        return new DescribedMenuItemAccessible(item);
    return nullptr;
}

} // namespace

DescribedMenuItem::DescribedMenuItem(const QString &text, QObject *parent)
    : QAction(text, parent)
{
    // A function-local static, so only the first item constructed installs the factory.
    static const bool installed = [] {
        QAccessible::installFactory(DescribedMenuItemInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_described_menu_item.cpp"

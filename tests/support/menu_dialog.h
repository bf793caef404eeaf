// The editor's menu opened from the keyboard, and the modal dialog that one
// of its items brings up, handed to a test while it is up.
#pragma once

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

#include "app/form2.h"

// Opens the editor's menu from the keyboard and presses `key` in it; the
// menu's captions, "-" for a separator, and whether the last item can be
// chosen go to `captions` and `lastEnabled`. A key that chooses nothing
// leaves the menu closed all the same, so the test goes on.
inline void PressInMenu(Qt::Key key, QStringList *captions = nullptr, bool *lastEnabled = nullptr)
{
    QTimer::singleShot(0, [=] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        for (const QAction *action : menu->actions()) {
            if (captions)
                *captions << (action->isSeparator() ? QStringLiteral("-") : action->text());
            if (lastEnabled)
                *lastEnabled = action->isEnabled();
        }
        QTest::keyClick(menu, key);
        if (menu->isVisible())
            menu->close();
    });
    Form2->Memo1->setFocus();
    QTest::keyClick(Form2->Memo1, Qt::Key_F10, Qt::ShiftModifier);
}

// Whether the dialog takes the user's keys: it is the active window and one
// of its widgets has the focus. A loaded run may show it a moment before.
inline bool TakesKeys(QDialog *dialog)
{
    return QTest::qWaitForWindowActive(dialog) && QTest::qWaitFor([dialog] {
               QWidget *focus = QApplication::focusWidget();
               return QGuiApplication::focusWindow() == dialog->windowHandle() && focus && dialog->isAncestorOf(focus);
           });
}

// Calls `open`, which brings up a modal dialog of type T and returns once it
// has closed, and runs `act` on the dialog from within its event loop: once
// it is visible and `ready` (when given) says so, asked every 10 ms. `act`
// leaves the dialog closed and says whether the test could act on it. False
// when no dialog came, or `act` said false.
template <typename T>
bool WithModalDialog(const std::function<void()> &open, const std::function<bool(T *)> &ready,
                     const std::function<bool(T *)> &act)
{
    bool came = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *dialog = qobject_cast<T *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible() || (ready && !ready(dialog)))
            return;
        poll.stop();
        came = act(dialog);
    });
    poll.start(10);
    open();
    return came;
}

#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>

namespace {

// Owned by the main window, not by "the active one": right after a box
// closes there is none, and the next box of a series would land anywhere on
// the screen, without the program's icon.
QPointer<QWidget> Owner;

} // namespace

void SetErrorBoxOwner(QWidget *owner)
{
    Owner = owner;
}

void ShowErrorBox(const QString &text)
{
    QWidget *owner = Owner ? Owner.data() : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("BŁĄD !!!"), text, QMessageBox::Ok, owner);
    box.exec();
}

#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

#include "app/form2.h"

void ShowErrorBox(const QString &text)
{
    // Owned by the main window, not by "the active one": right after a box
    // closes there is none, and the next box of a series would land anywhere
    // on the screen, without the program's icon.
    QWidget *owner = Form2 ? Form2 : QApplication::activeWindow();
    QMessageBox box(QMessageBox::Critical, QStringLiteral("BŁĄD !!!"), text, QMessageBox::Ok, owner);
    box.exec();
}

#include "platform/error_box.h"

#include <QApplication>
#include <QMessageBox>

void ShowErrorBox(const QString &text)
{
    QMessageBox box(QMessageBox::Critical, QStringLiteral("BŁĄD !!!"), text, QMessageBox::Ok,
                    QApplication::activeWindow());
    box.exec();
}

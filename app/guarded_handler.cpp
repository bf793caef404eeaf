/*
 * Catches whatever a handler throws and shows it in the error box, so no exception reaches Qt's
 * event loop.
 */
#include "app/guarded_handler.h"

#include <exception>

#include <QString>

#include "platform/error_box.h"

void RunGuarded(const std::function<void()> &body)
{
    try {
        body();
    } catch (const std::exception &error) {
        ShowErrorBox(QString::fromUtf8(error.what()));
    } catch (...) {
        ShowErrorBox(QStringLiteral("Nieznany błąd"));
    }
}

#include <QApplication>

#include "app/form2.h"
#include "platform/toolkit_translation.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // How task bars and menus find the program's name and entry; the window
    // carries its own icon.
    QApplication::setApplicationName(QStringLiteral("macierz-odwrotna"));
    QGuiApplication::setDesktopFileName(QStringLiteral(APP_ID));
    InstallToolkitTranslation(ToolkitTranslationsDir());

    TForm2 window;
    Form2 = &window;
    window.show();
    return app.exec();
}

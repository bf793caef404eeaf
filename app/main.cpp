#include <QApplication>

#include "app/form2.h"
#include "platform/toolkit_translation.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    InstallToolkitTranslation(ToolkitTranslationsDir());
    TForm2 window;
    Form2 = &window;
    window.show();
    return app.exec();
}

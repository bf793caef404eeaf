#include <QApplication>

#include "app/form2.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    TForm2 window;
    Form2 = &window;
    window.show();
    return app.exec();
}

// Closing the window ends the event loop, and so the program: each way of
// closing, named by the argument, must make exec() return 0 with no box.
#include <QApplication>
#include <QCloseEvent>
#include <QTest>
#include <QTimer>

#include "app/form2.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QString how = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("alt-z");
    TForm2 window;
    Form2 = &window;
    window.show();

    QTimer::singleShot(100, [&] {
        window.activateWindow();
        if (how == QLatin1String("alt-z"))
            QTest::keyClick(&window, Qt::Key_Z, Qt::AltModifier);
        else if (how == QLatin1String("button"))
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
        else if (how == QLatin1String("enter")) {
            window.BitBtn1->setFocus();
            QTest::keyClick(window.BitBtn1, Qt::Key_Return);
        } else // the title bar's close button and Alt+F4 ask the window to close
            window.close();
    });
    QTimer::singleShot(5000, [] {
        qCritical("the window did not close, or a box stopped it");
        QCoreApplication::exit(1);
    });
    return app.exec();
}

// Opens the window, runs Example 1 and saves the window's picture to the
// file named by the argument: the README's screenshot (`make screenshot`).
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "app/form2.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: screenshot <file.png>");
        return 2;
    }
    TForm2 window;
    Form2 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    QTest::qWait(50);
    return window.grab().save(QString::fromLocal8Bit(argv[1])) ? 0 : 1;
}

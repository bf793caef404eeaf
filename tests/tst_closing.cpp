// Closing the window ends the program: each way of closing makes the event
// loop return 0, with no box on the way.
#include <QApplication>
#include <QTest>
#include <QTimer>

#include "app/form2.h"
#include "support/box_recorder.h"

namespace {

enum class Way { AltZ, Button, Enter, WindowClose };

} // namespace

Q_DECLARE_METATYPE(Way)

class TestClosing : public QObject {
    Q_OBJECT

private slots:
    void endsTheProgram_data();
    void endsTheProgram();
};

void TestClosing::endsTheProgram_data()
{
    QTest::addColumn<Way>("way");

    QTest::newRow("Alt+Z") << Way::AltZ;
    QTest::newRow("Zamknij clicked") << Way::Button;
    QTest::newRow("Enter on Zamknij") << Way::Enter;
    // The title bar's close button and Alt+F4 ask the window to close.
    QTest::newRow("the window asked to close") << Way::WindowClose;
}

// The window as main() runs it; exec() returns when the last window closes.
void TestClosing::endsTheProgram()
{
    QFETCH(Way, way);

    TForm2 window;
    Form2 = &window;
    window.show();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // A box that stopped the close would be closed and recorded.
    BoxRecorder recorder;

    QTimer::singleShot(0, &window, [&window, way] {
        switch (way) {
        case Way::AltZ:
            QTest::keyClick(&window, Qt::Key_Z, Qt::AltModifier);
            break;
        case Way::Button:
            QTest::mouseClick(window.BitBtn1, Qt::LeftButton);
            break;
        case Way::Enter:
            window.BitBtn1->setFocus();
            QTest::keyClick(window.BitBtn1, Qt::Key_Return);
            break;
        case Way::WindowClose:
            window.close();
            break;
        }
    });
    QTimer stuck;
    stuck.setSingleShot(true);
    connect(&stuck, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    stuck.start(5000);

    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window.isVisible());
    QCOMPARE(recorder.texts(), QStringList());
    Form2 = nullptr;
}

QTEST_MAIN(TestClosing)
#include "tst_closing.moc"

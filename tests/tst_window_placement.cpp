// Where the window first stands: at its own place where the screen allows,
// otherwise moved left and up just enough to stay on the screen.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>

#include "app/form2.h"
#include "platform/window_placement.h"
#include "support/window_fixture.h"

class TestWindowPlacement : public QObject {
    Q_OBJECT

private slots:
    void placeOnScreen_data();
    void placeOnScreen();
    void windowOnThisScreen();
};

void TestWindowPlacement::placeOnScreen_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QMargins>("margins");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("place");

    // The window's inside, and a frame of 350 x 384 around it.
    const QSize size(346, 358);
    const QMargins frame(2, 24, 2, 2);
    // clang-format off
    QTest::newRow("fits") << size << frame << QRect(0, 0, 1024, 768) << QPoint(413, 174);
    QTest::newRow("touches the right and bottom edges") << size << frame << QRect(0, 0, 763, 558) << QPoint(413, 174);
    QTest::newRow("one pixel too narrow") << size << frame << QRect(0, 0, 762, 768) << QPoint(412, 174);
    QTest::newRow("too narrow and too low") << size << frame << QRect(0, 0, 640, 512) << QPoint(290, 128);
    QTest::newRow("panel at the bottom") << size << frame << QRect(0, 0, 1024, 540) << QPoint(413, 156);
    QTest::newRow("smaller than the frame") << size << frame << QRect(0, 0, 320, 240) << QPoint(0, 0);
    QTest::newRow("smaller, below a top panel") << size << frame << QRect(0, 24, 320, 216) << QPoint(0, 24);
    QTest::newRow("narrower only") << size << frame << QRect(0, 0, 300, 768) << QPoint(0, 174);
    // A 1600 x 1000 screen at scale 2 under X11: before the window is mapped
    // no frame is known, and the window alone is kept inside; once it is,
    // the frame (1, 10, 1, 1 logical pixels there) is.
    QTest::newRow("scale 2, no frame known yet") << size << QMargins() << QRect(0, 0, 800, 500) << QPoint(413, 142);
    QTest::newRow("scale 2, the frame known") << size << QMargins(1, 10, 1, 1) << QRect(0, 0, 800, 500) << QPoint(413, 131);
    // Only the frame's margins take the window past an edge.
    QTest::newRow("the margins reach past the bottom") << size << QMargins(1, 10, 1, 1) << QRect(0, 0, 1024, 540) << QPoint(413, 171);
    QTest::newRow("the margins reach past the right") << size << QMargins(1, 10, 1, 1) << QRect(0, 0, 759, 768) << QPoint(411, 174);
    QTest::newRow("the inside alone fits") << size << QMargins() << QRect(0, 0, 759, 532) << QPoint(413, 174);
    // clang-format on
}

void TestWindowPlacement::placeOnScreen()
{
    QFETCH(QSize, size);
    QFETCH(QMargins, margins);
    QFETCH(QRect, available);
    QFETCH(QPoint, place);

    QCOMPARE(PlaceOnScreen(QPoint(413, 174), size, margins, available), place);
}

// The real window on the screen that CTest gives this process (see the
// screens/ folder): a large one, a scaled 1280 x 1024 one, and a tiny one.
void TestWindowPlacement::windowOnThisScreen()
{
    QVERIFY(OpenForm2());
    const QScreen *screen = QGuiApplication::primaryScreen();
    const QRect available = screen->availableGeometry();
    const QRect frame = Form2->frameGeometry();
    QVERIFY2(frame.size() != Form2->size(), "the offscreen platform should give the window a frame");

    if (screen->name() == QStringLiteral("large")) {
        QCOMPARE(frame.topLeft(), QPoint(413, 174));
    } else if (screen->name() == QStringLiteral("scaled")) {
        // 640 x 512 logical pixels: the window would run off both edges.
        QCOMPARE(available.size(), QSize(640, 512));
        QVERIFY(available.contains(frame));
        QCOMPARE(frame.right(), available.right());
        QCOMPARE(frame.bottom(), available.bottom());
        QVERIFY(available.contains(Form2->Button1->mapToGlobal(Form2->Button1->rect().bottomRight())));
        QVERIFY(available.contains(Form2->BitBtn1->mapToGlobal(Form2->BitBtn1->rect().bottomRight())));
    } else if (screen->name() == QStringLiteral("tiny")) {
        QCOMPARE(frame.topLeft(), available.topLeft());
    } else {
        QFAIL(qPrintable(QStringLiteral("unknown screen ") + screen->name()));
    }
}

QTEST_MAIN(TestWindowPlacement)
#include "tst_window_placement.moc"

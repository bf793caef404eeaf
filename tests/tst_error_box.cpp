// The error box: Ctrl+C copies its message, and the box stays open for Enter
// or Escape.
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "app/form2.h"
#include "platform/error_box.h"
#include "support/window_fixture.h"

namespace {

// Ctrl+C where the user presses it: on the box's focused button.
void PressCopy(QMessageBox *box)
{
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
}

} // namespace

class TestErrorBox : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenActiveForm2()); }
    void init() { QVERIFY(ActivateForm2()); }

    void copy_data();
    void copy();
    void closesAfterCopy_data();
    void closesAfterCopy();
};

void TestErrorBox::copy_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("selectFrom"); // -1: nothing selected
    QTest::addColumn<int>("selectLength");
    QTest::addColumn<QString>("copied");

    const QString twoLines = QStringLiteral("Źle podane elementy do macierz !!!\rStopień macierzy wynosi '3'");
    QTest::newRow("one line, whole") << QStringLiteral("Źle podany stopień macierzy !!!") << -1 << 0
                                     << QStringLiteral("Źle podany stopień macierzy !!!");
    QTest::newRow("lone CR becomes LF")
        << twoLines << -1 << 0 << QStringLiteral("Źle podane elementy do macierz !!!\nStopień macierzy wynosi '3'");
    QTest::newRow("CR LF stays") << QStringLiteral("a\r\nb\rc") << -1 << 0 << QStringLiteral("a\r\nb\nc");
    QTest::newRow("the selected part") << twoLines << 4 << 6 << QStringLiteral("podane");
}

// Ctrl+C copies the selection, or else the whole message; the box stays open
// and modal.
void TestErrorBox::copy()
{
    QFETCH(QString, message);
    QFETCH(int, selectFrom);
    QFETCH(int, selectLength);
    QFETCH(QString, copied);

    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString clipboard;
    bool openAfterCopy = false;
    BoxRecorder recorder;
    recorder.beforeClose = [&](QMessageBox *box) {
        if (selectFrom >= 0)
            box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))->setSelection(selectFrom, selectLength);
        PressCopy(box);
        clipboard = QApplication::clipboard()->text();
        openAfterCopy = box->isVisible() && QApplication::activeModalWidget() == box;
    };
    ShowErrorBox(message);
    QCOMPARE(recorder.texts(), QStringList{message});
    QVERIFY(recorder.allAreErrorBoxes());
    QCOMPARE(clipboard, copied);
    QVERIFY(openAfterCopy);
}

void TestErrorBox::closesAfterCopy_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("Enter") << int(Qt::Key_Return);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestErrorBox::closesAfterCopy()
{
    QFETCH(int, key);

    bool closedByKey = false;
    BoxRecorder recorder;
    recorder.beforeClose = [&](QMessageBox *box) {
        PressCopy(box);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        closedByKey = !box->isVisible();
    };
    ShowErrorBox(QStringLiteral("Źle podany stopień macierzy !!!"));
    QCOMPARE(recorder.boxes.size(), 1);
    QVERIFY(closedByKey);
}

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"

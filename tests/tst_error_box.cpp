// The error box: Ctrl+C copies its message, or the part selected with the
// mouse, whatever has the focus; the box stays open for Enter or Escape.
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>

#include "app/form2.h"
#include "platform/error_box.h"
#include "support/window_fixture.h"

namespace {

// Waits until the box is where the user's keys and clicks go: the focus
// window, with the focus inside it. Its shortcut answers only then, and a
// slow run may get there a moment after the box shows. False when that does
// not come in time.
bool BoxHasTheFocus(QMessageBox *box)
{
    const auto focusInBox = [box] {
        const QWidget *focus = QApplication::focusWidget();
        return QGuiApplication::focusWindow() == box->windowHandle() && focus
               && (focus == box || box->isAncestorOf(focus));
    };
    return QTest::qWaitForWindowActive(box) && QTest::qWaitFor(focusInBox);
}

// Ctrl+C where the user presses it: on the box's focused widget.
void PressCopy(QMessageBox *box)
{
    QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key_C, Qt::ControlModifier);
}

// The label that shows the box's message, found as the user sees it.
QLabel *MessageLabel(QMessageBox *box)
{
    for (QLabel *label : box->findChildren<QLabel *>()) {
        if (label->text() == box->text())
            return label;
    }
    return nullptr;
}

// What the user does in the box before Ctrl+C.
enum class Before {
    Nothing,           // the OK button keeps the focus
    Click,             // a click on the message gives its label the focus
    DragOverFirstLine, // a drag along the top of the message selects its first line
    DragThenTab,       // that, then Tab takes the focus back to the button
};

// Does it to the box's message label.
void Act(Before before, QLabel *label)
{
    const QPoint left(0, 2);
    const QPoint right(label->width() - 1, 2);
    switch (before) {
    case Before::Nothing:
        break;
    case Before::Click:
        QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(label->width() / 2, 2));
        break;
    case Before::DragOverFirstLine:
    case Before::DragThenTab:
        QTest::mousePress(label, Qt::LeftButton, {}, left);
        QTest::mouseMove(label, right);
        QTest::mouseRelease(label, Qt::LeftButton, {}, right);
        if (before == Before::DragThenTab)
            QTest::keyClick(label, Qt::Key_Tab);
        break;
    }
}

} // namespace

Q_DECLARE_METATYPE(Before)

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
    QTest::addColumn<Before>("before");
    QTest::addColumn<QString>("copied");

    const QString oneLine = QStringLiteral("Źle podany stopień macierzy !!!");
    const QString twoLines = QStringLiteral("Źle podane elementy do macierz !!!\rStopień macierzy wynosi '3'");
    const QString twoLinesCopied = QStringLiteral("Źle podane elementy do macierz !!!\nStopień macierzy wynosi '3'");
    QTest::newRow("one line, whole") << oneLine << Before::Nothing << oneLine;
    QTest::newRow("lone CR becomes LF") << twoLines << Before::Nothing << twoLinesCopied;
    QTest::newRow("CR LF stays") << QStringLiteral("a\r\nb\rc") << Before::Nothing << QStringLiteral("a\r\nb\nc");
    QTest::newRow("after a click, whole") << oneLine << Before::Click << oneLine;
    QTest::newRow("after a click, lone CR becomes LF") << twoLines << Before::Click << twoLinesCopied;
    QTest::newRow("the part selected with the mouse")
        << twoLines << Before::DragOverFirstLine << QStringLiteral("Źle podane elementy do macierz !!!");
    // The label drops its selection with the focus, as the box relies on.
    QTest::newRow("a selection, then Tab") << twoLines << Before::DragThenTab << twoLinesCopied;
}

// Ctrl+C copies the selection, or else the whole message, wherever the focus
// is; the box stays open and modal.
void TestErrorBox::copy()
{
    QFETCH(QString, message);
    QFETCH(Before, before);
    QFETCH(QString, copied);

    QApplication::clipboard()->setText(QStringLiteral("before"));
    QString clipboard;
    bool labelFound = false;
    bool focusOnLabel = false;
    bool selectionShown = false;
    bool openAfterCopy = false;
    bool focused = false;
    BoxRecorder recorder;
    recorder.beforeClose = [&](QMessageBox *box) {
        focused = BoxHasTheFocus(box);
        QLabel *label = MessageLabel(box);
        labelFound = label != nullptr;
        if (label)
            Act(before, label);
        focusOnLabel = label && box->focusWidget() == label;
        selectionShown = label && label->hasSelectedText();
        PressCopy(box);
        clipboard = QApplication::clipboard()->text();
        openAfterCopy = box->isVisible() && QApplication::activeModalWidget() == box;
    };
    ShowErrorBox(message);
    QCOMPARE(recorder.texts(), QStringList{message});
    QVERIFY(recorder.allAreErrorBoxes());
    QVERIFY(focused);
    QVERIFY(labelFound);
    QCOMPARE(focusOnLabel, before == Before::Click || before == Before::DragOverFirstLine);
    QCOMPARE(selectionShown, before == Before::DragOverFirstLine);
    QCOMPARE(clipboard, copied);
    QVERIFY(openAfterCopy);
}

void TestErrorBox::closesAfterCopy_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<Before>("before");
    QTest::newRow("Enter") << int(Qt::Key_Return) << Before::Nothing;
    QTest::newRow("Escape") << int(Qt::Key_Escape) << Before::Nothing;
    QTest::newRow("Enter, focus on the message") << int(Qt::Key_Return) << Before::Click;
    QTest::newRow("Escape, focus on the message") << int(Qt::Key_Escape) << Before::Click;
}

void TestErrorBox::closesAfterCopy()
{
    QFETCH(int, key);
    QFETCH(Before, before);

    bool closedByKey = false;
    bool focused = false;
    BoxRecorder recorder;
    recorder.beforeClose = [&](QMessageBox *box) {
        focused = BoxHasTheFocus(box);
        if (QLabel *label = MessageLabel(box))
            Act(before, label);
        PressCopy(box);
        QTest::keyClick(box->focusWidget() ? box->focusWidget() : box, Qt::Key(key));
        closedByKey = !box->isVisible();
    };
    ShowErrorBox(QStringLiteral("Źle podany stopień macierzy !!!"));
    QCOMPARE(recorder.boxes.size(), 1);
    QVERIFY(focused);
    QVERIFY(closedByKey);
}

QTEST_MAIN(TestErrorBox)
#include "tst_error_box.moc"

/*
 * Every 5 ms the recorder looks at the active modal widget. When that widget is a visible
 * QMessageBox, it appends the box's title, icon, text, buttons, owner, modality, frame and icon
 * image to `boxes`. It then calls `beforeClose`, and closes the box with OK or rejects it.
 * BoxList's checks read only those recorded values.
 */
#include "support/box_recorder.h"

#include <QAbstractButton>
#include <QApplication>

BoxRecorder::BoxRecorder()
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { closeModalBox(); });
    timer_.start();
}

void BoxRecorder::closeModalBox()
{
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
    for (QAbstractButton *button : box->buttons()) {
        // A custom button maps to NoButton, so it adds no flag and shows up only in `buttonTexts`.
        buttons |= box->standardButton(button);
        buttonTexts.append(button->text());
    }
    boxes.append({box->windowTitle(), box->icon(), box->text(), buttons, buttonTexts, box->parentWidget(),
                  box->windowModality(), box->frameGeometry(), box->windowIcon().pixmap(48, 48).toImage()});
    if (beforeClose) {
        beforeClose(box);
        // The hook closed the box itself, so it must not be clicked or rejected a second time.
        if (!box->isVisible())
            return;
    }
    if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}

QStringList BoxList::texts() const
{
    QStringList result;
    for (const RecordedBox &box : *this)
        result.append(box.text);
    return result;
}

bool BoxList::allAreErrorBoxes() const
{
    for (const RecordedBox &box : *this) {
        // The flags must equal Ok exactly, so a box that also has Cancel fails.
        if (box.caption != QStringLiteral("BŁĄD !!!") || box.icon != QMessageBox::Critical
            || box.buttons != QMessageBox::Ok)
            return false;
    }
    return true;
}

bool BoxList::allStandOver(const QWidget *window) const
{
    const QPoint centre = window->frameGeometry().center();
    const QImage icon = window->windowIcon().pixmap(48, 48).toImage();
    for (const RecordedBox &box : *this) {
        // Manhattan distance, so a centre off by (3, 5) gives 8 and still passes, while (5, 4)
        // gives 9 and fails.
        if (box.owner != window || box.modality != Qt::ApplicationModal || box.windowIcon != icon
            || (box.frame.center() - centre).manhattanLength() > 8)
            return false;
    }
    return true;
}

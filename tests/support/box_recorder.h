// Closes the modal boxes that a command shows and records what they said.
#pragma once

#include <QImage>
#include <QList>
#include <QMessageBox>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

struct RecordedBox {
    QString caption;
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
    QWidget *owner;
    Qt::WindowModality modality;
    QRect frame; // on the screen
    QImage windowIcon;
};

// The boxes of a command, in the order they were shown.
class BoxList : public QList<RecordedBox> {
public:
    // Their texts.
    QStringList texts() const;
    // Whether every box was the program's error box: caption "BŁĄD !!!",
    // the error icon and a single OK button.
    bool allAreErrorBoxes() const;
    // Whether every box was owned by `window`, application-modal, centred
    // over it (within a frame's width) and carried its icon.
    bool allStandOver(const QWidget *window) const;
};

// While it lives, every modal message box is recorded and closed with its
// OK button (rejected when it has none) as soon as it is shown.
class BoxRecorder {
public:
    BoxRecorder();

    BoxList boxes;
    // Called with each box once it is recorded, before it is closed; a box
    // that it closes is left closed.
    std::function<void(QMessageBox *)> beforeClose;

    QStringList texts() const { return boxes.texts(); }
    bool allAreErrorBoxes() const { return boxes.allAreErrorBoxes(); }
    bool allStandOver(const QWidget *window) const { return boxes.allStandOver(window); }

private:
    void closeModalBox();
    QTimer timer_;
};

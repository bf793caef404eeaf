// Closes the modal boxes that a command shows and records what they said.
#pragma once

#include <QList>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <QTimer>

struct RecordedBox {
    QString caption;
    QMessageBox::Icon icon;
    QString text;
    QMessageBox::StandardButtons buttons;
    QStringList buttonTexts;
};

// While it lives, every modal message box is recorded and closed with its
// OK button (or its default one) as soon as it is shown.
class BoxRecorder {
public:
    BoxRecorder();

    QList<RecordedBox> boxes;

    // The texts of the boxes, in the order they were shown.
    QStringList texts() const;
    // Whether every box was the program's error box: caption "BŁĄD !!!",
    // the error icon and a single OK button.
    bool allAreErrorBoxes() const;

private:
    void closeModalBox();
    QTimer timer_;
};

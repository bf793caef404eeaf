// The program's one window. Its controls carry the names of the stored
// layout (form2.ui) and are public, so that the matrix procedures reach them
// through the global Form2.
#pragma once

#include <QWidget>

#include "ui_form2.h"

class TForm2 : public QWidget, public Ui::TForm2 {
    Q_OBJECT

public:
    explicit TForm2(QWidget *parent = nullptr);

    // The Compute command. Sender is the control that started it; unused.
    void Button1Click(QObject *Sender);
    // Run once, when the window first becomes visible.
    void FormShow();
    // Example 1: fills in the 3 x 3 example and computes it.
    void BitBtn2Click(QObject *Sender);
    // Clear: empties the editor and the order, restores the default path.
    void BitBtn3Click(QObject *Sender);
    // Example 2: fills in the 4 x 4 example without computing it.
    void BitBtn4Click(QObject *Sender);
    // The editor menu's exact view: the matrix that the last Compute command
    // read, in common fractions, in a dialog of its own.
    void Memo1ExactView(QObject *Sender);
    // The editor menu's steps view: the elimination of that matrix, column
    // by column, in a dialog of its own.
    void Memo1StepsView(QObject *Sender);
    // The editor menu's row operations: the student's own operations on
    // that matrix, kept until a Compute command reads another one.
    void Memo1RowOperations(QObject *Sender);
    // The editor menu's new exercise matrix: asks for its order, determinant
    // and bounds, and puts the matrix drawn and its order in, each as one
    // undo step, without computing it.
    void Memo1ExerciseMatrix(QObject *Sender);
    // The editor menu's worksheet: its dialog, which writes the sheet's
    // files and changes nothing in the window.
    void Memo1Worksheet(QObject *Sender);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Places the window again, once, when its frame's margins are known and
    // it stands where it was first placed.
    void PlaceOnceFramed();

    bool shown_ = false;
    bool framePending_ = false;
    QPoint placedAt_; // where the window's inside stood when first placed
};

// The one window, set when start-up creates it.
extern TForm2 *Form2;

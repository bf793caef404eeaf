// The dialog of the student's own row operations over their record
// (view_texts/row_operations_text.h).
#pragma once

#include <QDialog>
#include <QString>

#include <vector>

class QLabel;
class QPlainTextEdit;
class QPushButton;
class RowOperationsText;
class SingleLineEdit;

// Titled RowOperationsTitle(), over `owner`, on `text`, which must outlive
// it and keeps what is done in it: a dialog opened again on the same text
// shows the same record and takes back the same operations. From top to
// bottom: the record (RowOperationsText::shown) in a read-only view in the
// editor's fixed-width font that does not wrap, with a keyboard caret,
// scrolled to its end after each operation; the field "&Działanie:", with
// the focus; a word-wrapped line for the last refusal or the hint's
// message, empty otherwise; "&Wykonaj" (the default), "&Cofnij" (disabled
// with nothing to take back), "&Podpowiedź", "&Kopiuj" (the whole record),
// "Kopiuj jako &LaTeX" and "&Zamknij". Enter presses the focused button,
// elsewhere Wykonaj; Escape acts as Zamknij. Above MaxRowOperationsOrder the
// record is its one sentence and only the copies and Zamknij can be chosen.
//
// A screen reader hears after Wykonaj the operation's canonical line and
// the rows that it changed (RowOperationsText::SpokenRow), after Cofnij
// "Cofnięto: " and the line taken back, every refusal, every hint, and
// "Skopiowano." or "Skopiowano jako LaTeX." after the copies.
class RowOperationsDialog : public QDialog {
    Q_OBJECT

public:
    RowOperationsDialog(QWidget *owner, RowOperationsText &text);

private:
    void Execute();
    void TakeBack();
    void ShowHint();
    void Copy();
    void CopyLatex();

    // The constructor's parts: the field with its label and the line under
    // it, and the row of buttons.
    QWidget *MakeField();
    QLayout *MakeButtons();
    // The record's units from `first` on replace those that the view shows
    // from there; the caret then at its end.
    void ShowUnits(int first);
    void SetMessage(const QString &sentence);
    void UpdateUndo();

    RowOperationsText &text_;
    // Where each unit shown begins in the view's text, and past the last.
    std::vector<int> unitStarts_;
    QPlainTextEdit *view_;
    SingleLineEdit *field_;
    QLabel *message_;
    QPushButton *execute_;
    QPushButton *undo_;
    QPushButton *hint_;
    QPushButton *copy_;
    QPushButton *copyLatex_;
    QPushButton *close_;
};

// The dialog's title: "Działania na wierszach".
QString RowOperationsTitle();

// Shows a RowOperationsDialog on `text` over `owner`, modal, and returns
// when the user has closed it.
void ShowRowOperationsDialog(QWidget *owner, RowOperationsText &text);

// A one-line edit field that keeps a pasted or dropped text up to its first
// line break, as one-line fields of desktop programs do. QLineEdit keeps the
// break: the field would hold "4\n" while it shows "4".
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

// A QLineEdit whose paste (the Paste keys, the context menu's Paste, the
// middle button's selection) and drop take the text up to its first line
// break (LF, CR or CR LF), as one undo step, like a paste; with
// mapsPastedCharacters, mapped by MapPastedCharacters() too. A text that goes in unchanged goes in as
// QLineEdit puts it; typing is QLineEdit's.
//
// Assistive technology hears of the focus before the caret or the selection
// that the field takes with it, and reads its whole text
// (single_line_edit_accessible.h).
class SingleLineEdit : public QLineEdit {
    Q_OBJECT
    // Whether pasted and dropped minus signs, full-width digits and commas
    // become "-", "0" to "9" and ",": for a number, not for a path, which is
    // used exactly as typed. Off by default.
    Q_PROPERTY(bool mapsPastedCharacters READ MapsPastedCharacters WRITE SetMapsPastedCharacters)

public:
    explicit SingleLineEdit(QWidget *parent = nullptr);

    bool MapsPastedCharacters() const { return mapsPastedCharacters_; }
    void SetMapsPastedCharacters(bool on) { mapsPastedCharacters_ = on; }

    // Pastes what the field takes of the clipboard's text over the
    // selection, if any.
    void PasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

    // Sets the whole text as one undo step of the field's own, apart from
    // the typing before and after it, so that Undo brings back the text it
    // replaced, and Undo again goes on into the earlier history. A field
    // that holds the text already is left as it is, history included.
    // (setText would clear the history.)
    void ReplaceText(const QString &text);

    // The rectangle around the caret, as QLineEdit draws it: for the
    // screen reader's character boxes.
    QRect CaretRect() const { return cursorRect(); }

protected:
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // Tells assistive technology where the caret is and what is selected.
    void ReportCaret();

    // What the field takes of a pasted or dropped text.
    QString Taken(const QString &text) const;

    bool mapsPastedCharacters_ = false;
};

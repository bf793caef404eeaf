// A one-line edit field that keeps a pasted or dropped text up to its first
// line break, as one-line fields of desktop programs do. QLineEdit keeps the
// break: the field would hold "4\n" while it shows "4".
#pragma once

#include <QClipboard>
#include <QLineEdit>
#include <QString>

// The text before the first line break (LF, CR or CR LF); the whole text
// when it holds none.
QString FirstLine(const QString &text);

// A QLineEdit whose paste (the Paste keys, the context menu's Paste, the
// middle button's selection) and drop take FirstLine() of the text, as one
// undo step, like a paste. A text without a line break goes in as QLineEdit
// puts it; typing is QLineEdit's.
class SingleLineEdit : public QLineEdit {
public:
    explicit SingleLineEdit(QWidget *parent = nullptr);

    // Pastes FirstLine() of the clipboard's text over the selection, if any.
    void PasteFirstLine(QClipboard::Mode mode = QClipboard::Clipboard);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
};

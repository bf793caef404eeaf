// The matrix editor: a plain-text editor that maps the characters which a
// matrix pasted from a document brings (a PDF's minus signs, full-width
// digits and commas) to the ones the matrix is read by.
#pragma once

#include <QPlainTextEdit>

// A QPlainTextEdit whose paste (the Paste keys, the context menu's Paste,
// the middle button's selection) and drop go in mapped by
// MapPastedCharacters(), as one undo step. Every other character goes in as
// pasted, a line separator or a no-break space too, for the reader to judge.
// Every Enter starts a real line, Shift+Enter too; Ctrl+Y redoes, as
// Ctrl+Shift+Z does. The rest of typing is QPlainTextEdit's.
class MatrixEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MatrixEditor(QWidget *parent = nullptr);

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
};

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
//
// Its context menu is Qt's, with three items after a separator: the exact
// view, the steps view and the row operations on the matrix last read,
// whose tooltips say why
// they cannot be chosen while no matrix has been read; and last, after
// another separator, a new exercise matrix, which can always be chosen. The
// menu opens at the mouse pointer from the mouse, and at the caret from the
// keyboard: the Menu key and Shift+F10. While the editor is empty, a
// placeholder text says where the menu is, and its accessible description,
// which a screen reader reads with the editor's name, says the same; it is
// empty otherwise. The arrows in the menu reach its disabled items too, and
// a screen reader reads an item of the views with its tooltip while it is
// disabled.
class MatrixEditor : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit MatrixEditor(QWidget *parent = nullptr);

    // Whether the menu's items for the matrix last read, the exact view, the
    // steps view and the row operations, can be chosen; not at first.
    void SetExactViewEnabled(bool enabled) { exactViewEnabled_ = enabled; }
    bool ExactViewEnabled() const { return exactViewEnabled_; }

signals:
    // The exact view item was chosen.
    void ExactViewRequested();
    // The steps view item was chosen.
    void StepsViewRequested();
    // The row operations item was chosen.
    void RowOperationsRequested();
    // The new exercise matrix item was chosen.
    void ExerciseMatrixRequested();
    // The worksheet item was chosen.
    void WorksheetRequested();

protected:
    void insertFromMimeData(const QMimeData *source) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // The accessible description: the placeholder while the editor is
    // empty, else nothing.
    void DescribePlaceholder();
    // Where a menu opened from the keyboard goes: just below the caret.
    QPoint CaretMenuPosition() const;
    void ShowContextMenu(const QPoint &globalPosition);

    bool exactViewEnabled_ = false;
};

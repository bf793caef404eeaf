#include "platform/matrix_editor.h"

#include <QKeyEvent>
#include <QMimeData>

#include "text/pasted_characters.h"

MatrixEditor::MatrixEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
}

void MatrixEditor::insertFromMimeData(const QMimeData *source)
{
    // A plain-text editor takes only the text of what is pasted.
    if (source && source->hasText()) {
        const QString text = source->text();
        const QString mapped = MapPastedCharacters(text);
        if (mapped != text) {
            QMimeData plain;
            plain.setText(mapped);
            QPlainTextEdit::insertFromMimeData(&plain);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void MatrixEditor::keyPressEvent(QKeyEvent *event)
{
    // Redo also answers Ctrl+Y, which X11's key bindings leave out.
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier) {
        redo();
        event->accept();
        return;
    }
    // Shift+Enter would put a line separator inside a line: it looks like a
    // new line but is not one, and the matrix check would reject it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

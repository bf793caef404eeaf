#include "platform/matrix_editor.h"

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

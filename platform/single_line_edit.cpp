#include "platform/single_line_edit.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

QString FirstLine(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r'))
            return text.left(i);
    }
    return text;
}

namespace {

// QLineEdit's undo history joins an insert() with the typing before and
// after it, but every move of the cursor ends a step: moving away and back
// ends one where the cursor stands, as a paste does.
void EndUndoStep(QLineEdit *edit)
{
    const int at = edit->cursorPosition();
    if (at > 0) {
        edit->setCursorPosition(at - 1);
        edit->setCursorPosition(at);
    } else if (!edit->text().isEmpty()) {
        edit->setCursorPosition(1);
        edit->setCursorPosition(0);
    }
}

} // namespace

SingleLineEdit::SingleLineEdit(QWidget *parent)
    : QLineEdit(parent)
{
}

void SingleLineEdit::PasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        if (mode == QClipboard::Clipboard)
            paste();
        else if (!text.isEmpty())
            insert(text);
        return;
    }
    // Removing a selection ends a step of its own.
    if (!hasSelectedText())
        EndUndoStep(this);
    insert(line);
    EndUndoStep(this);
}

void SingleLineEdit::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Paste) && !isReadOnly()) {
        PasteFirstLine();
        event->accept();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void SingleLineEdit::contextMenuEvent(QContextMenuEvent *event)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    // The menu's Paste, found by its caption ("&Paste", translated, then a
    // tab and its keys), pastes the first line too.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteFirstLine(); });
        }
    }
    menu->exec(event->globalPos());
}

void SingleLineEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    const QString text = dropped && dropped->hasText() ? dropped->text() : QString();
    const QString line = FirstLine(text);
    if (line.size() == text.size()) {
        QLineEdit::dropEvent(event);
        return;
    }
    QMimeData firstLine;
    firstLine.setText(line);
    QDropEvent cut(event->position(), event->possibleActions(), &firstLine, event->buttons(), event->modifiers(),
                   event->type());
    cut.setDropAction(event->dropAction());
    QLineEdit::dropEvent(&cut);
    event->setDropAction(cut.dropAction());
    event->setAccepted(cut.isAccepted());
}

void SingleLineEdit::mouseReleaseEvent(QMouseEvent *event)
{
    // The middle button pastes the selection, where the system has one.
    if (event->button() == Qt::MiddleButton && QGuiApplication::clipboard()->supportsSelection() && !isReadOnly()) {
        deselect();
        PasteFirstLine(QClipboard::Selection);
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

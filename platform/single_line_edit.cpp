#include "platform/single_line_edit.h"

#include <QAccessible>
#include <QAction>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include <memory>

#include "platform/single_line_edit_accessible.h"
#include "text/pasted_characters.h"

namespace {

QString FirstLine(const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('\n') || text[i] == QLatin1Char('\r'))
            return text.left(i);
    }
    return text;
}

// QLineEdit's undo history joins an insert() with the typing before and
// after it, but every move of the cursor ends a step: moving away and back
// ends one where the cursor stands, as a paste does. Qt does not document
// this; tst_single_line_edit pins it.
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
    // Before assistive technology first asks for the field's interface,
    // which Qt then keeps for the field's life.
    InstallSingleLineEditAccessible();
}

QString SingleLineEdit::Taken(const QString &text) const
{
    const QString line = FirstLine(text);
    return mapsPastedCharacters_ ? MapPastedCharacters(line) : line;
}

void SingleLineEdit::PasteFirstLine(QClipboard::Mode mode)
{
    if (isReadOnly())
        return;
    const QString text = QGuiApplication::clipboard()->text(mode);
    const QString line = Taken(text);
    if (line == text) {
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

void SingleLineEdit::ReplaceText(const QString &text)
{
    if (text == this->text())
        return;
    // QLineEdit keeps its history through clear(), selectAll() and insert(),
    // removing a selection starts a step of its own and clear() ends one;
    // how it groups undo steps is not documented (tst_single_line_edit pins
    // it).
    if (text.isEmpty()) {
        clear();
        return;
    }
    selectAll();
    insert(text);
    EndUndoStep(this);
}

void SingleLineEdit::focusInEvent(QFocusEvent *event)
{
    QLineEdit::focusInEvent(event);
    // QLineEdit reports its caret, or the text that it selects on Tab, from
    // this handler, and QWidget reports the focus only after it: a screen
    // reader (Orca) then takes the caret for a move inside a field that it
    // already has, and does not announce the field. Reported again after the
    // focus, the caret and the selection come in the order they happened; a
    // screen reader keeps the newer of two reports of the same field.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(this, &SingleLineEdit::ReportCaret, Qt::QueuedConnection);
}

void SingleLineEdit::ReportCaret()
{
    if (!hasFocus())
        return;
    if (hasSelectedText()) {
        const int start = selectionStart();
        QAccessibleTextSelectionEvent selection(this, start, start + int(selectedText().size()));
        selection.setCursorPosition(cursorPosition());
        QAccessible::updateAccessibility(&selection);
    } else {
        QAccessibleTextCursorEvent caret(this, cursorPosition());
        QAccessible::updateAccessibility(&caret);
    }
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
    // tab and its keys), pastes the first line too. Qt documents neither the
    // caption nor the connection cut here; tst_single_line_edit pins both.
    const QString paste = QLineEdit::tr("&Paste");
    for (QAction *action : menu->actions()) {
        if (action->text().section(QLatin1Char('\t'), 0, 0) == paste) {
            disconnect(action, &QAction::triggered, nullptr, nullptr);
            connect(action, &QAction::triggered, this, [this] { PasteFirstLine(); });
        }
    }
    menu->exec(event->globalPos());
}

void SingleLineEdit::dragMoveEvent(QDragMoveEvent *event)
{
    QLineEdit::dragMoveEvent(event);
    // Shown as it will end: a copy, when the field would keep only part of
    // the text (see dropEvent).
    const QMimeData *dragged = event->mimeData();
    if (event->isAccepted() && dragged && dragged->hasText() && FirstLine(dragged->text()) != dragged->text()
        && (event->possibleActions() & Qt::CopyAction))
        event->setDropAction(Qt::CopyAction);
}

void SingleLineEdit::dropEvent(QDropEvent *event)
{
    const QMimeData *dropped = event->mimeData();
    const QString text = dropped && dropped->hasText() ? dropped->text() : QString();
    const QString line = Taken(text);
    if (line == text) {
        QLineEdit::dropEvent(event);
        return;
    }
    // A move would take the whole text away from where it came from, rows of
    // the editor included, while the field keeps only the first line: such
    // a drop is a copy, or nothing where the source allows no copy.
    const bool partOnly = FirstLine(text) != text;
    if (partOnly && !(event->possibleActions() & Qt::CopyAction)) {
        event->ignore();
        return;
    }
    QMimeData taken;
    taken.setText(line);
    QDropEvent inner(event->position(), partOnly ? Qt::DropActions(Qt::CopyAction) : event->possibleActions(), &taken,
                     event->buttons(), event->modifiers(), event->type());
    QLineEdit::dropEvent(&inner);
    event->setDropAction(partOnly ? Qt::CopyAction : inner.dropAction());
    event->setAccepted(inner.isAccepted());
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

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_single_line_edit.cpp"

#include "platform/memo_lines.h"

#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

int MemoLineCount(const QPlainTextEdit *memo)
{
    const QTextDocument *doc = memo->document();
    int blocks = doc->blockCount();
    if (doc->lastBlock().length() <= 1) // only the block's end mark: empty
        --blocks;
    return blocks;
}

QString MemoReadLine(const QPlainTextEdit *memo, int i)
{
    return memo->document()->findBlockByNumber(i).text();
}

void MemoReplaceLine(QPlainTextEdit *memo, int i, const QString &text)
{
    const QTextBlock block = memo->document()->findBlockByNumber(i);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

namespace {

// Where a line added last leaves the caret: after it, in view.
void LeaveCaretAtEnd(QPlainTextEdit *memo)
{
    // Scrolled first, so that the caret's place is measured from a top line
    // near the end. A jump of the view lays out every line it passes over,
    // only to move the picture; with the view's updates off it just jumps,
    // and the view is repainted whole afterwards anyway.
    QScrollBar *bar = memo->verticalScrollBar();
    memo->viewport()->setUpdatesEnabled(false);
    bar->setValue(bar->maximum());
    memo->viewport()->setUpdatesEnabled(true);
    memo->moveCursor(QTextCursor::End);
    // ensureCursorVisible stops one line short of the end.
    bar->setValue(bar->maximum());
}

} // namespace

void MemoClear(QPlainTextEdit *memo)
{
    // QPlainTextEdit::clear() would also wipe the undo history.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void MemoAppendLine(QPlainTextEdit *memo, const QString &line)
{
    QTextCursor cursor(memo->document());
    cursor.movePosition(QTextCursor::End);
    const bool openLastLine = memo->document()->lastBlock().length() > 1;
    if (openLastLine)
        cursor.insertText(QLatin1Char('\n') + line);
    else
        cursor.insertText(line + QLatin1Char('\n'));
    LeaveCaretAtEnd(memo);
}

void MemoSetLines(QPlainTextEdit *memo, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    // setPlainText would be as fast, but it wipes the undo history.
    QTextCursor cursor(memo->document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.endEditBlock();
    LeaveCaretAtEnd(memo);
}

void MemoForgetHistory(QPlainTextEdit *memo)
{
    const QTextCursor caret = memo->textCursor();
    const int anchor = caret.anchor();
    const int position = caret.position();
    QScrollBar *vertical = memo->verticalScrollBar();
    QScrollBar *horizontal = memo->horizontalScrollBar();
    const int top = vertical->value();
    const int left = horizontal->value();

    // Only a new text empties the document's buffer; clearing the undo
    // stacks leaves the removed text in it.
    memo->document()->setPlainText(memo->toPlainText());

    QTextCursor restored(memo->document());
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    memo->setTextCursor(restored);
    vertical->setValue(top);
    horizontal->setValue(left);
}

MemoUndoStep::MemoUndoStep(QPlainTextEdit *memo)
    : cursor_(memo->document())
{
    // Edit blocks belong to the document: the other cursors' changes join it.
    cursor_.beginEditBlock();
}

MemoUndoStep::~MemoUndoStep()
{
    cursor_.endEditBlock();
}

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

namespace {

// What the scopes that live ask of the next change. One command runs at a
// time, so one scope of each kind is enough.
struct FreshHistoryScope {
    const QPlainTextEdit *memo = nullptr;
    bool armed = false;
};
FreshHistoryScope Fresh;

struct UndoStepScope {
    const QPlainTextEdit *memo = nullptr;
    QTextCursor cursor;
    bool begun = false;
};
UndoStepScope Step;

// Every operation calls this right before it changes the text, and only
// then: a step that changes nothing must neither take the history nor leave
// an empty undo step.
void BeforeChange(QPlainTextEdit *memo)
{
    if (Fresh.memo == memo && Fresh.armed) {
        Fresh.armed = false;
        MemoForgetHistory(memo);
    }
    // Begun only now, after the history has been started afresh: a new text
    // would end an open edit block.
    if (Step.memo == memo && !Step.begun) {
        Step.cursor = QTextCursor(memo->document());
        // Edit blocks belong to the document: the other cursors' changes
        // join it.
        Step.cursor.beginEditBlock();
        Step.begun = true;
    }
}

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

void MemoReplaceLine(QPlainTextEdit *memo, int i, const QString &text)
{
    if (MemoReadLine(memo, i) == text)
        return;
    BeforeChange(memo);
    // Found after BeforeChange, which may have set the document anew.
    const QTextBlock block = memo->document()->findBlockByNumber(i);
    QTextCursor cursor(block);
    cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
    cursor.insertText(text);
}

void MemoClear(QPlainTextEdit *memo)
{
    if (memo->document()->isEmpty())
        return;
    BeforeChange(memo);
    // QPlainTextEdit::clear() would also wipe the undo history.
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
}

void MemoAppendLine(QPlainTextEdit *memo, const QString &line)
{
    BeforeChange(memo);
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
    // Built with the document's own block separator, so that it compares
    // with the document's raw text as it is inserted.
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QChar::ParagraphSeparator;
    }
    if (memo->document()->toRawText() != text) {
        BeforeChange(memo);
        // setPlainText would be as fast, but it wipes the undo history.
        QTextCursor cursor(memo->document());
        cursor.beginEditBlock();
        cursor.select(QTextCursor::Document);
        cursor.insertText(text);
        cursor.endEditBlock();
    }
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
    // stacks leaves the removed text in it. The raw text keeps every
    // character, where toPlainText() would turn a line separator into a line
    // break and a no-break space into a space; its block separators become
    // blocks again.
    memo->document()->setPlainText(memo->document()->toRawText());

    QTextCursor restored(memo->document());
    restored.setPosition(anchor);
    restored.setPosition(position, QTextCursor::KeepAnchor);
    memo->setTextCursor(restored);
    vertical->setValue(top);
    horizontal->setValue(left);
}

MemoFreshHistory::MemoFreshHistory(QPlainTextEdit *memo)
    : outermost_(Fresh.memo == nullptr)
{
    if (outermost_)
        Fresh = {memo, true};
}

MemoFreshHistory::~MemoFreshHistory()
{
    if (outermost_)
        Fresh = {};
}

MemoUndoStep::MemoUndoStep(QPlainTextEdit *memo)
    : outermost_(Step.memo == nullptr)
{
    if (outermost_)
        Step.memo = memo;
}

MemoUndoStep::~MemoUndoStep()
{
    if (!outermost_)
        return;
    if (Step.begun)
        Step.cursor.endEditBlock();
    Step = {};
}

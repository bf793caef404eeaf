// Line operations on the matrix editor, as the user sees its lines.
//
// Lines are numbered from 0 and are read without their line break.
#pragma once

#include <QString>

class QPlainTextEdit;

// Number of lines; a last line that is empty is not counted, so an empty
// editor has 0 lines and "a\n" has 1.
int MemoLineCount(const QPlainTextEdit *memo);

// Text of line i (0 <= i < number of blocks), without its line break.
QString MemoReadLine(const QPlainTextEdit *memo, int i);

// Replaces the whole text of line i in place; its line break and every other
// line stay as they are.
void MemoReplaceLine(QPlainTextEdit *memo, int i, const QString &text);

// Empties the editor; Undo brings the old text back.
void MemoClear(QPlainTextEdit *memo);

// Appends a line: old text, the line, a line break. When the old text is not
// empty and does not end in a line break, the break goes before the line
// instead, and none after it. The caret is left at the end of the text, and
// the end is scrolled into view.
void MemoAppendLine(QPlainTextEdit *memo, const QString &line);

// Replaces the whole content with the given lines, each followed by a line
// break: the text that appending them one by one to an empty editor gives,
// set in one go, as one undo step. When the editor already holds exactly
// that text, its text and history stay as they are. Either way the caret and
// the view end up as after MemoAppendLine.
void MemoSetLines(QPlainTextEdit *memo, const QStringList &lines);

// Starts the undo history afresh: the document lets go of every earlier step
// and of the removed text that it keeps for them, which it would otherwise
// hold for the whole run. The text stays exactly as it is, every character
// (a line separator, a no-break space) included, and so do the caret, the
// selection and both scroll positions.
void MemoForgetHistory(QPlainTextEdit *memo);

// While it lives, the first of the operations above that changes the
// editor's text starts the undo history afresh (MemoForgetHistory) right
// before it changes anything; later changes do not. An operation that would
// leave the text as it is changes nothing and starts nothing. Scopes nest:
// one opened while another lives for the same editor arms nothing, so a
// command that runs another starts the history afresh once. A command opens
// one, so that Undo reaches back to the text it found, and memory stays
// bounded over a long sitting, while a command that changes nothing keeps
// the whole history.
class MemoFreshHistory {
public:
    explicit MemoFreshHistory(QPlainTextEdit *memo);
    ~MemoFreshHistory();

    MemoFreshHistory(const MemoFreshHistory &) = delete;
    MemoFreshHistory &operator=(const MemoFreshHistory &) = delete;

private:
    bool outermost_;
};

// While it lives, every change to the editor's text, by any of the
// operations above, joins one undo step. End it before a modal box.
class MemoUndoStep {
public:
    explicit MemoUndoStep(QPlainTextEdit *memo);
    ~MemoUndoStep();

    MemoUndoStep(const MemoUndoStep &) = delete;
    MemoUndoStep &operator=(const MemoUndoStep &) = delete;

private:
    bool outermost_;
};

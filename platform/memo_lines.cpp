#include "platform/memo_lines.h"

#include <QPlainTextEdit>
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

void MemoClear(QPlainTextEdit *memo)
{
    memo->clear();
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
}

void MemoSetLines(QPlainTextEdit *memo, const QStringList &lines)
{
    QString text;
    for (const QString &line : lines) {
        text += line;
        text += QLatin1Char('\n');
    }
    memo->setPlainText(text);
}

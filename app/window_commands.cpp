// The window's small commands: show, the two examples and Clear.
#include "app/form2.h"
#include "platform/app_dir.h"
#include "platform/memo_lines.h"

void TForm2::FormShow()
{
    Memo1->setFocus();
    Edit2->setText(DefaultResultPath());
}

void TForm2::BitBtn2Click(QObject *Sender)
{
    // The Compute command starts the undo history afresh: after the report,
    // Undo brings back these rows.
    MemoClear(Memo1);
    MemoAppendLine(Memo1, QStringLiteral("-1,0,3,"));
    MemoAppendLine(Memo1, QStringLiteral("1,-4,2,"));
    MemoAppendLine(Memo1, QStringLiteral("-9,1,5,"));
    Edit1->setText(QStringLiteral("3"));
    Edit2->setText(ExampleResultPath());
    Button1Click(Sender);
}

void TForm2::BitBtn3Click(QObject *)
{
    MemoForgetHistory(Memo1);
    MemoClear(Memo1);
    Edit1->setText(QString());
    Edit2->setText(DefaultResultPath());
}

void TForm2::BitBtn4Click(QObject *)
{
    MemoForgetHistory(Memo1);
    const MemoUndoStep step(Memo1);
    MemoClear(Memo1);
    MemoAppendLine(Memo1, QStringLiteral(",,-3,-2,"));
    MemoAppendLine(Memo1, QStringLiteral("1,-4,2,1,"));
    MemoAppendLine(Memo1, QStringLiteral("-9,1,,,"));
    MemoAppendLine(Memo1, QStringLiteral("5,6,-8,7,"));
    Edit1->setText(QStringLiteral("4"));
    Edit2->setText(ExampleResultPath());
}

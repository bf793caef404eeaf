// The parts of a view's dialog (AnswerView), found by the object names that
// it gives them, and the wait for its text.
#pragma once

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "views/answer_view.h"
#include "views/exact_view.h"

// "copy", "latex", "close" or "cancel".
inline QPushButton *Button(const AnswerView &view, const char *name)
{
    return view.findChild<QPushButton *>(QLatin1String(name));
}

inline QPlainTextEdit *TextView(const AnswerView &view)
{
    return view.findChild<QPlainTextEdit *>(QStringLiteral("text"));
}

inline QLabel *VerdictLabel(const AnswerView &view)
{
    return view.findChild<QLabel *>(QStringLiteral("verdict"));
}

inline QLabel *Message(const AnswerView &view)
{
    return view.findChild<QLabel *>(QStringLiteral("message"));
}

// Waits for the text or the sentence: `ready` is the view's ready(), heard
// from right after its constructor.
inline bool WaitReady(QSignalSpy &ready)
{
    return !ready.isEmpty() || ready.wait(120'000);
}

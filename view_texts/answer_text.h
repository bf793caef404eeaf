// A view's text, built from its helper's answer as the answer arrives: what
// HelperRun reads the helper's output into, and what a view's dialog shows.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class AnswerText {
public:
    virtual ~AnswerText() = default;

    // What the helper reads on its standard input. Empty when the text needs
    // no helper: it is then complete() from the start.
    virtual QByteArray HelperInput() const = 0;

    // Takes the next bytes of the helper's answer, in any pieces. Returns
    // false once the answer is malformed; nothing is added to the text then.
    virtual bool Take(QByteArrayView bytes) = 0;

    // Whether the answer has come whole.
    virtual bool complete() const = 0;

    // The steps of a progress bar: done, of expected (0 while the count is
    // not known yet, for a busy bar).
    virtual int stepsDone() const = 0;
    virtual int stepsExpected() const = 0;

    // The whole text, which Kopiuj copies; meaningful once complete().
    virtual const QString &whole() const = 0;

    // What the view shows of it, meaningful once complete(): the text
    // without its verdict, in its short form when it is long.
    virtual QString shown() const = 0;

    // The verdict, which the view shows apart under the text, without its
    // line feed; empty when the text has none.
    virtual QString verdict() const = 0;

    // The text as a LaTeX fragment, which "Kopiuj jako LaTeX" copies;
    // meaningful once complete(). It ends in LF, holds no verdict, and
    // compiles in a document whose only package is \usepackage[T1]{fontenc}
    // (its sentences are Polish): its matrices in array environments inside
    // displays, its numbers as matrix_layout.h writes them.
    virtual QString latex() const = 0;

protected:
    AnswerText() = default;
    AnswerText(const AnswerText &) = default;
    AnswerText &operator=(const AnswerText &) = default;
};

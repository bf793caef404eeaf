// The steps of several matrices from one run of the helper: its batch
// request (helper_protocol.h, the "steps-batch" mode), each answer read
// into a StepsText of its own.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

#include "view_texts/answer_text.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

class StepsBatchText final : public AnswerText {
public:
    // The texts for `requests`, one or more, each of order 1 to
    // MaxStepsOrder (asserted).
    explicit StepsBatchText(const std::vector<ViewRequest> &requests);

    // The mode word, then every matrix in turn.
    QByteArray HelperInput() const override;
    // Hands each answer's bytes to its text, up to and including the line
    // feed of its "end" line, the next bytes to the next. False once an
    // answer is malformed, or bytes come after the last answer's end; no
    // text takes anything more then.
    bool Take(QByteArrayView bytes) override;
    // Whether every answer has come whole, and nothing malformed after it.
    bool complete() const override;
    // The columns done, of all the matrices' orders together.
    int stepsDone() const override;
    int stepsExpected() const override;
    // The texts one after the other, with an empty line between them.
    const QString &whole() const override;
    QString shown() const override;
    QString verdict() const override { return QString(); }
    // The fragments one after the other.
    QString latex() const override;

    int count() const { return static_cast<int>(texts_.size()); }
    // The matrices whose answer has come whole, the first ones.
    int textsComplete() const { return static_cast<int>(current_); }
    // Matrix k's text, from 0.
    const StepsText &text(int k) const { return *texts_[static_cast<std::size_t>(k)]; }

private:
    QByteArray input_;
    std::vector<std::unique_ptr<StepsText>> texts_; // StepsText holds a reader that points into it
    std::size_t current_ = 0;                       // the text whose answer comes
    bool malformed_ = false;
    mutable QString whole_; // the texts joined, once asked for after the end
};

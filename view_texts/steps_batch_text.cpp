#include "view_texts/steps_batch_text.h"

#include "view_texts/helper_input.h"
#include "view_texts/helper_protocol.h"

namespace {

using Texts = std::vector<std::unique_ptr<StepsText>>;

// What `of` gives of each text, one after another with an empty line
// between them: each ends in a line feed.
template <typename Of>
QString Joined(const Texts &texts, Of of)
{
    QString joined;
    for (const std::unique_ptr<StepsText> &text : texts) {
        if (!joined.isEmpty())
            joined += QLatin1Char('\n');
        joined += of(*text);
    }
    return joined;
}

} // namespace

StepsBatchText::StepsBatchText(const std::vector<ViewRequest> &requests)
    : input_(ModeLine(helper_protocol::StepsBatchMode))
{
    Q_ASSERT(!requests.empty());
    texts_.reserve(requests.size());
    for (const ViewRequest &request : requests) {
        Q_ASSERT(request.order >= 1 && request.order <= helper_protocol::MaxStepsOrder);
        // Each matrix as the steps mode has it, without the mode's word.
        input_ += ::HelperInput(request);
        texts_.push_back(std::make_unique<StepsText>(request));
    }
}

QByteArray StepsBatchText::HelperInput() const
{
    return input_;
}

bool StepsBatchText::Take(QByteArrayView bytes)
{
    // A text refuses any byte after its "end" line, which only a line feed
    // ends: each text is handed a line, or the start of one, at a time, and
    // the next line goes to the next text once it is complete.
    while (!malformed_ && !bytes.isEmpty()) {
        if (current_ == texts_.size()) {
            malformed_ = true;
            break;
        }
        const qsizetype lineFeed = bytes.indexOf('\n');
        const qsizetype length = lineFeed < 0 ? bytes.size() : lineFeed + 1;
        StepsText &text = *texts_[current_];
        if (!text.Take(bytes.first(length))) {
            malformed_ = true;
            break;
        }
        if (text.complete())
            ++current_;
        bytes = bytes.sliced(length);
    }
    return !malformed_;
}

bool StepsBatchText::complete() const
{
    return !malformed_ && current_ == texts_.size();
}

int StepsBatchText::stepsDone() const
{
    int done = 0;
    for (const std::unique_ptr<StepsText> &text : texts_)
        done += text->stepsDone();
    return done;
}

int StepsBatchText::stepsExpected() const
{
    int expected = 0;
    for (const std::unique_ptr<StepsText> &text : texts_)
        expected += text->stepsExpected();
    return expected;
}

const QString &StepsBatchText::whole() const
{
    // Joined once the answers have come; before, what there is so far,
    // afresh at each call.
    if (whole_.isEmpty() || !complete())
        whole_ = Joined(texts_, [](const StepsText &text) { return text.whole(); });
    return whole_;
}

QString StepsBatchText::shown() const
{
    return Joined(texts_, [](const StepsText &text) { return text.shown(); });
}

QString StepsBatchText::latex() const
{
    QString latex;
    for (const std::unique_ptr<StepsText> &text : texts_)
        latex += text->latex();
    return latex;
}

// What the exact view's tests share: requests made as the Compute command
// makes them, the helper run to its end, and the dialog over its own text.
#pragma once

#include <QEventLoop>
#include <QString>
#include <QTimer>

#include <cstddef>
#include <vector>

#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"
#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"
#include "view_texts/view_request.h"
#include "views/answer_view.h"
#include "views/exact_view.h"
#include "views/helper_run.h"

namespace exact_fixture {

// The helper that the build made (a compile definition).
inline QString HelperPath()
{
    return QStringLiteral(EXACT_HELPER);
}

// The request for an order-n matrix, row after row, with the inversion's
// outcome and inverse from the program's own kernel: an overflow leaves it
// not run, as the Compute command's file step would.
inline ViewRequest ProgramRequest(int n, const std::vector<double> &entries)
{
    ViewRequest request;
    request.order = n;
    request.entered = entries;
    TMatrix work{};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            work(i, j) = entries[static_cast<std::size_t>((i - 1) * n + j - 1)];
    }
    try {
        if (!InvertInPlace(work, n)) {
            request.inversion = ViewRequest::Inversion::Singular;
            return request;
        }
    } catch (const EOverflow &) {
        request.inversion = ViewRequest::Inversion::NotRun;
        return request;
    }
    request.inversion = ViewRequest::Inversion::Inverted;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            request.reported.push_back(work(i, j));
    }
    return request;
}

// The whole text that the helper's run gives, or "<failed>".
inline QString HelperText(const ViewRequest &request, QChar separator)
{
    ExactText text(request, separator);
    HelperRun run(text);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&run, &HelperRun::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&run, &HelperRun::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(100'000, &loop, &QEventLoop::quit);
    run.start(HelperPath());
    if (run.running())
        loop.exec();
    return done ? text.whole() : QStringLiteral("<failed>");
}

// The text that an ExactDialog holds, made before the dialog over it.
struct OwnText {
    explicit OwnText(const ViewRequest &request)
        : text(request, DecimalSeparator())
    {
    }
    ExactText text;
};

// The exact view as ShowExactView makes it, not run modal: the dialog over
// an ExactText of its own. `helper` is an ExactHelperSearch or a path.
class ExactDialog : private OwnText, public AnswerView {
public:
    template <typename Helper>
    ExactDialog(QWidget *owner, const ViewRequest &request, const Helper &helper)
        : OwnText(request)
        , AnswerView(owner, ExactViewTitle(), text, helper)
    {
    }

    const ExactText &exactText() const { return text; }
};

} // namespace exact_fixture

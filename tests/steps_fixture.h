// What the steps view's tests with the real helper share: requests, the
// helper run on an input, its steps answer read into a text, random
// matrices, and the matrices read back out of a whole text.
#pragma once

#include <QByteArray>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "view_texts/helper_protocol.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

namespace steps_fixture {

// The helper that the build made (a compile definition).
inline QString HelperPath()
{
    return QStringLiteral(EXACT_HELPER);
}

struct Output {
    bool ok = false; // ended normally with the status expected
    QByteArray text;
};

inline Output RunHelper(const QByteArray &input, int expectedStatus = 0)
{
    QProcess helper;
    helper.start(HelperPath(), QStringList());
    helper.write(input);
    helper.closeWriteChannel();
    Output output;
    output.ok = helper.waitForFinished(60'000) && helper.exitStatus() == QProcess::NormalExit
                && helper.exitCode() == expectedStatus;
    output.text = helper.readAllStandardOutput();
    return output;
}

// The request for a square matrix's elements, row after row.
inline ViewRequest Request(const QList<double> &entries)
{
    ViewRequest request;
    request.order = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entries.size()))));
    request.entered.assign(entries.begin(), entries.end());
    return request;
}

// The helper's steps answer read into `text` in pieces of an odd size, as
// the pipe might cut it. False when the helper or the reading failed.
inline bool RunSteps(StepsText &text)
{
    // Above the largest order the text is whole from the start.
    if (text.HelperInput().isEmpty())
        return text.complete();
    const Output output = RunHelper(text.HelperInput());
    if (!output.ok)
        return false;
    for (qsizetype at = 0; at < output.text.size(); at += 1021) {
        if (!text.Take(QByteArrayView(output.text).sliced(at, std::min<qsizetype>(1021, output.text.size() - at))))
            return false;
    }
    // Every column begun is done, but a singular one.
    const bool singular = !text.columns().empty() && text.columns().back().pivotRow == 0;
    return text.complete() && text.stepsDone() == static_cast<int>(text.columns().size()) - (singular ? 1 : 0);
}

// An integer of `digits` digits as a double holds it: above 2^53 the
// double's own integer.
inline double RandomElement(QRandomGenerator &random, int digits)
{
    std::string text(1, char('1' + random.bounded(9)));
    for (int k = 1; k < digits; ++k)
        text += char('0' + random.bounded(10));
    const double value = std::strtod(text.c_str(), nullptr);
    return random.bounded(2) ? -value : value;
}

// Rows of random matrices of orders 1 to 10, their elements of 1 to 20
// digits, a fifth of them 0 for swaps, columns with no operation and
// singular ones; and rows that repeat, singular or with swaps in every
// column. The column is "entries".
inline void AddRandomRows(QRandomGenerator &random)
{
    for (int n = 1; n <= helper_protocol::MaxStepsOrder; ++n) {
        for (const int digits : {1, 3, 12, 20}) {
            QList<double> entries;
            for (int k = 0; k < n * n; ++k)
                entries << (random.bounded(5) == 0 ? 0.0 : RandomElement(random, 1 + random.bounded(digits)));
            QTest::addRow("order %d, up to %d digits", n, digits) << entries;
        }
    }
    QTest::newRow("rank 2, order 6") << QList<double>{1, 2, 3, 4, 5, 6, 2, 4, 6, 8,  10, 12, 0, 0, 1, 1, 1, 1,
                                                      1, 2, 4, 5, 6, 7, 3, 6, 9, 12, 15, 18, 1, 2, 3, 4, 5, 6};
    QTest::newRow("anti-diagonal, order 5")
        << QList<double>{0, 0, 0, 0, 3, 0, 0, 0, -2, 0, 0, 0, 7, 0, 0, 0, 5, 0, 0, 0, -1, 0, 0, 0, 0};
}

// Whether a line of a whole text is a matrix's row: not a heading, an
// operation or a sentence.
inline bool IsRow(const QString &line)
{
    return !line.isEmpty() && !line.endsWith(u':') && !line.endsWith(u'.') && !line.contains(u'←')
           && !line.contains(u'↔') && !line.startsWith(QStringLiteral("Wyznacznik"));
}

// Every matrix of a whole text, its elements' texts row after row.
inline QList<QStringList> TextMatrices(const QString &whole)
{
    QList<QStringList> matrices;
    bool inRows = false;
    for (const QString &line : whole.split('\n')) {
        if (!IsRow(line)) {
            inRows = false;
            continue;
        }
        if (!inRows)
            matrices << QStringList();
        inRows = true;
        QString cells = line;
        cells.replace(QStringLiteral(" | "), QStringLiteral(", "));
        matrices.last() << cells.split(QStringLiteral(", "));
    }
    return matrices;
}

} // namespace steps_fixture

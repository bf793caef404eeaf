// What the exact view's tests share: requests made as the Compute command
// makes them, the helper run to its end, and the helpers still running.
#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <cstddef>
#include <vector>

#include "exact/exact_request.h"
#include "exact/exact_run.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"

namespace exact_fixture {

// The helper that the build made (a compile definition).
inline QString HelperPath()
{
    return QStringLiteral(EXACT_HELPER);
}

// The request for an order-n matrix, row after row, with the inversion's
// outcome and inverse from the program's own kernel: an overflow leaves it
// not run, as the Compute command's file step would.
inline ExactRequest ProgramRequest(int n, const std::vector<double> &entries)
{
    ExactRequest request;
    request.order = n;
    request.entered = entries;
    TMatrix work{};
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            work(i, j) = entries[static_cast<std::size_t>((i - 1) * n + j - 1)];
    }
    try {
        if (!InvertInPlace(work, n)) {
            request.inversion = ExactRequest::Inversion::Singular;
            return request;
        }
    } catch (const EOverflow &) {
        request.inversion = ExactRequest::Inversion::NotRun;
        return request;
    }
    request.inversion = ExactRequest::Inversion::Inverted;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j)
            request.reported.push_back(work(i, j));
    }
    return request;
}

// The whole text that the helper's run gives, or "<failed>".
inline QString HelperText(const ExactRequest &request, QChar separator)
{
    ExactRun run(request, separator);
    QEventLoop loop;
    bool done = false;
    QObject::connect(&run, &ExactRun::finished, &loop, [&] {
        done = true;
        loop.quit();
    });
    QObject::connect(&run, &ExactRun::failed, &loop, &QEventLoop::quit);
    QTimer::singleShot(100'000, &loop, &QEventLoop::quit);
    run.start(HelperPath());
    if (run.running())
        loop.exec();
    return done ? run.text().whole() : QStringLiteral("<failed>");
}

// The processes whose parent is this one: the helpers still there.
inline int ChildProcesses()
{
    int children = 0;
    const QByteArray self = QByteArray::number(QCoreApplication::applicationPid());
    for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(entry));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // pid (name) state ppid ...: the name may hold spaces, ")" ends it.
        const QByteArray line = stat.readAll();
        const QList<QByteArray> fields = line.mid(line.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 1 && fields[1] == self)
            ++children;
    }
    return children;
}

} // namespace exact_fixture

// Whether a LaTeX fragment that a view copies compiles: pdflatex on it in
// the least document that it needs, in a directory of its own.
#pragma once

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace latex_compile {

// The document around a fragment: the article class and T1 font encoding,
// which the Polish letters need, and no other package.
inline QString Document(const QString &fragment)
{
    return QStringLiteral("\\documentclass{article}\n\\usepackage[T1]{fontenc}\n\\begin{document}\n") + fragment
           + QStringLiteral("\\end{document}\n");
}

// Runs pdflatex on Document(fragment), written in UTF-8. True when it ends
// with status 0 and has written a PDF; otherwise false, with what went
// wrong in `why`: pdflatex missing, its end, or the end of its log.
inline bool Compiles(const QString &fragment, QString *why)
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (pdflatex.isEmpty()) {
        *why = QStringLiteral("pdflatex not found (Debian's texlive-latex-base)");
        return false;
    }
    QTemporaryDir dir;
    if (!dir.isValid()) {
        *why = QStringLiteral("no temporary directory: ") + dir.errorString();
        return false;
    }
    QFile source(dir.filePath(QStringLiteral("fragment.tex")));
    if (!source.open(QIODevice::WriteOnly) || source.write(Document(fragment).toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + source.fileName();
        return false;
    }
    source.close();

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                             QStringLiteral("fragment.tex")});
    if (!process.waitForFinished(100'000)) {
        process.kill();
        process.waitForFinished();
        *why = QStringLiteral("pdflatex did not end: ") + process.errorString();
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    const QFileInfo pdf(dir.filePath(QStringLiteral("fragment.pdf")));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !pdf.exists() || pdf.size() == 0) {
        *why = QStringLiteral("pdflatex ended with status %1:\n").arg(process.exitCode()) + output.right(3000);
        return false;
    }
    return true;
}

} // namespace latex_compile

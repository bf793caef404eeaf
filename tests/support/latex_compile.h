// Whether a LaTeX fragment that a view copies compiles: pdflatex on it in
// the least document that it needs, in a directory of its own; and whether
// a whole document compiles, and its log.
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

// Runs pdflatex once on `document`, a whole .tex written in UTF-8, in a
// directory of its own. True when it ends with status 0 and has written a
// PDF, with pdflatex's log in `log` when it is given; otherwise false, with
// what went wrong in `why`: pdflatex missing, its end, or the end of its
// output.
inline bool CompilesDocument(const QString &document, QString *why, QString *log = nullptr)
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
    QFile source(dir.filePath(QStringLiteral("document.tex")));
    if (!source.open(QIODevice::WriteOnly) || source.write(document.toUtf8()) < 0) {
        *why = QStringLiteral("cannot write ") + source.fileName();
        return false;
    }
    source.close();

    QProcess process;
    process.setWorkingDirectory(dir.path());
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(pdflatex, {QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-halt-on-error"),
                             QStringLiteral("document.tex")});
    if (!process.waitForFinished(100'000)) {
        process.kill();
        process.waitForFinished();
        *why = QStringLiteral("pdflatex did not end: ") + process.errorString();
        return false;
    }
    const QString output = QString::fromLocal8Bit(process.readAll());
    const QFileInfo pdf(dir.filePath(QStringLiteral("document.pdf")));
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 || !pdf.exists() || pdf.size() == 0) {
        *why = QStringLiteral("pdflatex ended with status %1:\n").arg(process.exitCode()) + output.right(3000);
        return false;
    }
    if (log) {
        QFile file(dir.filePath(QStringLiteral("document.log")));
        if (!file.open(QIODevice::ReadOnly)) {
            *why = QStringLiteral("cannot read ") + file.fileName();
            return false;
        }
        // The log's lines hold the input's bytes, cut at 79 columns
        // anywhere, even within a UTF-8 sequence.
        *log = QString::fromLatin1(file.readAll());
    }
    return true;
}

// Runs pdflatex on Document(fragment), as CompilesDocument() does.
inline bool Compiles(const QString &fragment, QString *why)
{
    return CompilesDocument(Document(fragment), why);
}

} // namespace latex_compile

// ReadMatrix on arbitrary editor text, against a model of its checks: which
// boxes, what the editor holds afterwards, and which cells it may write.
#include <QApplication>
#include <QPlainTextEdit>
#include <QString>
#include <QStringList>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "app/form2.h"
#include "app/read_matrix.h"
#include "fuzz/element_reference.h"
#include "fuzz/error_box_recorder.h"
#include "matrix/workspace.h"
#include "platform/memo_lines.h"
#include "tests/support/expected_texts.h"
#include "tests/support/same_bits.h"

namespace {

// Not an integer, so no element can give it.
constexpr double Sentinel = 0.1234;

// printf keeps the sign of zero, which QString::arg drops.
QString Number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.17g", value);
    return QString::fromLatin1(text);
}

QString Shown(const QStringList &texts)
{
    return texts.isEmpty() ? QStringLiteral("(none)") : QLatin1Char('"') + texts.join(QStringLiteral("\" \"")) + '"';
}

[[noreturn]] void Fail(const QString &what, int order, const QString &editor)
{
    std::fprintf(stderr, "ReadMatrix, order %d, editor \"%s\": %s\n", order, editor.toUtf8().constData(),
                 what.toUtf8().constData());
    std::abort();
}

bool IsMatrixLine(const QString &line)
{
    for (const QChar ch : line) {
        const char16_t c = ch.unicode();
        if (!((c >= u'0' && c <= u'9') || c == u',' || c == u'-'))
            return false;
    }
    return true;
}

// The editor text for an order: the input's lines, cut or padded with empty
// ones to `order`, so that most inputs satisfy the command's line count. A
// final line break is kept as the input has it, and added after an empty last
// line, which the editor would not count otherwise.
QString EditorText(const QString &input, int order)
{
    QStringList lines = input.split(QLatin1Char('\n'));
    const bool finalBreak = input.endsWith(QLatin1Char('\n'));
    if (finalBreak)
        lines.removeLast();
    lines.resize(order);
    QString text = lines.join(QLatin1Char('\n'));
    if (finalBreak || lines.last().isEmpty())
        text += QLatin1Char('\n');
    return text;
}

} // namespace

// Qt's font database asks fontconfig for fonts when the editor first needs
// one, and again for characters that need a fallback font; fontconfig loses
// some of that memory. Only that library is ignored: a leak anywhere else
// still fails the run.
extern "C" const char *__lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n";
}

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "fuzz_read_matrix";
    static char *argv[] = {name, nullptr};
    new QApplication(argc, argv);
    Form2 = new TForm2;
    return 0;
}

namespace {

void CheckReadMatrix(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return;
    const int order = data[0] % MaxOrder + 1;
    const QString input = QString::fromUtf8(reinterpret_cast<const char *>(data + 1), static_cast<qsizetype>(size - 1));
    QPlainTextEdit *memo = Form2->Memo1;
    memo->setPlainText(EditorText(input, order));
    // Carriage returns and Unicode paragraph breaks split lines in the editor
    // too; such inputs miss the count that the command guarantees.
    if (MemoLineCount(memo) != order)
        return;
    const QString editorBefore = memo->toPlainText();
    const int blocks = memo->document()->blockCount();

    // What should happen, worked out from the lines alone.
    QStringList lines;
    int badLines = 0;
    for (int r = 0; r < order; ++r) {
        lines.append(MemoReadLine(memo, r));
        badLines += IsMatrixLine(lines.last()) ? 0 : 1;
    }
    QStringList completed = lines;
    bool rowsFit = true;
    for (QString &line : completed) {
        if (!line.endsWith(QLatin1Char(',')))
            line += QLatin1Char(',');
        rowsFit = rowsFit && line.count(QLatin1Char(',')) == order;
    }
    QStringList expectedBoxes;
    QStringList expectedLines = completed;
    if (badLines > 0) {
        for (int i = 0; i < badLines; ++i)
            expectedBoxes.append(BadCharacterBox);
        expectedLines = lines;
    } else if (!rowsFit) {
        expectedBoxes.append(BadRowLengthBox);
    }
    const bool expectValid = expectedBoxes.isEmpty();

    TMatrix local;
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c) {
            local(r, c) = Sentinel;
            EnteredMatrix(r, c) = Sentinel;
        }
    }
    ClearRecordedErrorBoxes();
    MatrixOrder = order;
    DataValid = !expectValid; // so that a verdict left unset shows

    ReadMatrix(local);

    if (MatrixOrder != order)
        Fail(QStringLiteral("MatrixOrder changed to %1").arg(MatrixOrder), order, editorBefore);
    if (DataValid != expectValid)
        Fail(QStringLiteral("DataValid is %1").arg(DataValid ? "true" : "false"), order, editorBefore);
    if (RecordedErrorBoxes() != expectedBoxes)
        Fail(QStringLiteral("boxes %1, expected %2").arg(Shown(RecordedErrorBoxes()), Shown(expectedBoxes)), order,
             editorBefore);

    // The uncounted block after a final line break is empty, and stays so.
    if (blocks > order)
        expectedLines.append(QString());
    if (memo->document()->blockCount() != blocks)
        Fail(QStringLiteral("editor now has %1 blocks, had %2").arg(memo->document()->blockCount()).arg(blocks), order,
             editorBefore);
    for (int r = 0; r < blocks; ++r) {
        const QString now = MemoReadLine(memo, r);
        if (now != expectedLines[r])
            Fail(QStringLiteral("line %1 is now \"%2\", expected \"%3\"").arg(r).arg(now, expectedLines[r]), order,
                 editorBefore);
        if (DataValid && r < order && (!now.endsWith(QLatin1Char(',')) || now.count(QLatin1Char(',')) != order))
            Fail(QStringLiteral("accepted line %1 \"%2\" is not %3 elements").arg(r).arg(now).arg(order), order,
                 editorBefore);
    }

    for (int r = 1; r <= MaxOrder; ++r) {
        const QStringList elements = r <= order ? completed[r - 1].split(QLatin1Char(',')) : QStringList();
        for (int c = 1; c <= MaxOrder; ++c) {
            const bool written = expectValid && r <= order && c <= order;
            const double expected = written ? ReferenceElementValue(elements[c - 1]) : Sentinel;
            if (!SameBits(local(r, c), expected) || !SameBits(EnteredMatrix(r, c), expected))
                Fail(QStringLiteral("cell (%1, %2): local %3, entered %4, expected %5")
                         .arg(r)
                         .arg(c)
                         .arg(Number(local(r, c)), Number(EnteredMatrix(r, c)), Number(expected)),
                     order, editorBefore);
        }
    }

    MatrixOrder = 0;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    CheckReadMatrix(data, size);
    // The editor posts events as its text changes; the program's event loop
    // would deliver them, and without one they pile up without end.
    QCoreApplication::sendPostedEvents();
    return 0;
}

// The helper's answers as they reach their stream, over a stream that
// records each write: the steps flushed once after each column and the
// exact view's answer after its determinant, a failed write ending the
// helper with status 1, and the denominators' digits that the writer keeps
// still FLINT's own after the ring of kept ones has turned.
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <flint/flint.h>
#include <flint/fmpq.h>
#include <flint/fmpz_mat.h>

#include "helper/answer_writer.h"
#include "helper/helper_request.h"
#include "helper/inverse_answer.h"
#include "helper/steps_answer.h"
#include "view_texts/helper_protocol.h"

namespace {

// A stream that keeps the bytes of each write that reaches it, or refuses
// every write. What the answers here write between two flushes is far
// smaller than stdio's buffer, so that each write is one flush.
class RecordingStream {
public:
    explicit RecordingStream(bool refusing = false)
        : refusing_(refusing)
    {
        cookie_io_functions_t functions{};
        functions.write = &RecordingStream::Write;
        file_ = fopencookie(this, "w", functions);
    }
    ~RecordingStream() { std::fclose(file_); }
    RecordingStream(const RecordingStream &) = delete;
    RecordingStream &operator=(const RecordingStream &) = delete;

    std::FILE *file() const { return file_; }
    // The writes so far, refused ones included.
    const QList<QByteArray> &writes() const { return writes_; }

private:
    static ssize_t Write(void *cookie, const char *data, size_t size)
    {
        auto *stream = static_cast<RecordingStream *>(cookie);
        stream->writes_.append(QByteArray(data, static_cast<qsizetype>(size)));
        return stream->refusing_ ? -1 : static_cast<ssize_t>(size);
    }

    std::FILE *file_;
    QList<QByteArray> writes_;
    bool refusing_;
};

// The lines of one write by their tags, a run of one tag as its count and
// the tag: "pivot, 18 step". A write that ends within a line ends in "cut".
QString Tags(const QByteArray &write)
{
    QStringList runs;
    QByteArray last;
    int count = 0;
    const auto closeRun = [&] {
        if (count > 0)
            runs.append(count == 1 ? QString(last) : QStringLiteral("%1 %2").arg(count).arg(QString(last)));
    };
    QList<QByteArray> lines = write.split('\n');
    const bool cut = !lines.takeLast().isEmpty();
    for (const QByteArray &line : lines) {
        const qsizetype space = line.indexOf(' ');
        const QByteArray tag = space < 0 ? line : line.left(space);
        if (tag != last) {
            closeRun();
            last = tag;
            count = 0;
        }
        ++count;
    }
    closeRun();
    if (cut)
        runs.append(QStringLiteral("cut"));
    return runs.join(QStringLiteral(", "));
}

// The tags of each write of the answer of `write` for the matrix of
// `order` and `elements`, row after row, through a writer over a
// recording stream.
QStringList WritesOf(bool (*write)(const fmpz_mat_t, AnswerWriter &), int order, const QList<int> &elements)
{
    fmpz_mat_t matrix;
    fmpz_mat_init(matrix, order, order);
    for (int k = 0; k < order * order; ++k)
        fmpz_set_si(fmpz_mat_entry(matrix, k / order, k % order), elements[k]);
    QStringList tags;
    {
        RecordingStream stream;
        AnswerWriter writer(stream.file());
        if (!write(matrix, writer))
            tags.append(QStringLiteral("failed"));
        for (const QByteArray &bytes : stream.writes())
            tags.append(Tags(bytes));
    }
    fmpz_mat_clear(matrix);
    flint_cleanup();
    return tags;
}

// The matrix of order 10 with 2 on its diagonal and 1 elsewhere.
QList<int> TwosOnTheDiagonal()
{
    QList<int> elements;
    for (int k = 0; k < 100; ++k)
        elements.append(k % 11 == 0 ? 2 : 1);
    return elements;
}

} // namespace

class TestAnswerWriter : public QObject {
    Q_OBJECT

private slots:
    void stepsFlushOnceAfterEachColumn_data();
    void stepsFlushOnceAfterEachColumn();
    void inverseFlushesAfterTheDeterminant_data();
    void inverseFlushesAfterTheDeterminant();
    void failedWriteEndsTheHelper_data();
    void failedWriteEndsTheHelper();
    void keptDenominatorsAfterTheRingTurns();
};

void TestAnswerWriter::stepsFlushOnceAfterEachColumn_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QStringList>("writes");

    const QString column3 = QStringLiteral("pivot, 18 step");
    QTest::newRow("order 1") << 1 << QList<int>{5} << QStringList{"pivot, 2 step", "det, end"};
    QTest::newRow("order 3") << 3 << QList<int>{2, 1, 1, 1, 3, 2, 1, 0, 0}
                             << QStringList{column3, column3, column3, "det, end"};
    QTest::newRow("no pivot in column 2")
        << 3 << QList<int>{1, 2, 3, 2, 4, 7, 3, 6, 1} << QStringList{column3, "pivot, end"};
    QTest::newRow("no pivot in column 1") << 2 << QList<int>{0, 1, 0, 2} << QStringList{"pivot, end"};
    // Ten columns of some 1,700 bytes: together past stdio's buffer, which
    // would cut them elsewhere if a column were not flushed.
    QStringList columns10(10, QStringLiteral("pivot, 200 step"));
    columns10.append(QStringLiteral("det, end"));
    QTest::newRow("order 10") << 10 << TwosOnTheDiagonal() << columns10;
}

void TestAnswerWriter::stepsFlushOnceAfterEachColumn()
{
    QFETCH(int, order);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, writes);

    QCOMPARE(WritesOf(&WriteStepsAnswer, order, elements), writes);
}

void TestAnswerWriter::inverseFlushesAfterTheDeterminant_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QList<int>>("elements");
    QTest::addColumn<QStringList>("writes");

    QTest::newRow("regular") << 2 << QList<int>{1, 2, 3, 4} << QStringList{"det", "4 inv, 4 round, 4 adj, end"};
    QTest::newRow("with a content") << 2 << QList<int>{6, 4, 2, 8} << QStringList{"det", "4 inv, 4 round, 4 adj, end"};
    QTest::newRow("singular") << 2 << QList<int>{1, 2, 2, 4} << QStringList{"det", "end"};
    QTest::newRow("all 0") << 2 << QList<int>{0, 0, 0, 0} << QStringList{"det, end"};
}

void TestAnswerWriter::inverseFlushesAfterTheDeterminant()
{
    QFETCH(int, order);
    QFETCH(QList<int>, elements);
    QFETCH(QStringList, writes);

    QCOMPARE(WritesOf(&WriteInverseAnswer, order, elements), writes);
}

void TestAnswerWriter::failedWriteEndsTheHelper_data()
{
    QTest::addColumn<QByteArray>("input");

    QTest::newRow("exact view") << QByteArray("2\n1 2\n3 4\n");
    QTest::newRow("steps") << QByteArray("steps\n2\n1 2\n3 4\n");
}

// The helper gives up at its first flush that fails, with status 1.
void TestAnswerWriter::failedWriteEndsTheHelper()
{
    QFETCH(QByteArray, input);

    std::FILE *in = fmemopen(input.data(), static_cast<size_t>(input.size()), "r");
    RecordingStream out(true);
    const int status = AnswerHelperRequest(in, out.file());
    const qsizetype writes = out.writes().size();
    std::fclose(in);
    flint_cleanup();

    QCOMPARE(status, 1);
    QCOMPARE(writes, 1);
}

// More denominators than the writer keeps, then each of them again in the
// other order, against fmpq_get_str: after its ring has turned, a kept
// denominator's digits are still its own.
void TestAnswerWriter::keptDenominatorsAfterTheRingTurns()
{
    QList<int> denominators;
    for (int q = 1; q <= 150; ++q)
        denominators.append(q);
    for (int q = 150; q >= 1; --q)
        denominators.append(q);

    char *written = nullptr;
    std::size_t length = 0;
    std::FILE *out = open_memstream(&written, &length);
    QByteArray expected;
    {
        AnswerWriter writer(out);
        fmpq_t value;
        fmpq_init(value);
        for (const int q : denominators) {
            // (q - 1) / (q 2^100) in lowest terms, its sign alternating: 0
            // for q = 1.
            fmpz_set_si(fmpq_numref(value), q % 2 ? q - 1 : 1 - q);
            fmpz_set_si(fmpq_denref(value), q);
            fmpz_mul_2exp(fmpq_denref(value), fmpq_denref(value), 100);
            fmpq_canonicalise(value);
            writer.Fraction(helper_protocol::Inverse, value);
            char *digits = fmpq_get_str(nullptr, 10, value);
            expected += QByteArray(helper_protocol::Inverse.data(), helper_protocol::Inverse.size()) + ' ' + digits
                        + '\n';
            flint_free(digits);
        }
        fmpq_clear(value);
        QVERIFY(writer.Flush());
    }
    std::fclose(out);
    const QByteArray result(written, static_cast<qsizetype>(length));
    std::free(written);
    flint_cleanup();

    QCOMPARE(result, expected);
}

QTEST_GUILESS_MAIN(TestAnswerWriter)
#include "tst_answer_writer.moc"

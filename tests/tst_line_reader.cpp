// The reading of a helper's answer line by line, beneath both views'
// readers: lines the same in whatever pieces they come, each piece checked
// with the line's bytes before it, the state after a refusal and after the
// end; and the checks of a line's beginning that the readers build on.
#include <QTest>

#include <algorithm>
#include <optional>
#include <string_view>

#include "view_texts/line_reader.h"

namespace {

// Reads lines of at most four bytes, none of them 'x', and keeps them;
// "bad" is a malformed line and "end" the last. Records each check of a
// piece as "<bytes before>|<piece>".
class Recorder final : public LineReader {
public:
    QByteArrayList lines;
    mutable QByteArrayList checks;

protected:
    bool Fits(QByteArrayView begun, QByteArrayView bytes) const override
    {
        checks.append(begun.toByteArray() + '|' + bytes.toByteArray());
        return begun.size() + bytes.size() <= 4 && !bytes.contains('x');
    }

    bool Line(QByteArrayView line) override
    {
        if (line == "bad")
            return false;
        lines.append(line.toByteArray());
        if (line == "end")
            Finish();
        return true;
    }
};

// `answer` given to `reader` in pieces of `piece` bytes; the state after.
LineReader::State Feed(Recorder &reader, const QByteArray &answer, qsizetype piece)
{
    LineReader::State state = reader.state();
    for (qsizetype at = 0; at < answer.size(); at += piece)
        state = reader.Take(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
    return state;
}

} // namespace

using State = LineReader::State;
Q_DECLARE_METATYPE(State)

class TestLineReader : public QObject {
    Q_OBJECT

private slots:
    void pieces_data();
    void pieces();
    void eachPieceWithTheBytesBefore();
    void afterTheEndAndARefusal();
    void taggedValue_data();
    void taggedValue();
    void mayBeTagged_data();
    void mayBeTagged();
    void mayBe_data();
    void mayBe();
    void mayBeLine_data();
    void mayBeLine();
};

// The lines read and the state they leave, the same whole, byte by byte
// and in pieces that split the lines.
void TestLineReader::pieces_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QByteArrayList>("lines");
    QTest::addColumn<State>("state");

    QTest::newRow("nothing") << QByteArray() << QByteArrayList() << State::Reading;
    QTest::newRow("two lines") << QByteArray("ab\ncd\n") << QByteArrayList{"ab", "cd"} << State::Reading;
    QTest::newRow("a line begun") << QByteArray("ab\ncd") << QByteArrayList{"ab"} << State::Reading;
    QTest::newRow("an empty line") << QByteArray("\n\n") << QByteArrayList{"", ""} << State::Reading;
    QTest::newRow("a line at its longest") << QByteArray("abcd\n") << QByteArrayList{"abcd"} << State::Reading;
    QTest::newRow("a line a byte longer") << QByteArray("ab\nabcde\n") << QByteArrayList{"ab"} << State::Malformed;
    QTest::newRow("a byte refused, lines after it")
        << QByteArray("ab\ncxd\nef\n") << QByteArrayList{"ab"} << State::Malformed;
    QTest::newRow("a malformed line, lines after it")
        << QByteArray("ab\nbad\ncd\n") << QByteArrayList{"ab"} << State::Malformed;
    QTest::newRow("the end") << QByteArray("ab\nend\n") << QByteArrayList{"ab", "end"} << State::Done;
    QTest::newRow("a byte after the end") << QByteArray("end\na") << QByteArrayList{"end"} << State::Malformed;
    QTest::newRow("a line after the end") << QByteArray("end\nab\n") << QByteArrayList{"end"} << State::Malformed;
}

void TestLineReader::pieces()
{
    QFETCH(QByteArray, answer);
    QFETCH(QByteArrayList, lines);
    QFETCH(State, state);

    for (const qsizetype piece : {answer.size() + 1, qsizetype(1), qsizetype(2), qsizetype(3)}) {
        Recorder reader;
        QCOMPARE(Feed(reader, answer, piece), state);
        QCOMPARE(reader.state(), state);
        QCOMPARE(reader.lines, lines);
    }
}

// Fits() sees each piece of a line with the bytes of the line that came
// before it, and a new line from nothing.
void TestLineReader::eachPieceWithTheBytesBefore()
{
    Recorder reader;
    QCOMPARE(reader.Take("a"), State::Reading);
    QCOMPARE(reader.Take("bc"), State::Reading);
    QCOMPARE(reader.Take("\nde\nf"), State::Reading);
    QCOMPARE(reader.checks, (QByteArrayList{"|a", "a|bc", "abc|", "|de", "|f"}));
    QCOMPARE(reader.lines, (QByteArrayList{"abc", "de"}));
    // Four bytes of a line in all, then a fifth in a piece of its own.
    QCOMPARE(reader.Take("gh"), State::Reading);
    QCOMPARE(reader.Take("i"), State::Reading);
    QCOMPARE(reader.Take("j"), State::Malformed);
}

// A refusal and the end stay: nothing more is read, no piece is checked,
// and nothing after the end is taken, not even a line feed.
void TestLineReader::afterTheEndAndARefusal()
{
    Recorder refused;
    QCOMPARE(refused.Take("abcde"), State::Malformed);
    const qsizetype checked = refused.checks.size();
    QCOMPARE(refused.Take("ab\n"), State::Malformed);
    QCOMPARE(refused.checks.size(), checked);
    QVERIFY(refused.lines.isEmpty());

    Recorder ended;
    QCOMPARE(ended.Take("end\n"), State::Done);
    QCOMPARE(ended.Take(""), State::Done);
    QCOMPARE(ended.Take("\n"), State::Malformed);
    QCOMPARE(ended.lines, QByteArrayList{"end"});
}

void TestLineReader::taggedValue_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<std::optional<QByteArray>>("value");

    const std::optional<QByteArray> none;
    QTest::newRow("a value") << QByteArray("det -7") << QByteArray("det") << std::optional<QByteArray>("-7");
    QTest::newRow("an empty value") << QByteArray("det ") << QByteArray("det") << std::optional<QByteArray>("");
    QTest::newRow("a second space, in the value")
        << QByteArray("det  7") << QByteArray("det") << std::optional<QByteArray>(" 7");
    QTest::newRow("the tag alone") << QByteArray("det") << QByteArray("det") << none;
    QTest::newRow("no space") << QByteArray("det7") << QByteArray("det") << none;
    QTest::newRow("a tab") << QByteArray("det\t7") << QByteArray("det") << none;
    QTest::newRow("another tag") << QByteArray("dex 7") << QByteArray("det") << none;
    QTest::newRow("a longer tag") << QByteArray("details 7") << QByteArray("det") << none;
    QTest::newRow("the tag's beginning") << QByteArray("de") << QByteArray("det") << none;
    QTest::newRow("nothing") << QByteArray() << QByteArray("det") << none;
}

void TestLineReader::taggedValue()
{
    QFETCH(QByteArray, line);
    QFETCH(QByteArray, tag);
    QFETCH(std::optional<QByteArray>, value);

    const std::optional<QByteArrayView> read = LineReader::TaggedValue(line, std::string_view(tag.data(), tag.size()));
    QCOMPARE(read.has_value(), value.has_value());
    if (read)
        QCOMPARE(read->toByteArray(), *value);
}

// The bytes from `at`, against "det" and a space.
void TestLineReader::mayBeTagged_data()
{
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("may");

    QTest::newRow("nothing") << qsizetype(0) << QByteArray() << true;
    QTest::newRow("the tag's beginning") << qsizetype(0) << QByteArray("de") << true;
    QTest::newRow("the tag") << qsizetype(0) << QByteArray("det") << true;
    QTest::newRow("the tag, a space and a value") << qsizetype(0) << QByteArray("det 5") << true;
    QTest::newRow("another tag") << qsizetype(0) << QByteArray("dex") << false;
    QTest::newRow("no space") << qsizetype(0) << QByteArray("det5") << false;
    QTest::newRow("the tag's end") << qsizetype(1) << QByteArray("et 5") << true;
    QTest::newRow("the tag's end, wrong") << qsizetype(2) << QByteArray("x") << false;
    QTest::newRow("the space") << qsizetype(3) << QByteArray(" ") << true;
    QTest::newRow("no space where it goes") << qsizetype(3) << QByteArray("5") << false;
    QTest::newRow("in the value") << qsizetype(4) << QByteArray("anything") << true;
}

void TestLineReader::mayBeTagged()
{
    QFETCH(qsizetype, at);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, may);

    QCOMPARE(LineReader::MayBeTagged(at, bytes, "det"), may);
}

// The bytes from `at`, against "end" and nothing more.
void TestLineReader::mayBe_data()
{
    QTest::addColumn<qsizetype>("at");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("may");

    QTest::newRow("nothing") << qsizetype(0) << QByteArray() << true;
    QTest::newRow("the beginning") << qsizetype(0) << QByteArray("en") << true;
    QTest::newRow("the whole") << qsizetype(0) << QByteArray("end") << true;
    QTest::newRow("the rest") << qsizetype(1) << QByteArray("nd") << true;
    QTest::newRow("nothing after the whole") << qsizetype(3) << QByteArray() << true;
    QTest::newRow("a byte more") << qsizetype(0) << QByteArray("end ") << false;
    QTest::newRow("a byte after the whole") << qsizetype(3) << QByteArray("x") << false;
    QTest::newRow("a byte out of place") << qsizetype(1) << QByteArray("e") << false;
}

void TestLineReader::mayBe()
{
    QFETCH(qsizetype, at);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, may);

    QCOMPARE(LineReader::MayBe(at, bytes, "end"), may);
}

// A line against each tag's caps, the same wherever the bytes before the
// piece end: within the tag, at the sign, before or after the slash; a
// refused line's piece holds at least its last byte, which decides. D = 309
// digits at order 1, 3,088 at order 10, 15,456 at order 50.
void TestLineReader::mayBeLine_data()
{
    QTest::addColumn<QByteArray>("tag");
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<bool>("may");

    const auto digits = [](int count) { return QByteArray(count, '7'); };
    QTest::newRow("det with a sign at its cap") << QByteArray("det") << 1 << "det -" + digits(309) << true;
    QTest::newRow("det without a sign at its cap") << QByteArray("det") << 1 << "det " + digits(309) << true;
    QTest::newRow("det a digit past it") << QByteArray("det") << 1 << "det " + digits(310) << false;
    QTest::newRow("det with a sign a digit past it") << QByteArray("det") << 1 << "det -" + digits(310) << false;
    QTest::newRow("adj at its cap, order 50") << QByteArray("adj") << 50 << "adj -" + digits(15456) << true;
    QTest::newRow("adj a digit past it, order 50") << QByteArray("adj") << 50 << "adj " + digits(15457) << false;
    QTest::newRow("a fraction at its caps")
        << QByteArray("inv") << 1 << "inv -" + digits(309) + '/' + digits(309) << true;
    QTest::newRow("a numerator past its cap, its denominator after it")
        << QByteArray("inv") << 1 << "inv " + digits(310) + "/7" << false;
    QTest::newRow("a denominator past its cap") << QByteArray("inv") << 1 << "inv -7/" + digits(310) << false;
    QTest::newRow("a fraction at its caps, order 50")
        << QByteArray("inv") << 50 << "inv -" + digits(15456) + '/' + digits(15456) << true;
    QTest::newRow("a denominator past its cap, order 50")
        << QByteArray("inv") << 50 << "inv " + digits(15456) + '/' + digits(15457) << false;
    QTest::newRow("a step at its caps, order 10")
        << QByteArray("step") << 10 << "step -" + digits(3088) + '/' + digits(3088) << true;
    QTest::newRow("a step's numerator past its cap, order 10")
        << QByteArray("step") << 10 << "step -" + digits(3089) + '/' + digits(3088) << false;
    QTest::newRow("round at its cap") << QByteArray("round") << 1 << QByteArray("round -999999999999999999999e-3")
                                      << true;
    QTest::newRow("round a character past it, order 50")
        << QByteArray("round") << 50 << QByteArray("round -9999999999999999999999e-3") << false;
    QTest::newRow("pivot at its cap") << QByteArray("pivot") << 1 << QByteArray("pivot 1") << true;
    QTest::newRow("pivot a digit past it") << QByteArray("pivot") << 1 << QByteArray("pivot 10") << false;
    QTest::newRow("pivot at its cap, order 10") << QByteArray("pivot") << 10 << QByteArray("pivot 10") << true;
    QTest::newRow("pivot a digit past it, order 10") << QByteArray("pivot") << 10 << QByteArray("pivot 100") << false;
    QTest::newRow("end") << QByteArray("end") << 1 << QByteArray("end") << true;
    QTest::newRow("end and a space") << QByteArray("end") << 1 << QByteArray("end ") << false;
    QTest::newRow("a tag's beginning") << QByteArray("det") << 1 << QByteArray("de") << true;
    QTest::newRow("a tag of no answer") << QByteArray("error") << 1 << QByteArray("error") << false;
}

void TestLineReader::mayBeLine()
{
    QFETCH(QByteArray, tag);
    QFETCH(int, order);
    QFETCH(QByteArray, line);
    QFETCH(bool, may);

    const std::string_view name(tag.data(), tag.size());
    for (qsizetype cut = 0; cut <= (may ? line.size() : line.size() - 1); ++cut) {
        const QByteArrayView whole(line);
        if (LineReader::MayBeLine(whole.first(cut), whole.sliced(cut), name, order) != may)
            QFAIL(qPrintable(QStringLiteral("the bytes before the piece end at %1").arg(cut)));
    }
}

QTEST_GUILESS_MAIN(TestLineReader)
#include "tst_line_reader.moc"

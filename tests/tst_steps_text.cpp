// The program's reading of the helper's steps answer, without the helper:
// every kind of line out of place refused, whole or byte by byte, and the
// caps on a line's length held to the byte.
#include <QTest>

#include <cmath>

#include "view_texts/helper_protocol.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

namespace {

enum class Outcome { Whole, Partial, Malformed };

ViewRequest Request(const QList<double> &entries)
{
    ViewRequest request;
    request.order = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entries.size()))));
    request.entered.assign(entries.begin(), entries.end());
    return request;
}

// `answer` read at once, or one byte at a time.
Outcome Read(const QList<double> &entries, const QByteArray &answer, bool bytewise)
{
    StepsText text(Request(entries));
    bool taken = true;
    if (bytewise) {
        for (qsizetype k = 0; k < answer.size() && taken; ++k)
            taken = text.Take(QByteArrayView(answer).sliced(k, 1));
    } else {
        taken = text.Take(answer);
    }
    return !taken ? Outcome::Malformed : text.complete() ? Outcome::Whole : Outcome::Partial;
}

// [[0, 2], [1, 3]]: a swap in column 1, then the pivot 2.
const QList<double> Swapped{0, 2, 1, 3};
const QByteArray Column1 = "pivot 2\nstep 1\nstep 3\nstep 0\nstep 1\nstep 0\nstep 2\nstep 1\nstep 0\n";
const QByteArray Column2 = "pivot 2\nstep 1\nstep 0\nstep -3/2\nstep 1\nstep 0\nstep 1\nstep 1/2\nstep 0\n";
const QByteArray Ending = "det -2\nend\n";

QByteArray Nines(int digits)
{
    return QByteArray(digits, '9');
}

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestStepsText : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void lineCaps_data();
    void lineCaps();
    void refusedAtTheByteBeyondTheCap();
    void inputAndProgress();
};

void TestStepsText::answers_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray whole = Column1 + Column2 + Ending;
    const auto replaced = [&](const QByteArray &from, const QByteArray &to) {
        QByteArray answer = whole;
        const qsizetype at = answer.lastIndexOf(from);
        return answer.replace(at, from.size(), to);
    };

    QTest::newRow("whole") << Swapped << whole << Outcome::Whole;
    QTest::newRow("no end yet") << Swapped << Column1 + Column2 + "det -2\n" << Outcome::Partial;
    QTest::newRow("a line begun") << Swapped << Column1 + "piv" << Outcome::Partial;
    QTest::newRow("singular at once") << QList<double>{0, 0, 0, 0} << QByteArray("pivot 0\nend\n") << Outcome::Whole;
    QTest::newRow("singular at column 2")
        << QList<double>{1, 2, 2, 4}
        << QByteArray("pivot 1\nstep 1\nstep 2\nstep 1\nstep 0\nstep 0\nstep 0\nstep -2\nstep 1\npivot 0\nend\n")
        << Outcome::Whole;

    // The pivots.
    QTest::newRow("pivot on a 0") << Swapped << "pivot 1" + whole.sliced(7) << Outcome::Malformed;
    QTest::newRow("pivot above the diagonal")
        << Swapped << Column1 + "pivot 1" + Column2.sliced(7) + Ending << Outcome::Malformed;
    QTest::newRow("pivot beyond the order") << Swapped << "pivot 3" + whole.sliced(7) << Outcome::Malformed;
    QTest::newRow("pivot past an element not 0")
        << QList<double>{1, 0, 1, 1} << QByteArray("pivot 2\n") << Outcome::Malformed;
    QTest::newRow("no pivot, an element not 0 below") << Swapped << QByteArray("pivot 0\nend\n") << Outcome::Malformed;
    QTest::newRow("no pivot, an element not 0 on the diagonal")
        << QList<double>{1, 0, 0, 0} << QByteArray("pivot 0\nend\n") << Outcome::Malformed;
    QTest::newRow("pivot with a leading zero")
        << QList<double>(100, 1.0) << QByteArray("pivot 01\n") << Outcome::Malformed;
    QTest::newRow("pivot negative") << QList<double>(100, 1.0) << QByteArray("pivot -1\n") << Outcome::Malformed;
    QTest::newRow("no pivot, then steps")
        << QList<double>{0, 0, 0, 0} << QByteArray("pivot 0\nstep 1\n") << Outcome::Malformed;

    // The unit vector in each column done.
    QTest::newRow("the pivot's place not 1") << Swapped << "pivot 2\nstep 2" + whole.sliced(14) << Outcome::Malformed;
    QTest::newRow("the pivot's place -1") << Swapped << "pivot 2\nstep -1" + whole.sliced(14) << Outcome::Malformed;
    QTest::newRow("an element not 0 beside the pivot")
        << Swapped << replaced("step 0\nstep 1\nstep 1/2", "step 1\nstep 1\nstep 1/2") << Outcome::Malformed;
    QTest::newRow("column 2 not 0 above")
        << Swapped << replaced("step 1\nstep 0\nstep -3/2", "step 1\nstep 1/3\nstep -3/2") << Outcome::Malformed;

    // The numbers.
    for (const char *value : {"3/1", "03", "-0", "1/0", "1/01", "0/2", "+3", "3/-2", "1.5", "", " 3", "3 ", "1e3"}) {
        QTest::addRow("a step \"%s\"", value)
            << Swapped << replaced("step 3\n", "step " + QByteArray(value) + '\n') << Outcome::Malformed;
    }
    QTest::newRow("det a fraction") << Swapped << replaced("det -2", "det -1/2") << Outcome::Malformed;
    QTest::newRow("det -0") << Swapped << replaced("det -2", "det -0") << Outcome::Malformed;

    // The lines' order and form.
    QTest::newRow("a step too few") << Swapped << Column1.chopped(7) + Column2 + Ending << Outcome::Malformed;
    QTest::newRow("a step too many") << Swapped << Column1 + Column2 + "step 0\n" + Ending << Outcome::Malformed;
    QTest::newRow("no det") << Swapped << Column1 + Column2 + "end\n" << Outcome::Malformed;
    QTest::newRow("a pivot after the last column") << Swapped << Column1 + Column2 + "pivot 2\n" << Outcome::Malformed;
    QTest::newRow("bytes after end") << Swapped << whole + "e" << Outcome::Malformed;
    QTest::newRow("a second end") << Swapped << whole + "end\n" << Outcome::Malformed;
    QTest::newRow("end with a space") << Swapped << replaced("end\n", "end \n") << Outcome::Malformed;
    QTest::newRow("a CR before the LF") << Swapped << "pivot 2\r\n" + whole.sliced(8) << Outcome::Malformed;
    QTest::newRow("an empty line") << Swapped << "\n" + whole << Outcome::Malformed;
    QTest::newRow("a tag without its space") << Swapped << "pivot2\n" + whole.sliced(8) << Outcome::Malformed;
    QTest::newRow("the exact view's tag") << Swapped << QByteArray("det -2\n") << Outcome::Malformed;
    QTest::newRow("an error line") << Swapped << QByteArray("error the input\n") << Outcome::Malformed;
    QTest::newRow("a NUL") << Swapped << "pivot 2\nstep 1\0\n"_qba << Outcome::Malformed;
}

void TestStepsText::answers()
{
    QFETCH(QList<double>, entries);
    QFETCH(QByteArray, answer);
    QFETCH(Outcome, outcome);

    QCOMPARE(Read(entries, answer, false), outcome);
    QCOMPARE(Read(entries, answer, true), outcome);
}

// The longest line of each tag, and one byte more, for order 1 and order
// 10: a "step" of a sign, D digits, "/" and D digits, a "det" of a sign and
// D digits, a "pivot" of the order's digits.
void TestStepsText::lineCaps_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Outcome>("outcome");

    const int d1 = helper_protocol::MaxDigits(1);
    const QByteArray longest = "-" + Nines(d1) + "/" + Nines(d1 - 1) + "8";
    QTest::newRow("order 1, the longest step")
        << QList<double>{1} << "pivot 1\nstep 1\nstep " + longest + "\ndet 1\nend\n"
        << Outcome::Whole;
    QTest::newRow("order 1, a step a byte longer")
        << QList<double>{1} << "pivot 1\nstep 1\nstep -9" + longest.sliced(1) + "\ndet 1\nend\n"
        << Outcome::Malformed;
    QTest::newRow("order 1, the longest det")
        << QList<double>{1} << "pivot 1\nstep 1\nstep 1\ndet -" + Nines(d1) + "\nend\n"
        << Outcome::Whole;
    QTest::newRow("order 1, a det a byte longer")
        << QList<double>{1} << "pivot 1\nstep 1\nstep 1\ndet -" + Nines(d1 + 1) + "\nend\n"
        << Outcome::Malformed;
    QTest::newRow("order 1, a pivot a byte longer")
        << QList<double>{1} << QByteArray("pivot 10\n") << Outcome::Malformed;

    // Order 10, all 0 but the element (10, 1): column 1's pivot in row 10.
    QList<double> tenth(100, 0.0);
    tenth[90] = 1;
    const int d10 = helper_protocol::MaxDigits(10);
    QByteArray column = "pivot 10\nstep 1\nstep -" + Nines(d10) + "/" + Nines(d10) + '\n';
    for (int k = 2; k < 200; ++k)
        column += k % 20 == 0 ? "step 0\n" : "step 7\n";
    QTest::newRow("order 10, the longest pivot and step") << tenth << column << Outcome::Partial;
    QTest::newRow("order 10, a pivot a byte longer") << tenth << QByteArray("pivot 010\n") << Outcome::Malformed;
    QTest::newRow("order 10, a step a byte longer")
        << tenth << "pivot 10\nstep 1\nstep -" + Nines(d10 + 1) + "/" + Nines(d10) + '\n'
        << Outcome::Malformed;
    QTest::newRow("order 10, a fraction's sign beyond the cap")
        << tenth << "pivot 10\nstep 1\nstep --" + Nines(d10) + "/" + Nines(d10) + '\n'
        << Outcome::Malformed;
}

void TestStepsText::lineCaps()
{
    QFETCH(QList<double>, entries);
    QFETCH(QByteArray, answer);
    QFETCH(Outcome, outcome);

    QCOMPARE(Read(entries, answer, false), outcome);
    QCOMPARE(Read(entries, answer, true), outcome);
}

// A line without its line feed is refused at the byte that passes its cap,
// not later: the longest line's bytes are taken, one more is not.
void TestStepsText::refusedAtTheByteBeyondTheCap()
{
    const int d = helper_protocol::MaxDigits(1);
    StepsText text(Request({1}));
    QVERIFY(text.Take("pivot 1\nstep 1\nstep -"));
    for (int k = 0; k < 2 * d + 1; ++k)
        QVERIFY(text.Take(k == d ? "/" : "9"));
    QVERIFY(!text.Take("9"));
    QVERIFY(!text.complete());
}

// The helper's input, the columns counted as their matrices come, and a
// malformed line that adds nothing to the text.
void TestStepsText::inputAndProgress()
{
    StepsText text(Request(Swapped));
    QCOMPARE(text.HelperInput(), QByteArray("steps\n2\n0 2\n1 3\n"));
    QCOMPARE(text.stepsDone(), 0);
    QCOMPARE(text.stepsExpected(), 2);
    QVERIFY(text.Take(Column1.chopped(1)));
    QCOMPARE(text.stepsDone(), 0);
    QVERIFY(text.Take("\n"));
    QCOMPARE(text.stepsDone(), 1);
    QVERIFY(text.Take(Column2));
    QCOMPARE(text.stepsDone(), 2);
    const QString before = text.whole();
    QVERIFY(before.endsWith(QStringLiteral("\n0, 1 | 1/2, 0\n")));
    QVERIFY(!text.Take("det -1/2\nend\n"));
    QCOMPARE(text.whole(), before);
    QVERIFY(!text.complete());
    QVERIFY(!text.Take(Ending));
}

QTEST_GUILESS_MAIN(TestStepsText)
#include "tst_steps_text.moc"

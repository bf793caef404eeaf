// The program's reading of the helper's steps answer, without the helper:
// every kind of line out of place refused, whole or byte by byte, steps
// that are not the elimination's (a determinant other than the pivots'
// product, a column with no operation that changes the matrix), and each
// number's cap held to the byte.
#include <QTest>

#include <cmath>
#include <limits>

#include "view_texts/helper_protocol.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

namespace {

// Whole means every byte was taken and the text reports itself complete, Partial that every byte
// was taken but the answer has not ended, and Malformed that some Take refused.
enum class Outcome { Whole, Partial, Malformed };

ViewRequest Request(const QList<double> &entries)
{
    ViewRequest request;
    // The order is the rounded square root of the entry count, so 4 entries give order 2, 100 give
    // 10 and 1 gives 1; the entries are stored row by row.
    request.order = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entries.size()))));
    request.entered.assign(entries.begin(), entries.end());
    return request;
}

// Whether `text` takes `answer`, at once or one byte at a time.
bool Take(StepsText &text, const QByteArray &answer, bool bytewise)
{
    if (!bytewise)
        return text.Take(answer);
    bool taken = true;
    // The loop stops at the first refused byte, so the result says whether every byte up to there
    // was taken; an empty answer counts as taken.
    for (qsizetype k = 0; k < answer.size() && taken; ++k)
        taken = text.Take(QByteArrayView(answer).sliced(k, 1));
    return taken;
}

// `answer` read at once, or one byte at a time.
Outcome Read(const QList<double> &entries, const QByteArray &answer, bool bytewise)
{
    StepsText text(Request(entries));
    const bool taken = Take(text, answer, bytewise);
    return !taken ? Outcome::Malformed : text.complete() ? Outcome::Whole : Outcome::Partial;
}

// Order 10, all 0 but the element (10, 1): column 1's pivot in row 10.
QList<double> Tenth()
{
    QList<double> entries(100, 0.0);
    // The row-major index (10 − 1) × 10 + (1 − 1) gives 90.
    entries[90] = 1;
    return entries;
}

// The entries of the identity of order n.
QList<double> Identity(int n)
{
    QList<double> entries(n * n, 0.0);
    for (int i = 0; i < n; ++i)
        entries[i * n + i] = 1;
    return entries;
}

// [[0, 2], [1, 3]]: a swap in column 1, then the pivot 2.
const QList<double> Swapped{0, 2, 1, 3};
// Each step line is one element of the n × 2n augmented matrix after the column's operations, row
// by row, so order 2 has 8 per column. Swapping the rows of [[0,2|1,0],[1,3|0,1]] for pivot row 2
// gives 1 3 0 1 / 0 2 1 0.
const QByteArray Column1 = "pivot 2\nstep 1\nstep 3\nstep 0\nstep 1\nstep 0\nstep 2\nstep 1\nstep 0\n";
// Dividing row 2 by the pivot 2 gives 0 1 1/2 0, and row 1 less 3 times that row gives 1 0 -3/2 1.
const QByteArray Column2 = "pivot 2\nstep 1\nstep 0\nstep -3/2\nstep 1\nstep 0\nstep 1\nstep 1/2\nstep 0\n";
// One swap and the pivots 1 and 2 give (−1)^1 × 1 × 2 = −2.
const QByteArray Ending = "det -2\nend\n";

QByteArray Nines(int digits)
{
    return QByteArray(digits, '9');
}

// The rows of answers() with the longest numbers in whole answers: -1/x
// and x for x the largest double, and a fraction of D digits over D digits.
void AddLongestNumbers()
{
    const QByteArray largest =
        "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955"
        "86327668781715404589535143824642343213268894641827684675467035375169860499105765512820"
        "76245490090389328944075868508455133942304583236903222948165808559332123348274797826204"
        "144723168738177180919299881250404026184124858368";
    // For the 1 × 1 matrix [−x] the lines are pivot row 1, the pivot's place 1, the inverse −1/x
    // and det −x, each holding the 309 digits of x.
    QTest::newRow("order 1, the longest det") << QList<double>{-std::numeric_limits<double>::max()}
                                              << "pivot 1\nstep 1\nstep -1/" + largest + "\ndet -" + largest + "\nend\n"
                                              << Outcome::Whole;
    // The numerator has 309 nines and the denominator 308 nines and an 8, each at the order-1 cap.
    // The row is Whole although the value is not 1/2, so only the lengths are tested here.
    QTest::newRow("order 1, the longest step")
        << QList<double>{2} << "pivot 1\nstep 1\nstep -" + Nines(309) + "/" + Nines(308) + "8\ndet 2\nend\n"
        << Outcome::Whole;
    const QList<double> tenth = Tenth();
    // The pivot is in row 10. The first two elements are the pivot's place and a fraction of 3,088
    // digits over 3,088 digits, the order-10 cap.
    QByteArray column = "pivot 10\nstep 1\nstep -" + Nines(3088) + "/" + Nines(3088) + '\n';
    // Indices 2 to 199 fill the 200 elements of the 10 × 20 matrix. Each multiple of 20 is column
    // 1 of rows 2 to 10 and stays 0 beneath the pivot; the rest are 7. No det or end follows, so
    // the answer is Partial.
    for (int k = 2; k < 200; ++k)
        column += k % 20 == 0 ? "step 0\n" : "step 7\n";
    QTest::newRow("order 10, the longest pivot and step") << tenth << column << Outcome::Partial;
}

// The rows of answers() for the determinant: (-1)^s times the product of
// the pivots, s the swaps, exactly.
void AddDeterminants()
{
    const QList<double> diagonal{2, 0, 0, 3};
    // Row 1 is divided by 2 and row 2 by 3, with no swap, so det must be 2 × 3 = 6; both 7 and the
    // sign-flipped −6 are refused.
    const QByteArray diagonalSteps = "pivot 1\nstep 1\nstep 0\nstep 1/2\nstep 0\nstep 0\nstep 3\nstep 0\nstep 1\n"
                                     "pivot 2\nstep 1\nstep 0\nstep 1/2\nstep 0\nstep 0\nstep 1\nstep 0\nstep 1/3\n";
    QTest::newRow("diag(2, 3), det 6") << diagonal << diagonalSteps + "det 6\nend\n" << Outcome::Whole;
    QTest::newRow("diag(2, 3), det 7") << diagonal << diagonalSteps + "det 7\nend\n" << Outcome::Malformed;
    QTest::newRow("diag(2, 3), det -6") << diagonal << diagonalSteps + "det -6\nend\n" << Outcome::Malformed;
    const QByteArray fiveSteps = "pivot 1\nstep 1\nstep 1/5\n";
    QTest::newRow("order 1, det 5") << QList<double>{5} << fiveSteps + "det 5\nend\n" << Outcome::Whole;
    // With the pivot 5 the only det taken is 5, so 0 is refused.
    QTest::newRow("order 1, pivot 5, det 0") << QList<double>{5} << fiveSteps + "det 0\nend\n" << Outcome::Malformed;
    QTest::newRow("a swap, det without its sign") << Swapped << Column1 + Column2 + "det 2\nend\n"
                                                  << Outcome::Malformed;
    // [[2, 1], [1, 1]]: the pivots 2 and 1/2.
    const QByteArray halfSteps = "pivot 1\nstep 1\nstep 1/2\nstep 1/2\nstep 0\nstep 0\nstep 1/2\nstep -1/2\nstep 1\n"
                                 "pivot 2\nstep 1\nstep 0\nstep 1\nstep -1\nstep 0\nstep 1\nstep -1\nstep 2\n";
    // Halving row 1 and subtracting it from row 2 leaves the pivot 1/2, so det is 2 × 1/2 = 1.
    QTest::newRow("a pivot 1/2, det 1") << QList<double>{2, 1, 1, 1} << halfSteps + "det 1\nend\n" << Outcome::Whole;
    QTest::newRow("a pivot 1/2, det 2") << QList<double>{2, 1, 1, 1} << halfSteps + "det 2\nend\n"
                                        << Outcome::Malformed;
}

// The rows of answers() for a column with no operation: its matrix is the
// one before it, though the text leaves it out.
void AddUnchangedColumns()
{
    // Turns the element texts into one "step" line each.
    const auto steps = [](const QList<QByteArray> &elements) {
        QByteArray lines;
        for (const QByteArray &element : elements)
            lines += "step " + element + '\n';
        return lines;
    };
    const QList<double> unit{1, 0, 0, 1};
    // Neither column of the identity needs an operation, so both columns repeat the augmented
    // identity.
    const QByteArray unitSteps = steps({"1", "0", "1", "0", "0", "1", "0", "1"});
    QTest::newRow("the identity, whole") << unit << "pivot 1\n" + unitSteps + "pivot 2\n" + unitSteps + "det 1\nend\n"
                                         << Outcome::Whole;
    const QByteArray sevenSteps = steps({"1", "0", "7", "0", "0", "1", "0", "1"});
    // The 7 sits in row 1 of the right half. Column 1 has no operation, so its whole matrix must
    // equal the one before, and the answer is refused.
    QTest::newRow("the identity, column 1 changes the right half")
        << unit << "pivot 1\n" + sevenSteps + "pivot 2\n" + sevenSteps + "det 1\nend\n"
        << Outcome::Malformed;
    QTest::newRow("the identity, column 1 changes column 2")
        << unit << "pivot 1\n" + steps({"1", "5", "1", "0", "0", "1", "0", "1"}) << Outcome::Malformed;
    const QList<double> scaled{2, 0, 0, 1};
    // Column 1 halves row 1. Column 2's pivot 1 in row 2 has 0 above it, so column 2 must repeat
    // column 1's matrix exactly, and 1/3 in place of 1/2 is refused.
    const QByteArray scaledSteps = steps({"1", "0", "1/2", "0", "0", "1", "0", "1"});
    QTest::newRow("column 2 with no operation, whole")
        << scaled << "pivot 1\n" + scaledSteps + "pivot 2\n" + scaledSteps + "det 2\nend\n"
        << Outcome::Whole;
    QTest::newRow("column 2 with no operation, changed")
        << scaled << "pivot 1\n" + scaledSteps + "pivot 2\n" + steps({"1", "0", "1/3", "0", "0", "1", "0", "1"})
        << Outcome::Malformed;
}

} // namespace

// Lets Outcome be a QTest data column read with QFETCH.
Q_DECLARE_METATYPE(Outcome)

class TestStepsText : public QObject {
    Q_OBJECT

private slots:
    void answers_data();
    void answers();
    void numberCaps_data();
    void numberCaps();
    void inputAndProgress();
};

void TestStepsText::answers_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray whole = Column1 + Column2 + Ending;
    // Replaces the last occurrence of `from` in a copy of the whole answer, so "step 3\n" hits
    // Column1's line and "end\n" the final line.
    const auto replaced = [&](const QByteArray &from, const QByteArray &to) {
        QByteArray answer = whole;
        const qsizetype at = answer.lastIndexOf(from);
        return answer.replace(at, from.size(), to);
    };

    QTest::newRow("whole") << Swapped << whole << Outcome::Whole;
    QTest::newRow("no end yet") << Swapped << Column1 + Column2 + "det -2\n" << Outcome::Partial;
    // A line with no line feed yet is held, not refused.
    QTest::newRow("a line begun") << Swapped << Column1 + "piv" << Outcome::Partial;
    // A singular answer ends with "pivot 0" and end, with no det line.
    QTest::newRow("singular at once") << QList<double>{0, 0, 0, 0} << QByteArray("pivot 0\nend\n") << Outcome::Whole;
    // For [[1,2],[2,4]], row 2 less twice row 1 leaves 0 0 -2 1, so column 2 has no pivot.
    QTest::newRow("singular at column 2")
        << QList<double>{1, 2, 2, 4}
        << QByteArray("pivot 1\nstep 1\nstep 2\nstep 1\nstep 0\nstep 0\nstep 0\nstep -2\nstep 1\npivot 0\nend\n")
        << Outcome::Whole;

    // The pivots.
    QTest::newRow("pivot on a 0") << Swapped << "pivot 1" + whole.sliced(7) << Outcome::Malformed;
    // sliced(7) drops the 7 bytes of "pivot 2", so only column 2's pivot row changes, to row 1,
    // which already holds column 1's pivot.
    QTest::newRow("pivot above the diagonal")
        << Swapped << Column1 + "pivot 1" + Column2.sliced(7) + Ending << Outcome::Malformed;
    QTest::newRow("pivot beyond the order") << Swapped << "pivot 3" + whole.sliced(7) << Outcome::Malformed;
    // Row 1 of column 1 holds 1, not 0, so a pivot in row 2 passes over it and is refused on that
    // line alone.
    QTest::newRow("pivot past an element not 0")
        << QList<double>{1, 0, 1, 1} << QByteArray("pivot 2\n") << Outcome::Malformed;
    QTest::newRow("no pivot, an element not 0 below") << Swapped << QByteArray("pivot 0\nend\n") << Outcome::Malformed;
    QTest::newRow("no pivot, an element not 0 on the diagonal")
        << QList<double>{1, 0, 0, 0} << QByteArray("pivot 0\nend\n") << Outcome::Malformed;
    // A list of 100 ones makes order 10.
    QTest::newRow("pivot with a leading zero")
        << QList<double>(100, 1.0) << QByteArray("pivot 01\n") << Outcome::Malformed;
    QTest::newRow("pivot negative") << QList<double>(100, 1.0) << QByteArray("pivot -1\n") << Outcome::Malformed;
    // After "pivot 0" only end may follow.
    QTest::newRow("no pivot, then steps")
        << QList<double>{0, 0, 0, 0} << QByteArray("pivot 0\nstep 1\n") << Outcome::Malformed;

    // The unit vector in each column done.
    QTest::newRow("the pivot's place not 1") << Swapped << "pivot 2\nstep 2" + whole.sliced(14) << Outcome::Malformed;
    // sliced(14) drops "pivot 2\n" and "step 1", 8 + 6 bytes.
    QTest::newRow("the pivot's place -1") << Swapped << "pivot 2\nstep -1" + whole.sliced(14) << Outcome::Malformed;
    // Changes row 2's first element in column 2's matrix, below column 1's pivot, from 0 to 1.
    QTest::newRow("an element not 0 beside the pivot")
        << Swapped << replaced("step 0\nstep 1\nstep 1/2", "step 1\nstep 1\nstep 1/2") << Outcome::Malformed;
    // Changes row 1's second element, above column 2's pivot, from 0 to 1/3.
    QTest::newRow("column 2 not 0 above")
        << Swapped << replaced("step 1\nstep 0\nstep -3/2", "step 1\nstep 1/3\nstep -3/2") << Outcome::Malformed;

    // The numbers.
    for (const char *value : {"3/1", "03", "-0", "1/0", "1/01", "0/2", "+3", "3/-2", "1.5", "", " 3", "3 ", "1e3"}) {
        // Each value replaces Column1's "step 3". "3/1", "03", " 3" and "3 " all stand for 3, so
        // their refusal rests on the form alone.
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
    // sliced(8) drops "pivot 2\n" with its line feed.
    QTest::newRow("a CR before the LF") << Swapped << "pivot 2\r\n" + whole.sliced(8) << Outcome::Malformed;
    QTest::newRow("an empty line") << Swapped << "\n" + whole << Outcome::Malformed;
    QTest::newRow("a tag without its space") << Swapped << "pivot2\n" + whole.sliced(8) << Outcome::Malformed;
    QTest::newRow("the exact view's tag") << Swapped << QByteArray("det -2\n") << Outcome::Malformed;
    QTest::newRow("an error line") << Swapped << QByteArray("error the input\n") << Outcome::Malformed;
    // The _qba literal keeps the NUL byte and the bytes after it.
    QTest::newRow("a NUL") << Swapped << "pivot 2\nstep 1\0\n"_qba << Outcome::Malformed;

    AddLongestNumbers();
    AddDeterminants();
    AddUnchangedColumns();
}

// Both readings must agree, so no refusal or acceptance may depend on how the bytes are split.
void TestStepsText::answers()
{
    QFETCH(QList<double>, entries);
    QFETCH(QByteArray, answer);
    QFETCH(Outcome, outcome);

    QCOMPARE(Read(entries, answer, false), outcome);
    QCOMPARE(Read(entries, answer, true), outcome);
}

// Each number at its cap for the order, and one byte more, which is refused
// at that byte, before its line feed comes, whether the line comes whole or
// byte by byte: D = 309 digits at order 1 and 3,088 at order 10 for an
// integer, a numerator and a denominator, each without its sign; a pivot's
// row of the order's digits. Every row's last byte decides.
void TestStepsText::numberCaps_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");

    // Order 1, [2]: the steps' right half is not checked.
    const QList<double> two{2};
    const int d1 = 309;
    const QByteArray step1 = "pivot 1\nstep 1\n";
    const QByteArray det1 = step1 + "step 1/2\n";
    // No answer here has its line feed; numberCaps feeds all but the last byte, then the last byte
    // alone. At order 1 the pivot "1" is one digit, the cap.
    QTest::newRow("order 1, pivot at its cap") << two << QByteArray("pivot 1") << true;
    QTest::newRow("order 1, pivot a digit past it") << two << QByteArray("pivot 10") << false;
    // The sign is not counted, so "-" and 309 nines are taken.
    QTest::newRow("order 1, an integer step at its cap") << two << step1 + "step -" + Nines(d1) << true;
    QTest::newRow("order 1, an integer step or a numerator a digit past it")
        << two << step1 + "step " + Nines(d1 + 1) << false;
    QTest::newRow("order 1, a fraction step at its caps")
        << two << step1 + "step -" + Nines(d1) + "/" + Nines(d1) << true;
    QTest::newRow("order 1, a denominator a digit past its cap") << two << step1 + "step 1/" + Nines(d1 + 1) << false;
    QTest::newRow("order 1, det at its cap") << two << det1 + "det -" + Nines(d1) << true;
    QTest::newRow("order 1, det a digit past it") << two << det1 + "det " + Nines(d1 + 1) << false;
    // The last byte "d" of end is taken; a space after it is refused at once.
    QTest::newRow("order 1, end") << two << det1 + "det 2\nend" << true;
    QTest::newRow("order 1, end and a space") << two << det1 + "det 2\nend " << false;

    const QList<double> tenth = Tenth();
    const int d10 = 3088;
    const QByteArray step10 = "pivot 10\nstep 1\n";
    QTest::newRow("order 10, pivot at its cap") << tenth << QByteArray("pivot 10") << true;
    QTest::newRow("order 10, pivot a digit past it") << tenth << QByteArray("pivot 100") << false;
    // "pivot 01" is taken byte by byte, since the leading zero is refused only at its line feed.
    // Its third digit passes the cap, though, and is refused there.
    QTest::newRow("order 10, pivot with a leading zero past it") << tenth << QByteArray("pivot 010") << false;
    QTest::newRow("order 10, an integer step at its cap") << tenth << step10 + "step -" + Nines(d10) << true;
    QTest::newRow("order 10, an integer step or a numerator a digit past it")
        << tenth << step10 + "step " + Nines(d10 + 1) << false;
    // The second "-" is not refused when it comes but counts against the cap. The 3,088th nine is
    // therefore the 3,089th byte after the first sign, and it is refused.
    QTest::newRow("order 10, a second sign past the cap") << tenth << step10 + "step --" + Nines(d10) << false;
    QTest::newRow("order 10, a fraction step at its caps")
        << tenth << step10 + "step " + Nines(d10) + "/" + Nines(d10) << true;
    QTest::newRow("order 10, a denominator a digit past its cap")
        << tenth << step10 + "step -1/" + Nines(d10 + 1) << false;
    // The identity of order 10: ten columns that change nothing.
    QByteArray identity;
    // index/20 is the row and index%10 the column within each half, so the ones fall on both
    // halves' diagonals. This is the augmented identity, which no column changes.
    for (int k = 1; k <= 10; ++k) {
        identity += "pivot " + QByteArray::number(k) + '\n';
        for (int index = 0; index < 200; ++index)
            identity += index / 20 == index % 10 ? "step 1\n" : "step 0\n";
    }
    // The identity's det is 1, yet a det of 3,088 nines is taken up to its last byte, so a wrong
    // value is not refused before its line ends.
    QTest::newRow("order 10, det at its cap") << Identity(10) << identity + "det -" + Nines(d10) << true;
    QTest::newRow("order 10, det a digit past it") << Identity(10) << identity + "det " + Nines(d10 + 1) << false;
    QTest::newRow("order 10, end") << Identity(10) << identity + "det 1\nend" << true;
    QTest::newRow("order 10, end and a space") << Identity(10) << identity + "det 1\nend " << false;
}

void TestStepsText::numberCaps()
{
    QFETCH(QList<double>, entries);
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);

    // All but the last byte must be taken, whole or byte by byte; the last byte alone then yields
    // `accepted`.
    const QByteArray before = answer.chopped(1);
    for (const bool bytewise : {false, true}) {
        StepsText text(Request(entries));
        QVERIFY(Take(text, before, bytewise));
        QCOMPARE(text.Take(answer.last(1)), accepted);
    }
}

// The helper's input, the columns counted as their matrices come, and a
// malformed line that adds nothing to the text.
void TestStepsText::inputAndProgress()
{
    StepsText text(Request(Swapped));
    // The helper's input is the "steps" tag, the order, then each row of entries.
    QCOMPARE(text.HelperInput(), QByteArray("steps\n2\n0 2\n1 3\n"));
    QCOMPARE(text.stepsDone(), 0);
    QCOMPARE(text.stepsExpected(), 2);
    // Column 1 without its final line feed still has its last step pending, so no column counts
    // yet.
    QVERIFY(text.Take(Column1.chopped(1)));
    QCOMPARE(text.stepsDone(), 0);
    QVERIFY(text.Take("\n"));
    QCOMPARE(text.stepsDone(), 1);
    QVERIFY(text.Take(Column2));
    QCOMPARE(text.stepsDone(), 2);
    const QString before = text.whole();
    // The last line is row 2 of column 2's matrix: the left half, a bar, then the right half.
    QVERIFY(before.endsWith(QStringLiteral("\n0, 1 | 1/2, 0\n")));
    // −1/2 is not the det −2, and a refused line leaves the text as it was.
    QVERIFY(!text.Take("det -1/2\nend\n"));
    QCOMPARE(text.whole(), before);
    QVERIFY(!text.complete());
    // Once a line has been refused, even the right ending is refused.
    QVERIFY(!text.Take(Ending));
}

// No widgets are needed, so the test runs without a GUI.
QTEST_GUILESS_MAIN(TestStepsText)
#include "tst_steps_text.moc"

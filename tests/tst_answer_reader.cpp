// The program's reading of the exact view's answer without the helper: the
// numbers of its lines, every kind of line out of place refused, and the
// longest lines it may hold.
#include <QTest>

#include <algorithm>
#include <string_view>
#include <utility>

#include "text/report_number.h"
#include "view_texts/answer_numbers.h"
#include "view_texts/exact_text.h"

namespace {

// The decimal mark handed to the writers and to ExactText, so a value with digits 38 and exponent
// -3 reads back as "0,038".
const QChar Comma(u',');

// A request for an order-n matrix of ones: the exact view's reader checks
// the answer's form, not its truth.
ViewRequest Entered(int order)
{
    ViewRequest request;
    request.order = order;
    // Each of the order × order elements is 1.0. At order 50 that is 2,500 entries.
    request.entered.assign(static_cast<std::size_t>(order * order), 1.0);
    return request;
}

} // namespace

// Qt data-driven tests. Each slot ending in _data fills named rows, and its partner slot runs once
// per row, reading that row's columns with QFETCH.
class TestAnswerReader : public QObject {
    Q_OBJECT

private slots:
    void answerNumber_data();
    void answerNumber();
    void roundedElement_data();
    void roundedElement();
    void answerChecks_data();
    void answerChecks();
    void numberCaps_data();
    void numberCaps();
    void lineLimits_data();
    void lineLimits();
};

// Each row gives a text, whether ParseExactInteger and ParseExactFraction accept it, and how an
// accepted fraction is written back. An integer passes both readers. A fraction needs a
// denominator above 1, a nonzero numerator, and no leading zero or sign except a leading minus on
// the numerator.
void TestAnswerReader::answerNumber_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<bool>("integer");  // read as an integer
    QTest::addColumn<bool>("fraction"); // read as an inverse's element
    QTest::addColumn<QString>("shown");

    // clang-format off
    QTest::newRow("zero") << QByteArray("0") << true << true << "0";
    QTest::newRow("positive") << QByteArray("83") << true << true << "83";
    QTest::newRow("negative") << QByteArray("-83") << true << true << "-83";
    QTest::newRow("fraction") << QByteArray("22/83") << false << true << "22/83";
    QTest::newRow("negative fraction") << QByteArray("-3/83") << false << true << "-3/83";
    QTest::newRow("long fraction") << QByteArray("-123456789012345678901234567890/7") << false << true << "-123456789012345678901234567890/7";
    QTest::newRow("empty") << QByteArray("") << false << false << "";
    QTest::newRow("minus only") << QByteArray("-") << false << false << "";
    // "-0" is refused, so zero has one spelling only: "0".
    QTest::newRow("negative zero") << QByteArray("-0") << false << false << "";
    QTest::newRow("leading zero") << QByteArray("083") << false << false << "";
    QTest::newRow("plus sign") << QByteArray("+83") << false << false << "";
    QTest::newRow("double minus") << QByteArray("--83") << false << false << "";
    QTest::newRow("space") << QByteArray("8 3") << false << false << "";
    QTest::newRow("letter") << QByteArray("8e3") << false << false << "";
    // These rows put the stray byte in the first or the second half of a text of fifteen or
    // sixteen bytes, not only at its start.
    QTest::newRow("letter among the first eight") << QByteArray("1234a6789012345") << false << false << "";
    QTest::newRow("colon in the second eight") << QByteArray("12345678:0123456") << false << false << "";
    // The slash turns the sixteen bytes into a fraction, so only the fraction reader takes them.
    QTest::newRow("slash in the second eight") << QByteArray("-123456789/123456") << false << true << "-123456789/123456";
    QTest::newRow("a byte above 127") << QByteArray("123456789\xb0" "123456") << false << false << "";
    // Sixteen digits are taken as an integer and written back unchanged.
    QTest::newRow("sixteen digits") << QByteArray("1234567890123456") << true << true << "1234567890123456";
    QTest::newRow("over 1") << QByteArray("5/1") << false << false << "";
    QTest::newRow("over 0") << QByteArray("5/0") << false << false << "";
    QTest::newRow("zero over") << QByteArray("0/5") << false << false << "";
    QTest::newRow("signed denominator") << QByteArray("1/-5") << false << false << "";
    QTest::newRow("denominator's leading zero") << QByteArray("1/05") << false << false << "";
    QTest::newRow("no denominator") << QByteArray("1/") << false << false << "";
    QTest::newRow("no numerator") << QByteArray("/5") << false << false << "";
    QTest::newRow("two slashes") << QByteArray("1/2/3") << false << false << "";
    // clang-format on
}

void TestAnswerReader::answerNumber()
{
    QFETCH(QByteArray, text);
    QFETCH(bool, integer);
    QFETCH(bool, fraction);
    QFETCH(QString, shown);

    // Both readers run on every row. The integer reader's result is only counted, not written.
    const std::optional<ExactNumber> asInteger = ParseExactInteger(text);
    const std::optional<ExactNumber> asFraction = ParseExactFraction(text);
    QCOMPARE(asInteger.has_value(), integer);
    QCOMPARE(asFraction.has_value(), fraction);
    // Only the fraction reader's result is written back, so "shown" matters only for rows it
    // accepts.
    if (asFraction) {
        QString written;
        AppendExactNumber(written, *asFraction);
        QCOMPARE(written, shown);
    }
}

// A "round" value, and the report's text that it gives.
void TestAnswerReader::roundedElement_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("shown"); // "" when refused

    // An infinite read carries no digits to write. roundedElement sets this text itself, and both
    // signs of inf expect it.
    const QString infinite = QStringLiteral("<infinite>");
    // clang-format off
    QTest::newRow("a tie, rounded up") << QByteArray("38e-3") << "0,038";
    QTest::newRow("negative") << QByteArray("-13e-3") << "-0,013";
    QTest::newRow("one thousandth") << QByteArray("-1e-3") << "-0,001";
    QTest::newRow("zero") << QByteArray("0e-3") << "0,000";
    QTest::newRow("integer digits") << QByteArray("-123456e-3") << "-123,456";
    // The most the fixed form holds is 21 digits: 18 before the comma and 3 after it.
    QTest::newRow("largest fixed") << QByteArray("999999999999999999999e-3") << "999999999999999999,999";
    // The E form takes a positive exponent on at most 15 digits. Its 15 digits with exponent 8
    // give one digit before the comma and an exponent of 8 + 14 = 22.
    QTest::newRow("E form") << QByteArray("176366841446208e8") << "1,76366841446208E22";
    QTest::newRow("E form, one digit") << QByteArray("-1e18") << "-1E18";
    QTest::newRow("E form, largest") << QByteArray("179769313486232e294") << "1,79769313486232E308";
    QTest::newRow("inf") << QByteArray("inf") << infinite;
    QTest::newRow("-inf") << QByteArray("-inf") << infinite;
    QTest::newRow("negative zero") << QByteArray("-0e-3") << "";
    QTest::newRow("fixed, 22 digits") << QByteArray("1000000000000000000000e-3") << "";
    QTest::newRow("leading zero") << QByteArray("038e-3") << "";
    QTest::newRow("two decimals") << QByteArray("38e-2") << "";
    QTest::newRow("no exponent") << QByteArray("38") << "";
    QTest::newRow("no digits") << QByteArray("e-3") << "";
    QTest::newRow("upper-case E") << QByteArray("38E-3") << "";
    QTest::newRow("plus sign") << QByteArray("+38e-3") << "";
    // Fifteen nines times 10^3 is below 10^18, where the E form starts, so it is refused. -1e18
    // above is the smallest accepted.
    QTest::newRow("E form below 10^18") << QByteArray("999999999999999e3") << "";
    QTest::newRow("E form, 16 digits") << QByteArray("1763668414462081e8") << "";
    QTest::newRow("E form, trailing zero") << QByteArray("10e17") << "";
    QTest::newRow("E form, exponent's leading zero") << QByteArray("1e018") << "";
    QTest::newRow("E form, 10^309") << QByteArray("1e309") << "";
    QTest::newRow("E form, four exponent digits") << QByteArray("1e1000") << "";
    QTest::newRow("zero in E form") << QByteArray("0e18") << "";
    QTest::newRow("a double") << QByteArray("0x1.8p-3") << "";
    QTest::newRow("nan") << QByteArray("nan") << "";
    QTest::newRow("upper-case INF") << QByteArray("INF") << "";
    QTest::newRow("trailing space") << QByteArray("38e-3 ") << "";
    // clang-format on
}

void TestAnswerReader::roundedElement()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, shown);

    const std::optional<RoundedElement> read = ParseRoundedElement(text);
    // A row with an empty "shown" expects the reader to refuse the text.
    QCOMPARE(read.has_value(), !shown.isEmpty());
    if (!read)
        return;
    QString written;
    if (read->infinite)
        written = QStringLiteral("<infinite>");
    else
        AppendReportDecimal(written, read->negative, std::string_view(read->digits.data(), read->digits.size()),
                            read->exponent, Comma);
    QCOMPARE(written, shown);
}

// Order 1 answers: whether the reader accepts the bytes, and whether they
// make a whole answer.
void TestAnswerReader::answerChecks_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<bool>("complete");

    // Order 1 with -7 entered: determinant -7, inverse -1/7, its rounded value -0,143, and
    // adjugate 1. Sections come in that order, each line ends in a line feed, and "end" closes the
    // answer.
    const QByteArray whole = "det -7\ninv -1/7\nround -143e-3\nadj 1\nend\n";
    // clang-format off
    QTest::newRow("whole") << whole << true << true;
    // With a zero determinant, "end" follows at once and the answer is whole.
    QTest::newRow("singular") << QByteArray("det 0\nend\n") << true << true;
    // Dropping the last four bytes removes "end\n". What is left is taken but not complete.
    QTest::newRow("no end") << whole.chopped(4) << true << false;
    QTest::newRow("end without its line feed") << whole.chopped(1) << true << false;
    // An empty piece is taken, and nothing is yet whole.
    QTest::newRow("nothing") << QByteArray() << true << false;
    QTest::newRow("bytes after end") << whole + "x" << false << false;
    QTest::newRow("a second end") << whole + "end\n" << false << false;
    // After a zero determinant only "end" may come.
    QTest::newRow("elements after a zero determinant") << QByteArray("det 0\ninv 1\nend\n") << false << false;
    QTest::newRow("negative zero determinant") << QByteArray("det -0\nend\n") << false << false;
    QTest::newRow("fraction as determinant") << QByteArray("det 1/2\nend\n") << false << false;
    QTest::newRow("carriage return") << QByteArray("det 0\r\nend\n") << false << false;
    QTest::newRow("tab after the tag") << QByteArray("det\t0\nend\n") << false << false;
    QTest::newRow("trailing space") << QByteArray("det 0 \nend\n") << false << false;
    QTest::newRow("empty line") << QByteArray("det 0\n\nend\n") << false << false;
    QTest::newRow("upper-case tag") << QByteArray("DET 0\nend\n") << false << false;
    QTest::newRow("sections swapped") << QByteArray("det -7\nround -143e-3\ninv -1/7\nadj 1\nend\n") << false << false;
    QTest::newRow("element missing") << QByteArray("det -7\ninv -1/7\nadj 1\nend\n") << false << false;
    QTest::newRow("element too many") << QByteArray("det -7\ninv -1/7\ninv -1/7\nround -143e-3\nadj 1\nend\n") << false << false;
    QTest::newRow("fraction in the adjugate") << QByteArray("det -7\ninv -1/7\nround -143e-3\nadj 1/2\nend\n") << false << false;
    QTest::newRow("decimal rounded") << QByteArray("det -7\ninv -1/7\nround -0.143\nadj 1\nend\n") << false << false;
    QTest::newRow("the nearest double") << QByteArray("det -7\ninv -1/7\nnear -0x1.2492492492492p-3\nadj 1\nend\n") << false << false;
    // An error line is refused by the exact view's reader.
    QTest::newRow("error line") << QByteArray("error the input is not an order\n") << false << false;
    // clang-format on
}

void TestAnswerReader::answerChecks()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);
    QFETCH(bool, complete);

    ViewRequest request;
    request.order = 1;
    // This matches the -7 of the rows, though the reader checks only the answer's form.
    request.entered = {-7};
    ExactText text(request, Comma);
    // The whole row goes to Take at once; then whether the answer is complete is checked on its
    // own.
    QCOMPARE(text.Take(answer), accepted);
    QCOMPARE(text.complete(), complete);
}

// Each number at its cap for the order, and one byte more, which is refused
// at that byte, before its line feed comes, whether the line comes whole or
// in pieces: D = 309 digits at order 1 (the digits of the largest double)
// and 15,456 at order 50 for an integer, a numerator and a denominator,
// each without its sign; 25 characters for a "round" value. Every row's
// last byte decides.
void TestAnswerReader::numberCaps_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");

    // A run of count sevens, so no leading zero and no sign.
    const auto digits = [](qsizetype count) { return QByteArray(count, '7'); };
    // D is the digit cap at each order: 309 at order 1 and 15,456 at order 50.
    for (const auto &[order, d] : {std::pair(1, 309), std::pair(50, 15456)}) {
        // Each row's name carries its order, and the order fills the row's first column.
        const auto row = [order](const char *name) -> QTestData & {
            return QTest::addRow("order %d, %s", order, name) << order;
        };
        // Each prefix is the answer up to the section named after it. At order 50, each of the
        // three sections that follow the determinant adds 2,500 lines.
        const QByteArray inverse = "det 1\n";
        const QByteArray rounded = inverse + QByteArray("inv 1\n").repeated(order * order);
        // 1000e-3 is the fixed form of 1,000, so a valid rounded line.
        const QByteArray adjugate = rounded + QByteArray("round 1000e-3\n").repeated(order * order);
        const QByteArray end = adjugate + QByteArray("adj 1\n").repeated(order * order);

        row("det at its cap") << "det -" + digits(d) << true;
        row("det a digit past it") << "det " + digits(d + 1) << false;
        // The minus sign is not counted, so D + 1 digits are refused with or without it.
        row("det and its sign a digit past it") << "det -" + digits(d + 1) << false;
        row("an integer inv at its cap") << inverse + "inv -" + digits(d) << true;
        row("an integer inv or a numerator a digit past it") << inverse + "inv " + digits(d + 1) << false;
        // Numerator and denominator are each held to D digits on their own.
        row("a fraction inv at its caps") << inverse + "inv " + digits(d) + '/' + digits(d) << true;
        row("a denominator a digit past its cap") << inverse + "inv -7/" + digits(d + 1) << false;
        // A sign, 21 nines and "e-3" make the 25 characters.
        row("round at its cap") << rounded + "round -999999999999999999999e-3" << true;
        // 22 nines make 26 characters, one past the cap.
        row("round a character past it") << rounded + "round -9999999999999999999999e-3" << false;
        row("adj at its cap") << adjugate + "adj -" + digits(d) << true;
        row("adj a digit past it") << adjugate + "adj " + digits(d + 1) << false;
        // "end" without its line feed is taken. The space in the next row is refused at once.
        row("end") << end + "end" << true;
        row("end and a space") << end + "end " << false;
    }
}

void TestAnswerReader::numberCaps()
{
    QFETCH(int, order);
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);

    // Every row is fed three ways: whole, in 4,096-byte pieces, and byte by byte. The result must
    // not depend on where the pieces are cut.
    for (const qsizetype piece : {answer.size(), qsizetype(4096), qsizetype(1)}) {
        ExactText text(Entered(order), Comma);
        // Everything but the last byte must be taken. The last byte alone gives the row's verdict.
        const QByteArrayView before = QByteArrayView(answer).chopped(1);
        bool taken = true;
        // Feeding stops at the first refused piece. For a 10,000-byte text in 4,096-byte pieces,
        // the pieces are 4,096, 4,096 and 1,808 bytes.
        for (qsizetype at = 0; taken && at < before.size(); at += piece)
            taken = text.Take(before.sliced(at, std::min(piece, before.size() - at)));
        // A refusal before the last byte would mean the cap is lower than the row expects.
        QVERIFY(taken);
        // The last byte goes to the reader that took all the rest, so it is judged in place.
        QCOMPARE(text.Take(QByteArrayView(answer).last(1)), accepted);
    }
}

// The first bytes of a line, taken while they may still begin a line that
// may come there, and refused as soon as they cannot, whether they come
// whole or in pieces; and a line that never ends.
void TestAnswerReader::lineLimits_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("accepted");

    // A million bytes of one line with no line feed are expected to be refused, not held.
    QTest::newRow("no line feed at all") << 50 << "det " + QByteArray(1'000'000, '0') << false;
    QTest::newRow("a tag's beginning") << 1 << QByteArray("de") << true;
    QTest::newRow("a tag and its space") << 1 << QByteArray("det ") << true;
    QTest::newRow("an unknown tag") << 1 << QByteArray("dex") << false;
    // "inv" may not open an answer: the determinant comes first.
    QTest::newRow("a tag out of place") << 1 << QByteArray("inv") << false;
    QTest::newRow("no space after the tag") << 1 << QByteArray("det0") << false;
    // "en" may still grow into "end", so it is taken.
    QTest::newRow("end's beginning") << 1 << QByteArray("det 0\nen") << true;
    QTest::newRow("end and more") << 1 << QByteArray("det 0\nend ") << false;
    // At order 1 a nonzero determinant must be followed by an inverse line, so "round" cannot
    // start there.
    QTest::newRow("after the determinant") << 1 << QByteArray("det 5\nround") << false;
}

void TestAnswerReader::lineLimits()
{
    QFETCH(int, order);
    QFETCH(QByteArray, answer);
    QFETCH(bool, accepted);

    for (const qsizetype piece : {answer.size(), qsizetype(4096), qsizetype(1)}) {
        ExactText text(Entered(order), Comma);
        bool taken = true;
        // Feeding stops at the first refusal, and taken keeps that refusal for the comparison
        // below.
        for (qsizetype at = 0; taken && at < answer.size(); at += piece)
            taken = text.Take(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at)));
        QCOMPARE(taken, accepted);
        // No row ends in "end\n", so no answer here is ever whole, accepted or not.
        QVERIFY(!text.complete());
    }
}

QTEST_GUILESS_MAIN(TestAnswerReader)
#include "tst_answer_reader.moc"

// The parser of a typed operation: every accepted form against the
// canonical line that the record writes back, and every refusal against its
// whole sentence.
#include <QTest>

#include <variant>

#include "row_operations/operation_parser.h"
#include "view_texts/row_operations_text.h"

namespace {

// What the parser makes of `line` at `order`: the canonical line, or the
// refusal's sentence after "refused: ".
QString Parsed(const QString &line, int order)
{
    // The parser takes bytes, so the line goes through UTF-8 first; ←, ↔, · and U+2212 are several
    // bytes each, which is why the view's length comes from the byte array and not from `line`.
    const QByteArray utf8 = line.toUtf8();
    const std::variant<RowOperation, Refusal> result = ParseRowOperation(
        std::string_view(utf8.data(), static_cast<std::size_t>(utf8.size())), order);
    // A refusal and an accepted line both come back as one QString, so each test's data needs only
    // a single expected column.
    if (const Refusal *refusal = std::get_if<Refusal>(&result))
        return QStringLiteral("refused: ") + QString::fromStdString(RefusalSentence(*refusal));
    // Otherwise the text is the operation as the record writes it, so each accepted form is
    // checked through its canonical spelling and not through RowOperation's fields.
    return RowOperationsText::OperationLine(std::get<RowOperation>(result));
}

// Every expected refusal carries the "refused: " prefix that Parsed adds, so a case that parses
// when it should not fails with the canonical line in view.
const QString NotUnderstood = QStringLiteral(
    "refused: Nie rozumiem tego działania. Przykłady: w2 ← w2 - 3 · w1, w1 ↔ w3, w2 ← (1/4) · w2.");
const QString ZeroDenominator = QStringLiteral("refused: Mianownik nie może być zerem.");
const QString ChangesNothing = QStringLiteral("refused: To działanie niczego nie zmienia.");
const QString TooManyDigits = QStringLiteral("refused: Po tym działaniu liczby w macierzy miałyby ponad 100000 cyfr.");

// The row's name is put in as typed, so leading zeros stay; the sentence's order 3 matches the
// order that both tests parse at.
QString NoSuchRow(const char *row)
{
    return QStringLiteral("refused: Nie ma wiersza %1: macierz ma stopień 3.").arg(QLatin1StringView(row));
}

// The number is the target row's, as it appears after w.
QString TargetMissing(int row)
{
    return QStringLiteral("refused: Wiersz w%1 musi stać po prawej stronie ze współczynnikiem różnym od zera, "
                          "inaczej działanie nie jest odwracalne.")
        .arg(row);
}

} // namespace

// Each test slot is fed by its _data slot, one row of data per case.
class TestRowOperationParser : public QObject {
    Q_OBJECT

private slots:
    void accepted_data();
    void accepted();
    void refused_data();
    void refused();
};

// Each line of Example 1 is its own canonical form, so it is both the input and the expected
// output.
void TestRowOperationParser::accepted_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("canonical");
    // The steps view's Example 1, each line as it is written.
    for (const char *line : {"w1 ← (-1) · w1", "w2 ← w2 - w1", "w3 ← w3 + 9 · w1", "w2 ← (-1/4) · w2", "w3 ← w3 - w2",
                             "w3 ← (-4/83) · w3", "w1 ← w1 + 3 · w3", "w2 ← w2 + (5/4) · w3", "w1 ↔ w3"})
        QTest::addRow("Example 1: %s", line) << QString::fromUtf8(line) << QString::fromUtf8(line);
    // Named rows, each pairing an alternative spelling with the one canonical line it must become.
    const auto row = [](const char *name, const char *line, const char *canonical) {
        QTest::newRow(name) << QString::fromUtf8(line) << QString::fromUtf8(canonical);
    };
    row("swap <->", "w1 <-> w3", "w1 ↔ w3");
    // A swap is written with the smaller row first, whichever order it was typed in.
    row("swap, larger row first", "w3 ↔ w1", "w1 ↔ w3");
    row("=, juxtaposed", "w2 = w2 - 2w1", "w2 ← w2 - 2 · w1");
    row("<-, no spaces", "w3 <- 4w3+w2", "w3 ← 4 · w3 + w2");
    // Decimals become reduced fractions: 0,5 is 5/10, which reduces to (1/2).
    row("decimal comma", "w2 <- w2 - 0,5w1", "w2 ← w2 - (1/2) · w1");
    row("decimal point", "w2 <- w2 + 0.25 w1", "w2 ← w2 + (1/4) · w1");
    // 2,00 reduces to the integer 2, which is written without parentheses.
    row("decimal of an integer", "w2 ← 2,00 · w2", "w2 ← 2 · w2");
    row("decimal above 1", "w2 ← w2 + 1,5 · w3", "w2 ← w2 + (3/2) · w3");
    row("*", "w2 ← 3*w2 - 2 * w1", "w2 ← 3 · w2 - 2 · w1");
    row("space between c and the row", "w2 ← 3 w2 - 2 w1", "w2 ← 3 · w2 - 2 · w1");
    row("U+2212 as the term's sign", "w2 ← w2 − 3 · w1", "w2 ← w2 - 3 · w1");
    row("U+2212 in parentheses", "w2 ← (−1/4)w2", "w2 ← (-1/4) · w2");
    row("W", "W2 ← W2 - 3 · W1", "w2 ← w2 - 3 · w1");
    row("spaces and tabs about the parts", "  w2\t<-  w2 -  3  ·  w1  ", "w2 ← w2 - 3 · w1");
    // The target's term is written first and the other rows follow in ascending row number.
    row("target not first", "w2 ← - 2 · w1 + 3 · w2", "w2 ← 3 · w2 - 2 · w1");
    row("other rows by number", "w1 ← w1 + w3 + w2", "w1 ← w1 + w2 + w3");
    row("a row twice", "w2 ← w2 + w1 + w1", "w2 ← w2 + 2 · w1");
    row("the target twice", "w2 ← w2 + w2", "w2 ← 2 · w2");
    // w1 - w1 sums to a coefficient of 0, so that term is dropped from the line.
    row("a row adding up to 0 left out", "w2 ← w2 + w1 - w1 + w3", "w2 ← w2 + w3");
    // A negative factor on the target is written in parentheses, as (-1) here.
    row("minus the target", "w2 ← -w2", "w2 ← (-1) · w2");
    row("a positive integer in parentheses", "w2 ← (2)w2", "w2 ← 2 · w2");
    row("signs outside and inside", "w2 ← w2 - (-3) · w1", "w2 ← w2 + 3 · w1");
    row("plus inside", "w2 ← w2 + (+3) w1", "w2 ← w2 + 3 · w1");
    // 4/6 is reduced by its common factor 2.
    row("fraction in lowest terms", "w2 ← 4/6 w2", "w2 ← (2/3) · w2");
    row("fraction of 1 left out", "w2 ← w2 - 1/1 w1", "w2 ← w2 - w1");
    // -4/2 reduces to the integer -2, which keeps its parentheses because it is negative.
    row("negative fraction of an integer", "w2 ← -4/2 · w2", "w2 ← (-2) · w2");
    row("fraction-free", "w2 ← 3 · w2 - 2 · w1", "w2 ← 3 · w2 - 2 · w1");
    row("first term with a plus", "w2 ← +w2 + w1", "w2 ← w2 + w1");
    // Leading zeros are dropped, so 007 is written as 7.
    row("a typed zero's leading digits", "w2 ← 007 · w2", "w2 ← 7 · w2");
    // The largest number that may be typed: 10^99999, 100000 digits.
    const QString large = QLatin1Char('1') + QString(99'999, QLatin1Char('0'));
    // 10^99999 has exactly 100000 digits, the most accepted; the 100001-digit case in refused_data
    // is the other side of this border.
    QTest::newRow("100000 digits") << QStringLiteral("w1 ← %1 · w1").arg(large)
                                   << QStringLiteral("w1 ← %1 · w1").arg(large);
}

void TestRowOperationParser::accepted()
{
    QFETCH(QString, line);
    QFETCH(QString, canonical);
    // Order 3 makes w1 to w3 valid rows and w0, w4 and above rows beyond.
    QCOMPARE(Parsed(line, 3), canonical);
}

void TestRowOperationParser::refused_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("refusal");
    const auto row = [](const char *name, const char *line, const QString &refusal) {
        QTest::newRow(name) << QString::fromUtf8(line) << refusal;
    };
    // An empty line gets the same sentence as any form that is not understood.
    row("empty", "", NotUnderstood);
    row("a row alone", "w1", NotUnderstood);
    // Spaces may separate the parts of a line (see the accepted tabs and spaces case) but may not
    // split a row's name, a number, a fraction or a decimal.
    row("space inside a row's name", "w1 0 ← w1", NotUnderstood);
    row("space after w", "w 1 ↔ w2", NotUnderstood);
    row("space inside a number", "w2 ← 1 0 w2", NotUnderstood);
    row("space inside a fraction", "w2 ← 1 / 2 w2", NotUnderstood);
    row("space inside a decimal", "w2 ← 0, 5 w2", NotUnderstood);
    row("two commas", "w2 ← 0,5,5 w2", NotUnderstood);
    row("no digit before the comma", "w2 ← ,5 w2", NotUnderstood);
    row("no digit after the point", "w2 ← 5. w2", NotUnderstood);
    row("decimal over a denominator", "w2 ← 0,5/2 w2", NotUnderstood);
    row("parenthesis not closed", "w2 ← (1/2 w2", NotUnderstood);
    row("a times and no coefficient", "w2 ← · w2", NotUnderstood);
    row("a times and no row", "w2 ← w2 - 3 ·", NotUnderstood);
    row("two signs", "w2 ← w2 -- w1", NotUnderstood);
    row("two terms without a sign", "w2 ← w2 w1", NotUnderstood);
    row("a row then a number", "w2 ← w2 3", NotUnderstood);
    row("coefficient after its row", "w2 ← w2 · 3", NotUnderstood);
    row("two coefficients", "w2 ← 2 · 3 · w2", NotUnderstood);
    row("three rows swapped", "w1 ↔ w2 ↔ w3", NotUnderstood);
    row("a coefficient in a swap", "w1 ↔ 2w2", NotUnderstood);
    row("a split arrow", "w1 < - w2", NotUnderstood);
    row("no right side", "w1 ←", NotUnderstood);
    row("another letter", "x1 ↔ w2", NotUnderstood);
    // Only the middle dot · and * are accepted as a times sign, so this other dot character is
    // refused.
    row("another dot", "w2 ← 3 ⋅ w2", NotUnderstood);
    row("a number on the left", "2w1 ← w1", NotUnderstood);
    row("w7 of 3", "w7 ↔ w1", NoSuchRow("w7"));
    row("w0", "w0 ← w0", NoSuchRow("w0"));
    row("beyond on the right", "w2 ← w2 + w4", NoSuchRow("w4"));
    // The row's name is quoted with every digit as typed, not as the number it stands for.
    row("beyond, every digit kept", "w1 ↔ w0012345678901", NoSuchRow("w0012345678901"));
    row("a denominator of 0", "w2 ← w2 + 1/0 · w1", ZeroDenominator);
    // When a line has several faults, the first one in the line decides: here the zero denominator
    // comes before w4, and in the next case w4 comes before 1/0.
    row("a denominator of 00 before a row beyond", "w2 ← w2 + 1/00 · w4", ZeroDenominator);
    row("a row beyond before a denominator of 0", "w4 ← w2 + 1/0 · w1", NoSuchRow("w4"));
    // The target must keep a non-zero factor on the right, whether it is missing, cancelled (w2 -
    // w2) or multiplied by 0.
    row("target missing", "w2 ← w1 + w3", TargetMissing(2));
    row("target adding up to 0", "w2 ← w2 - w2 + w1", TargetMissing(2));
    row("target times 0", "w3 ← 0 · w3 + w1", TargetMissing(3));
    row("swap of a row with itself", "w1 ↔ w1", ChangesNothing);
    row("a row as itself", "w1 ← w1", ChangesNothing);
    row("plus 0 times a row", "w1 ← w1 + 0 · w2", ChangesNothing);
    // 2/2 reduces to 1, so the line is w1 ← w1, an operation that changes nothing.
    row("times 2/2", "w1 <- 2/2 w1", ChangesNothing);
    // A 1 followed by 100000 zeros has 100001 digits, one more than the accepted 10^99999.
    QTest::newRow("100001 digits") << QStringLiteral("w1 ← 1%1 · w1").arg(QString(100'000, QLatin1Char('0')))
                                   << TooManyDigits;
    // The digit cap counts a denominator's digits as well.
    QTest::newRow("a denominator of 100001 digits")
        << QStringLiteral("w1 ← 1/1%1 · w1").arg(QString(100'000, QLatin1Char('0'))) << TooManyDigits;
}

void TestRowOperationParser::refused()
{
    QFETCH(QString, line);
    QFETCH(QString, refusal);
    QCOMPARE(Parsed(line, 3), refusal);
}

// QTEST_APPLESS_MAIN creates no QApplication; the parser and texts tested here need none.
QTEST_APPLESS_MAIN(TestRowOperationParser)
#include "tst_row_operation_parser.moc"

// The order field: which texts are orders, and what the command does with them.
#include <QPlainTextEdit>
#include <QTest>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"
#include "text/order_text.h"

class TestOrderText : public QObject {
    Q_OBJECT

private slots:
    // OpenForm2 runs once before every other slot, and all the tests below need Form2 and its
    // editor, so a failure here stops the whole case.
    void initTestCase() { QVERIFY(OpenForm2()); }

    void conversion_data();
    void conversion();
    void commandOnOrderText_data();
    void commandOnOrderText();
    void orderReachesTheReader_data();
    void orderReachesTheReader();
};

// An order text may start with spaces, then either one sign or a hex prefix ($, x, X, 0x or 0X),
// then digits. Hex covers 32 bits and wraps to a signed int, so $FFFFFFFF is -1 and $80000000 is
// the smallest int, while decimal must fit int as written.
void TestOrderText::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "3" << true << 3;
    QTest::newRow("leading spaces") << "   3" << true << 3;
    QTest::newRow("plus sign") << "+3" << true << 3;
    QTest::newRow("leading zero") << "03" << true << 3;
    QTest::newRow("minus") << "-1" << true << -1;
    QTest::newRow("zero") << "0" << true << 0;
    QTest::newRow("dollar hex") << "$3" << true << 3;
    QTest::newRow("x hex") << "x3" << true << 3;
    QTest::newRow("X hex") << "X3" << true << 3;
    QTest::newRow("0x hex") << "0x3" << true << 3;
    QTest::newRow("0X hex") << "0X3" << true << 3;
    QTest::newRow("hex letter") << "$A" << true << 10;
    QTest::newRow("hex lower letters") << "0xff" << true << 255;
    QTest::newRow("hex all ones is -1") << "$FFFFFFFF" << true << -1;
    QTest::newRow("hex largest positive") << "$7FFFFFFF" << true << 2147483647;
    // Written as -2147483647 - 1 because the literal 2147483648 does not fit int, so negating it
    // would not give an int.
    QTest::newRow("hex smallest") << "$80000000" << true << -2147483647 - 1;
    QTest::newRow("hex many leading zeros") << "$000000000003" << true << 3;
    QTest::newRow("hex after spaces") << "  $3" << true << 3;
    QTest::newRow("2^31 - 1") << "2147483647" << true << 2147483647;
    QTest::newRow("-2^31") << "-2147483648" << true << -2147483647 - 1;

    // Decimal text past the int range is rejected rather than wrapped, and so is a ninth hex digit
    // above zero, as in $100000000. The value column of these rows is a placeholder that
    // conversion() never reads.
    QTest::newRow("2^31") << "2147483648" << false << 0;
    QTest::newRow("-2^31 - 1") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("hex over 32 bits") << "$100000000" << false << 0;
    // Only leading spaces are skipped: a trailing space, or a leading tab, makes the text invalid.
    QTest::newRow("trailing space") << "3 " << false << 0;
    QTest::newRow("decimal point") << "3.0" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("space only") << " " << false << 0;
    QTest::newRow("sign only") << "-" << false << 0;
    QTest::newRow("dollar only") << "$" << false << 0;
    QTest::newRow("0x only") << "0x" << false << 0;
    QTest::newRow("sign before prefix") << "-$3" << false << 0;
    QTest::newRow("sign after prefix") << "$-3" << false << 0;
    QTest::newRow("roman") << "III" << false << 0;
    QTest::newRow("leading tab") << "\t3" << false << 0;
    QTest::newRow("two signs") << "+-3" << false << 0;
    QTest::newRow("bad hex digit") << "$G" << false << 0;
    // Only ASCII digits count, so a digit from another script is rejected.
    QTest::newRow("arabic-indic digit") << QString::fromUtf8("\u0663") << false << 0;
}

void TestOrderText::conversion()
{
    QFETCH(QString, text);
    QFETCH(bool, valid);
    QFETCH(int, value);

    // The value is compared only for valid rows, since an invalid row's value is just 0.
    const std::optional<int> order = OrderTextToInt(text);
    QCOMPARE(order.has_value(), valid);
    if (valid)
        QCOMPARE(*order, value);
}

// With an empty editor, a positive order shows the mismatch box, an order of
// 0 or less shows nothing, and a bad text shows only the order box.
void TestOrderText::commandOnOrderText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");

    QTest::newRow("zero") << "0" << QStringList();
    QTest::newRow("minus one") << "-1" << QStringList();
    QTest::newRow("hex minus one") << "$FFFFFFFF" << QStringList();
    QTest::newRow("-2^31") << "-2147483648" << QStringList();
    // 2^31 fails conversion and shows only the order box, while $FFFFFFFF converts to -1 and, like
    // any order of 0 or less, shows nothing.
    QTest::newRow("2^31") << "2147483648" << QStringList{BadOrderBox};
    QTest::newRow("empty") << "" << QStringList{BadOrderBox};
    QTest::newRow("trailing space") << "3 " << QStringList{BadOrderBox};
    QTest::newRow("roman") << "III" << QStringList{BadOrderBox};
    QTest::newRow("sign before prefix") << "-$3" << QStringList{BadOrderBox};
    QTest::newRow("one, empty editor") << "1" << QStringList{MismatchBox("1")};
}

void TestOrderText::commandOnOrderText()
{
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);

    // The editor is left empty, so the only texts that can be checked are the order's own handling
    // and, for a positive order, the mismatch box.
    const BoxList shown = RunCompute(text, QString());
    QCOMPARE(shown.texts(), boxes);
    QVERIFY(shown.allAreErrorBoxes());
    // Whatever the row, the command leaves MatrixOrder at 0 and the editor still empty.
    QCOMPARE(MatrixOrder, 0);
    QCOMPARE(Form2->Memo1->toPlainText(), QString());
}

// The converted order, not the text, is what the reader works with: every
// row gets its final comma, and only the last row, one element too long,
// fails the row-length check.
void TestOrderText::orderReachesTheReader_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("order");

    QTest::newRow("dollar") << "$3" << 3;
    QTest::newRow("x") << "x3" << 3;
    QTest::newRow("0x") << "0x3" << 3;
    QTest::newRow("spaces") << " 3" << 3;
    QTest::newRow("plus") << "+3" << 3;
    QTest::newRow("ten in hex") << "$A" << 10;
}

void TestOrderText::orderReachesTheReader()
{
    QFETCH(QString, text);
    QFETCH(int, order);

    QStringList rows, completed;
    // For order 3 this makes "7,7,7", "7,7,7" and "7,7,7,7": only the last row has order + 1
    // elements. Each completed row is the same text with a comma added.
    for (int r = 0; r < order; ++r) {
        const int elements = r == order - 1 ? order + 1 : order;
        rows.append(QStringList(elements, QStringLiteral("7")).join(','));
        completed.append(rows.last() + ',');
    }
    // The reader must get the converted number: "$A" has to give 10 rows of 10, or the row-length
    // box would come earlier or not at all.
    QCOMPARE(RunCompute(text, rows.join('\n')).texts(), QStringList{BadRowLengthBox});
    // Every row, the failing last one included, keeps its added comma in the editor.
    QCOMPARE(Form2->Memo1->toPlainText(), completed.join('\n'));
    // A failed read leaves no order set.
    QCOMPARE(MatrixOrder, 0);
}

QTEST_MAIN(TestOrderText)
#include "tst_order_text.moc"

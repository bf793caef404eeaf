// The reader on the real editor: its checks, boxes, completion and parse.
#include <QPlainTextEdit>
#include <QTest>

#include <cmath>

#include "app/form2.h"
#include "app/read_matrix.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/same_bits.h"
#include "support/window_fixture.h"

namespace {

// Every cell is set to this value before a read, so a cell the reader did not write still holds it
// afterwards. No row's text reads as 99.5.
constexpr double Sentinel = 99.5;

using Cells = QList<double>; // row after row; empty: both matrices untouched

} // namespace

class TestReadMatrix : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }

    void read_data();
    void read();
    void negativeZero();
    void veryLongElements();
};

// cells lists the order × order block row after row. When it is empty, the read failed and every
// cell of both matrices must still hold Sentinel.
void TestReadMatrix::read_data()
{
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("editorAfter");
    QTest::addColumn<Cells>("cells");

    // Empty elements read as 0, so ",,-3,-2," gives 0, 0, -3, -2.
    QTest::newRow("example 2 rows") << 4 << ",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7," << QStringList()
                                    << ",,-3,-2,\n1,-4,2,1,\n-9,1,,,\n5,6,-8,7,"
                                    << Cells{0, 0, -3, -2, 1, -4, 2, 1, -9, 1, 0, 0, 5, 6, -8, 7};
    QTest::newRow("missing last comma completed")
        << 2 << "1,2\n3,4," << QStringList() << "1,2,\n3,4," << Cells{1, 2, 3, 4};
    // Missing final commas are added before the row lengths are checked, and they stay in the
    // editor when that check fails.
    QTest::newRow("completion kept when row length fails")
        << 2 << "1,2,3\n4" << QStringList{BadRowLengthBox} << "1,2,3,\n4," << Cells{};
    // The second row, with three elements, is wrong too, but only the first bad row shows a box.
    QTest::newRow("row length box only for the first bad row")
        << 2 << "1\n4,5,6," << QStringList{BadRowLengthBox} << "1,\n4,5,6," << Cells{};
    // "1,,2" holds three elements, one of them empty, so for order 2 the row is too long.
    QTest::newRow("empty element in the middle is too many commas")
        << 2 << "1,,2\n3,4," << QStringList{BadRowLengthBox} << "1,,2,\n3,4," << Cells{};
    // Any line with a bad character gets its own box, and then no comma is added to any line.
    QTest::newRow("one box per bad line, no comma added")
        << 3 << "1 ,\n2 ,\n3 ," << QStringList{BadCharacterBox, BadCharacterBox, BadCharacterBox} << "1 ,\n2 ,\n3 ,"
        << Cells{};
    QTest::newRow("several bad characters, one box")
        << 1 << "1 . +" << QStringList{BadCharacterBox} << "1 . +" << Cells{};
    QTest::newRow("decimal point") << 1 << "1.5," << QStringList{BadCharacterBox} << "1.5," << Cells{};
    QTest::newRow("plus sign") << 1 << "+1," << QStringList{BadCharacterBox} << "+1," << Cells{};
    QTest::newRow("blank") << 2 << "1, 2,\n3,4," << QStringList{BadCharacterBox} << "1, 2,\n3,4," << Cells{};
    QTest::newRow("tab") << 1 << "1\t," << QStringList{BadCharacterBox} << "1\t," << Cells{};
    QTest::newRow("non-ascii digit") << 1 << QString::fromUtf8("\u0663,") << QStringList{BadCharacterBox}
                                     << QString::fromUtf8("\u0663,") << Cells{};
    // Characters are checked before row lengths: row 1 is short, yet only the character box shows.
    QTest::newRow("bad character wins over short row")
        << 2 << "1,\n3 ,4," << QStringList{BadCharacterBox} << "1,\n3 ,4," << Cells{};
    QTest::newRow("lone minus is 0") << 1 << "-" << QStringList() << "-," << Cells{0};
    // Elements that are not a plain optional minus followed by digits, such as "--5", "5-" and
    // "1-2", read as 0, while "007" reads as 7.
    QTest::newRow("malformed elements are 0") << 3 << "--5,5-,1-2\n007,-7,0\n1,2,," << QStringList()
                                              << "--5,5-,1-2,\n007,-7,0,\n1,2,," << Cells{0, 0, 0, 7, -7, 0, 1, 2, 0};
    // The text "\n" counts as one line with one empty element. That line gets its comma, and the
    // empty text after the final newline is not a row.
    QTest::newRow("empty line is one empty element") << 1 << "\n" << QStringList() << ",\n" << Cells{0};
    QTest::newRow("empty line in a larger order") << 2 << "1,2,\n\n"
                                                  << QStringList{BadRowLengthBox} << "1,2,\n,\n"
                                                  << Cells{};
}

void TestReadMatrix::read()
{
    QFETCH(int, order);
    QFETCH(QString, text);
    QFETCH(QStringList, boxes);
    QFETCH(QString, editorAfter);
    QFETCH(Cells, cells);

    TMatrix local;
    // Both the local matrix and EnteredMatrix are filled over their whole MaxOrder × MaxOrder
    // extent, not just the block.
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c) {
            local(r, c) = Sentinel;
            EnteredMatrix(r, c) = Sentinel;
        }
    }
    Form2->Memo1->setPlainText(text);
    MatrixOrder = order;
    // DataValid is cleared first, so finding it true afterwards means the read itself set it.
    DataValid = false;

    BoxRecorder recorder;
    ReadMatrix(local);

    QCOMPARE(recorder.texts(), boxes);
    QVERIFY(recorder.allAreErrorBoxes());
    // DataValid ends true exactly when no box was shown.
    QCOMPARE(DataValid, boxes.isEmpty());
    QCOMPARE(Form2->Memo1->toPlainText(), editorAfter);
    QCOMPARE(MatrixOrder, order);
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c) {
            // For order 2, cell (2, 1) is cells[2]. Cells outside the block, or every cell when
            // cells is empty, must keep Sentinel.
            const bool inBlock = !cells.isEmpty() && r <= order && c <= order;
            const double expected = inBlock ? cells[(r - 1) * order + (c - 1)] : Sentinel;
            if (!SameBits(local(r, c), expected) || !SameBits(EnteredMatrix(r, c), expected))
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2): local %3, entered %4, expected %5")
                                     .arg(r)
                                     .arg(c)
                                     .arg(local(r, c))
                                     .arg(EnteredMatrix(r, c))
                                     .arg(expected)));
        }
    }
    // Set back to 0 so later rows and tests do not start with this order.
    MatrixOrder = 0;
}

void TestReadMatrix::negativeZero()
{
    TMatrix local;
    // "-0" and "-00" must keep the sign of zero, while "0" gives +0. The last row lacks its final
    // comma and is still read.
    Form2->Memo1->setPlainText(QStringLiteral("-0,0,\n-0,-00"));
    MatrixOrder = 2;
    BoxRecorder recorder;
    ReadMatrix(local);
    MatrixOrder = 0;
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(std::signbit(local(1, 1)) && std::signbit(EnteredMatrix(1, 1)));
    QVERIFY(!std::signbit(local(1, 2)));
    QVERIFY(std::signbit(local(2, 1)) && std::signbit(EnteredMatrix(2, 2)));
}

void TestReadMatrix::veryLongElements()
{
    // 400 digits have no finite double and give 0; 300 digits are kept.
    const QString digits400 = QStringLiteral("9") + QString(399, QLatin1Char('0'));
    // -9 followed by 299 zeros is -9e299, which a double holds as a finite value.
    const QString digits300 = QStringLiteral("-9") + QString(299, QLatin1Char('0'));
    TMatrix local;
    Form2->Memo1->setPlainText(digits400 + ',' + digits300 + "\n1,1,");
    MatrixOrder = 2;
    BoxRecorder recorder;
    ReadMatrix(local);
    MatrixOrder = 0;
    QVERIFY(recorder.boxes.isEmpty());
    QVERIFY(DataValid);
    // The 400-digit element gives +0.0, not infinity, and causes no box.
    QVERIFY(SameBits(EnteredMatrix(1, 1), 0.0));
    QCOMPARE(EnteredMatrix(1, 2), -9e299);
    // Only the first line gets a comma added; the second already ends with one.
    QCOMPARE(Form2->Memo1->toPlainText(), digits400 + ',' + digits300 + ",\n1,1,");
}

QTEST_MAIN(TestReadMatrix)
#include "tst_read_matrix.moc"

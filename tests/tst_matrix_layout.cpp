// The forms of a matrix of element texts: plain rows read back, aligned in
// columns, and LaTeX numbers and matrices, at the long-rows limit too.
#include <QTest>

#include "view_texts/matrix_layout.h"

namespace {

// A 2 x 2 matrix, row after row.
ElementMatrix TwoByTwo(const QString &a, const QString &b, const QString &c, const QString &d)
{
    ElementMatrix matrix;
    matrix.elements = {a, b, c, d};
    // Only elements and columns are set; left keeps its default, and longRows expects the header
    // {rr}, a matrix with no bar.
    matrix.columns = 2;
    return matrix;
}

// AppendLatexMatrix appends to the string it is given, so starting from an empty one leaves just
// the matrix's LaTeX to compare.
QString Latex(const ElementMatrix &matrix)
{
    QString latex;
    AppendLatexMatrix(latex, matrix);
    return latex;
}

} // namespace

class TestMatrixLayout : public QObject {
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void latexNumber_data();
    void latexNumber();
    void latexMatrix_data();
    void latexMatrix();
    void longRows_data();
    void longRows();
};

// Plain rows read back into their elements and written again, and the same
// rows aligned: each element padded on the left to its column's widest.
void TestMatrixLayout::rows_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<int>("columns");
    // The count of columns before the bar, 0 when the text has none: in "with a bar" three of the
    // six elements stand before "|".
    QTest::addColumn<int>("left");
    QTest::addColumn<QString>("aligned");

    QTest::newRow("order 1") << "-7/2\n" << 1 << 0 << "-7/2\n";
    QTest::newRow("already aligned") << "1, 2\n3, 4\n" << 2 << 0 << "1, 2\n3, 4\n";
    // The column widths here are 2, 2 and 1: "-1" or "-9" in the first, "-4" in the second, one
    // character in the third. So "1" gets one space, and so does "0".
    QTest::newRow("Example 1") << "-1, 0, 3\n1, -4, 2\n-9, 1, 5\n" << 3 << 0 << "-1,  0, 3\n 1, -4, 2\n-9,  1, 5\n";
    QTest::newRow("Example 1's inverse") << "22/83, -3/83, -12/83\n23/83, -22/83, -5/83\n35/83, -1/83, -4/83\n"
                                         << 3 << 0
                                         << "22/83,  -3/83, -12/83\n23/83, -22/83,  -5/83\n35/83,  -1/83,  -4/83\n";
    // The last row decides the width: "-123456789/7" is 12 characters, so "1" and "3" above it
    // take 11 spaces each.
    QTest::newRow("the widest in the last row") << "1, 2\n3, 4\n-123456789/7, 0\n"
                                                << 2 << 0 << "           1, 2\n           3, 4\n-123456789/7, 0\n";
    // The bar keeps its place, written " | " where other columns have ", ". Column three is as
    // wide as "-83/4", so "-3" takes three spaces.
    QTest::newRow("with a bar")
        << "1, 0, -3 | -1, 0, 0\n0, 1, -5/4 | -1/4, -1/4, 0\n0, 0, -83/4 | -35/4, 1/4, 1\n"
        << 6 << 3 << "1, 0,    -3 |    -1,    0, 0\n0, 1,  -5/4 |  -1/4, -1/4, 0\n0, 0, -83/4 | -35/4,  1/4, 1\n";
    // Two columns, one on each side of the bar, and nothing to pad.
    QTest::newRow("a bar in order 1") << "-2 | 1\n" << 2 << 1 << "-2 | 1\n";
}

void TestMatrixLayout::rows()
{
    QFETCH(QString, plain);
    QFETCH(int, columns);
    QFETCH(int, left);
    QFETCH(QString, aligned);

    const ElementMatrix matrix = ReadPlainRows(plain);
    QCOMPARE(matrix.columns, columns);
    QCOMPARE(matrix.left, left);
    // Every plain row ends in a line break, so the breaks count the rows.
    QCOMPARE(matrix.rows(), int(plain.count(u'\n')));
    // Starting from "x" checks that the text is appended after what the string already holds, not
    // written over it.
    QString written = QStringLiteral("x");
    AppendPlainRows(written, matrix);
    QCOMPARE(written, "x" + plain);

    const std::vector<qsizetype> widths = ColumnWidths(matrix);
    QString shown = QStringLiteral("x");
    AppendAlignedRows(shown, matrix, widths);
    QCOMPARE(shown, "x" + aligned);
    // AlignedRowsLength gives the length from the widths, the row count and left, without the
    // elements. For "Example 1" each row is 2 + 2 + 1 characters plus two ", " and a break, 10 in
    // all, so 30 for the three rows.
    QCOMPARE(AlignedRowsLength(widths, matrix.rows(), matrix.left), aligned.size());
}

void TestMatrixLayout::latexNumber_data()
{
    QTest::addColumn<QString>("number");
    QTest::addColumn<QString>("latex");
    // The parenthesized form wraps every number in \left( \right), integers and zero included.
    QTest::addColumn<QString>("parenthesized");

    QTest::newRow("zero") << "0"
                          << "0"
                          << "\\left(0\\right)";
    QTest::newRow("integer") << "83"
                             << "83"
                             << "\\left(83\\right)";
    QTest::newRow("negative integer") << "-1"
                                      << "-1"
                                      << "\\left(-1\\right)";
    QTest::newRow("fraction") << "5/4"
                              << "\\frac{5}{4}"
                              << "\\left(\\frac{5}{4}\\right)";
    // The sign stands before \frac, not inside its numerator.
    QTest::newRow("negative fraction") << "-4/83"
                                       << "-\\frac{4}{83}"
                                       << "\\left(-\\frac{4}{83}\\right)";
    // The numerator is past the signed 64-bit range and still comes out digit for digit.
    QTest::newRow("long fraction") << "-12345678901234567890/987654321987654321"
                                   << "-\\frac{12345678901234567890}{987654321987654321}"
                                   << "\\left(-\\frac{12345678901234567890}{987654321987654321}\\right)";
}

void TestMatrixLayout::latexNumber()
{
    QFETCH(QString, number);
    QFETCH(QString, latex);
    QFETCH(QString, parenthesized);

    QString written = QStringLiteral("x");
    AppendLatexNumber(written, number);
    QCOMPARE(written, "x" + latex);
    written = QStringLiteral("x");
    AppendLatexParenthesized(written, number);
    QCOMPARE(written, "x" + parenthesized);
}

void TestMatrixLayout::latexMatrix_data()
{
    QTest::addColumn<QString>("plain");
    QTest::addColumn<QString>("latex");

    // One column gives the spec "r", and a single row has no closing " \\".
    QTest::newRow("order 1") << "-83\n"
                             << "\\left(\\begin{array}{r}\n-83\n\\end{array}\\right)";
    // Elements are joined by " & " and each row but the last ends in " \\"; the fractions become
    // \frac as in latexNumber.
    QTest::newRow("Example 1's inverse") << "22/83, -3/83, -12/83\n23/83, -22/83, -5/83\n35/83, -1/83, -4/83\n"
                                         << "\\left(\\begin{array}{rrr}\n"
                                            "\\frac{22}{83} & -\\frac{3}{83} & -\\frac{12}{83} \\\\\n"
                                            "\\frac{23}{83} & -\\frac{22}{83} & -\\frac{5}{83} \\\\\n"
                                            "\\frac{35}{83} & -\\frac{1}{83} & -\\frac{4}{83}\n"
                                            "\\end{array}\\right)";
    // The bar goes only into the column spec, after the left columns, as "rrr|rrr"; the rows join
    // all six elements with " & ".
    QTest::newRow("with a bar") << "-1, 0, 3 | 1, 0, 0\n1, -4, 2 | 0, 1, 0\n-9, 1, 5 | 0, 0, 1\n"
                                << "\\left(\\begin{array}{rrr|rrr}\n"
                                   "-1 & 0 & 3 & 1 & 0 & 0 \\\\\n"
                                   "1 & -4 & 2 & 0 & 1 & 0 \\\\\n"
                                   "-9 & 1 & 5 & 0 & 0 & 1\n"
                                   "\\end{array}\\right)";
    QTest::newRow("a bar in order 1") << "-5/4 | 1\n"
                                      << "\\left(\\begin{array}{r|r}\n-\\frac{5}{4} & 1\n\\end{array}\\right)";
}

void TestMatrixLayout::latexMatrix()
{
    QFETCH(QString, plain);
    QFETCH(QString, latex);

    QCOMPARE(Latex(ReadPlainRows(plain)), latex);
}

// A row whose line would be longer than LatexLongRow characters is written
// one element a line: at the limit and one past it, where a fraction counts
// with its \frac{}{} and the last row has no " \\".
void TestMatrixLayout::longRows_data()
{
    QTest::addColumn<QString>("a");
    QTest::addColumn<QString>("b");
    QTest::addColumn<QString>("c");
    QTest::addColumn<QString>("d");
    QTest::addColumn<QString>("rows");

    constexpr qsizetype limit = LatexLongRow;
    const auto digits = [](qsizetype count) { return QString(count, u'7'); };
    // "a & b \\" in a first row, "c & d" in the last.
    const QString a = digits(limit / 2);
    // With a at limit / 2 digits, "a & b \\" takes limit / 2 + 3 + b's length + 3 characters, so
    // this b makes the first row exactly limit long.
    const QString b = digits(limit - limit / 2 - 6);
    // The last row lacks " \\", so c is three digits longer than a, which brings "c & d" to the
    // limit too.
    const QString c = digits(limit / 2 + 3);
    const QString d = digits(limit - limit / 2 - 6);
    QTest::newRow("both rows at the limit") << a << b << c << d << a + " & " + b + " \\\\\n" + c + " & " + d + '\n';
    // Over the limit, each element gets a line of its own: the " &" stays at the end of the first,
    // and the row's " \\" ends the last.
    QTest::newRow("the first row one past it")
        << a + '7' << b << c << d << a + "7 &\n" + b + " \\\\\n" + c + " & " + d + '\n';
    QTest::newRow("the last row one past it")
        << a << b << c + '7' << d << a + " & " + b + " \\\\\n" + c + "7 &\n" + d + '\n';
    // -p/q with p and q of 25,000 digits: -\frac{p}{q} takes 50,010
    // characters, and "-\frac{p}{q} & b \\" 50,016 and those of b.
    const QString p = digits(limit / 4);
    // As plain text the fraction is 2 * p.size() + 2 characters and its LaTeX is 2 * p.size() +
    // 10, so only the LaTeX length puts the next row past the limit.
    const QString fraction = '-' + p + '/' + p;
    const QString latex = "-\\frac{" + p + "}{" + p + '}';
    // The LaTeX fraction (2 * p.size() + 10) plus " & " and " \\" makes 2 * p.size() + 16, so
    // these digits fill the row to exactly limit.
    const QString atLimit = digits(limit - 2 * p.size() - 16);
    QTest::newRow("a fraction, at the limit") << fraction << atLimit << "1"
                                              << "1" << latex + " & " + atLimit + " \\\\\n1 & 1\n";
    QTest::newRow("a fraction, one past it") << fraction << atLimit + '7' << "1"
                                             << "1" << latex + " &\n" + atLimit + "7 \\\\\n1 & 1\n";
}

void TestMatrixLayout::longRows()
{
    QFETCH(QString, a);
    QFETCH(QString, b);
    QFETCH(QString, c);
    QFETCH(QString, d);
    QFETCH(QString, rows);

    const QString latex = Latex(TwoByTwo(a, b, c, d));
    // Not QCOMPARE: 200,000 characters.
    QVERIFY(latex == "\\left(\\begin{array}{rr}\n" + rows + "\\end{array}\\right)");
}

QTEST_GUILESS_MAIN(TestMatrixLayout)
#include "tst_matrix_layout.moc"

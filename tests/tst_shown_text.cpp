// What the views show: a plain text with its matrices aligned in columns,
// and the short form of a long one, at each of its thresholds to the
// character; and the steps view's text shown short, whole.
#include <QTest>

#include <vector>

#include "view_texts/shown_text.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

namespace {

using shown_text::LongRows;
using shown_text::LongText;

QString CountLine(qsizetype characters)
{
    return QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
}

// A line of text outside the matrices that brings a text up to `length`
// characters, its line feed included.
QString Filler(qsizetype length)
{
    return QString(length - 1, u'a') + '\n';
}

// `before`, the plain `rows` and `after`, and where the rows lie in it.
struct OneMatrix {
    QString text;
    shown_text::Rows rows;
};

OneMatrix WithRows(const QString &before, const QString &rows, const QString &after)
{
    return {before + rows + after, {before.size(), before.size() + rows.size()}};
}

} // namespace

class TestShownText : public QObject {
    Q_OBJECT

private slots:
    void oneMatrix_data();
    void oneMatrix();
    void severalMatrices();
    void stepsTextShownShort();
};

// One matrix between two paragraphs, which stay as they are: aligned, or
// its count line once the text, as aligned, is past LongText and the rows,
// as aligned, past LongRows. Rows of one element are aligned already.
void TestShownText::oneMatrix_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("after");
    QTest::addColumn<QString>("shownRows");

    const QString heading = QStringLiteral("Macierz:\n");
    const auto digits = [](qsizetype count) { return QString(count, u'7'); };

    QTest::newRow("short, aligned") << heading << "1, 22\n-333, 4\n"
                                    << "\nKoniec.\n"
                                    << "   1, 22\n-333,  4\n";
    QTest::newRow("short, with a bar") << heading << "1, -1/2 | 1, 0\n0, 1 | -10, 1\n"
                                       << QString() << "1, -1/2 |   1, 0\n0,    1 | -10, 1\n";

    // Rows of 200,000 characters in a text of 1,000,000, and one more.
    const QString wide = digits(199'999) + '\n';
    const qsizetype rest = LongText - heading.size() - wide.size();
    QTest::newRow("text at its limit") << heading << wide << Filler(rest) << wide;
    QTest::newRow("text one past it") << heading << wide << Filler(rest + 1) << CountLine(200'000);

    // In a long text, rows of 100,000 characters and of one more.
    const QString atLimit = digits(LongRows - 1) + '\n';
    QTest::newRow("rows at their limit") << heading << atLimit << Filler(LongText) << atLimit;
    QTest::newRow("rows one past it") << heading << digits(LongRows) + '\n'
                                      << Filler(LongText) << CountLine(LongRows + 1);

    // Two rows of 40,004 characters each, 80,003 once aligned.
    const QString diagonal = digits(40'000) + ", 1\n1, " + digits(40'000) + '\n';
    QTest::newRow("rows long once aligned") << heading << diagonal << Filler(LongText) << CountLine(160'006);
    // 980,000 characters, 1,059,998 once aligned.
    QTest::newRow("text long once aligned")
        << heading << diagonal << Filler(980'000 - heading.size() - diagonal.size()) << CountLine(160'006);
    // The bar counts with its " | ": 100,001 characters aligned.
    QTest::newRow("rows with a bar one past the limit") << heading << digits(LongRows - 4) + " | 1\n"
                                                        << Filler(LongText) << CountLine(LongRows + 1);
}

void TestShownText::oneMatrix()
{
    QFETCH(QString, before);
    QFETCH(QString, rows);
    QFETCH(QString, after);
    QFETCH(QString, shownRows);

    const OneMatrix plain = WithRows(before, rows, after);
    // Not QCOMPARE: a million characters.
    QVERIFY(shown_text::Shown(plain.text, {&plain.rows, 1}) == before + shownRows + after);
    QCOMPARE(shown_text::ShownLength(plain.text, {&plain.rows, 1}), (before + shownRows + after).size());
}

// In a long text, each matrix on its own: a long one by its count, a short
// one aligned, and the text around and between them as it is.
void TestShownText::severalMatrices()
{
    const QString first = QStringLiteral("Pierwsza:\n");
    const QString shortRows = QStringLiteral("-1, 0\n1, -22\n");
    const QString between = QStringLiteral("\nDruga:\n");
    const QString longRows = QString(LongRows, u'3') + QStringLiteral(", 1\n1, 2\n");
    const QString last = Filler(LongText);
    const QString plain = first + shortRows + between + longRows + last;
    const qsizetype second = first.size() + shortRows.size() + between.size();
    const std::vector<shown_text::Rows> matrices{{first.size(), first.size() + shortRows.size()},
                                                 {second, second + longRows.size()}};

    const QString shown = shown_text::Shown(plain, matrices);
    QVERIFY(shown == first + "-1,   0\n 1, -22\n" + between + CountLine(2 * (LongRows + 4)) + last);
    QCOMPARE(shown_text::ShownLength(plain, matrices), shown.size());
}

namespace {

// An order-10 matrix whose steps are all of one form: column 1 is e1 - e2,
// column j > 1 is e1 + ej, so each column's pivot is 1 on the diagonal and
// one row operation clears the column's other 1.
constexpr int Order = 10;

ViewRequest OneOperationEach()
{
    ViewRequest request;
    request.order = Order;
    request.entered.assign(Order * Order, 0.0);
    for (int i = 0; i < Order; ++i)
        request.entered[static_cast<std::size_t>(i * Order + i)] = 1;
    for (int j = 1; j < Order; ++j)
        request.entered[static_cast<std::size_t>(j)] = 1;
    request.entered[Order] = -1;
    return request;
}

// The left half after column k (0 for the matrix entered): columns 1 to k
// unit columns, and the 1s of row 1 in the columns after k.
QString LeftHalf(int k, int row)
{
    QStringList elements(Order, QStringLiteral("0"));
    elements[row - 1] = QStringLiteral("1");
    if (row == 1) {
        for (int j = k + 1; j <= Order; ++j)
            elements[j - 1] = QStringLiteral("1");
    }
    if (k == 0 && row == 2)
        elements[0] = QStringLiteral("-1");
    return elements.join(QStringLiteral(", "));
}

// A fraction in lowest terms of `width` characters.
QString Fraction(qsizetype width)
{
    const qsizetype numerator = width / 2;
    return '1' + QString(numerator - 1, u'0') + '/' + QString(width - numerator - 1, u'3');
}

} // namespace

// Order 10 with a right half of fractions 995 characters wide after
// columns 1 to 9 (their rows take 100,000 characters, which are shown) and
// 996 after column 10 (100,100, which are counted): 1.2 million characters
// in all. The answer is made up, all but the left halves and the pivots
// free, which the reader checks.
void TestShownText::stepsTextShownShort()
{
    QByteArray answer;
    QString whole = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                   "element różny od zera na przekątnej lub pod nią.\n\nMacierz [A | I] stopnia 10:\n");
    QString shown = whole;
    for (int i = 1; i <= Order; ++i) {
        QStringList right(Order, QStringLiteral("0"));
        right[i - 1] = QStringLiteral("1");
        whole += LeftHalf(0, i) + " | " + right.join(QStringLiteral(", ")) + '\n';
        shown += (i == 2 ? "" : " ") + LeftHalf(0, i) + " | " + right.join(QStringLiteral(", ")) + '\n';
    }
    QString rows;
    for (int k = 1; k <= Order; ++k) {
        const QString fraction = Fraction(k < Order ? 995 : 996);
        answer += "pivot " + QByteArray::number(k) + '\n';
        rows.clear();
        for (int i = 1; i <= Order; ++i) {
            for (const QString &element : LeftHalf(k, i).split(QStringLiteral(", ")))
                answer += "step " + element.toLatin1() + '\n';
            for (int j = 0; j < Order; ++j)
                answer += "step " + fraction.toLatin1() + '\n';
            rows += LeftHalf(k, i) + " | " + QStringList(Order, fraction).join(QStringLiteral(", ")) + '\n';
        }
        const QString operation = k == 1 ? QStringLiteral("w2 ← w2 + w1\n") : QStringLiteral("w1 ← w1 - w%1\n").arg(k);
        const QString heading = QStringLiteral("\nKolumna %1, element główny 1 w wierszu %1:\n").arg(k) + operation;
        whole += heading + rows;
        shown += heading + (k < Order ? rows : CountLine(100'100));
    }
    answer += "det 1\nend\n";
    QString inverse = QStringLiteral("\nPo lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                     "odwrotna:\n");
    for (int i = 1; i <= Order; ++i)
        inverse += QStringList(Order, Fraction(996)).join(QStringLiteral(", ")) + '\n';
    inverse += QStringLiteral("\nWyznacznik: 1 · 1 · 1 · 1 · 1 · 1 · 1 · 1 · 1 · 1 = 1\n");
    whole += inverse;
    shown += inverse;

    StepsText text(OneOperationEach());
    QVERIFY(text.Take(answer));
    QVERIFY(text.complete());
    QCOMPARE(rows.size(), 100'100);
    QVERIFY(text.whole() == whole); // not QCOMPARE: a million characters
    QVERIFY(text.shown() == shown);
}

QTEST_GUILESS_MAIN(TestShownText)
#include "tst_shown_text.moc"

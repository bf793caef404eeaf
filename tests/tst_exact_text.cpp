// The exact view's text without the helper: the entered integers and the
// helper's input, the verdict line and its comparison, the whole text for
// given answers and its short form. The reader of the answer has its own
// test (tst_answer_reader.cpp).
#include <QTest>

#include <algorithm>
#include <cmath>
#include <limits>

#include "support/expected_texts.h"
#include "view_texts/answer_numbers.h"
#include "view_texts/exact_text.h"
#include "view_texts/exact_verdict.h"
#include "view_texts/helper_input.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/shown_text.h"

using Inversion = ViewRequest::Inversion;
Q_DECLARE_METATYPE(Inversion)

namespace {

const QChar Comma(u',');

// Example 1 and the helper's answer for it, as macierz-odwrotna-exact writes it.
ViewRequest Example1(Inversion inversion)
{
    ViewRequest request;
    request.order = 3;
    request.entered = {-1, 0, 3, 1, -4, 2, -9, 1, 5};
    request.inversion = inversion;
    if (inversion == Inversion::Inverted) // as the program's report holds it
        request.reported = {22.0 / 83, -3.0 / 83, -12.0 / 83, 23.0 / 83, -22.0 / 83,
                            -5.0 / 83, 35.0 / 83, -1.0 / 83,  -4.0 / 83};
    return request;
}

const QByteArray Example1Answer = "det -83\n"
                                  "inv 22/83\ninv -3/83\ninv -12/83\ninv 23/83\ninv -22/83\ninv -5/83\n"
                                  "inv 35/83\ninv -1/83\ninv -4/83\n"
                                  "round 265e-3\nround -36e-3\nround -145e-3\nround 277e-3\nround -265e-3\n"
                                  "round -60e-3\nround 422e-3\nround -12e-3\nround -48e-3\n"
                                  "adj -22\nadj 3\nadj 12\nadj -23\nadj 22\nadj 5\nadj -35\nadj 1\nadj 4\n"
                                  "end\n";

// The text for `answer` given in pieces of `piece` bytes; "<malformed>" or
// "<incomplete>" when it is not whole.
QString TextFor(const ViewRequest &request, const QByteArray &answer, qsizetype piece = 1 << 20)
{
    ExactText text(request, Comma);
    for (qsizetype at = 0; at < answer.size(); at += piece) {
        if (!text.Take(QByteArrayView(answer).sliced(at, std::min(piece, answer.size() - at))))
            return QStringLiteral("<malformed>");
    }
    return text.complete() ? text.whole() : QStringLiteral("<incomplete>");
}

// The order of the long answers: their numbers stay within the caps that
// the reader holds them to (helper_protocol.h), however long the text.
constexpr int LongOrder = 50;
constexpr qsizetype LongCount = LongOrder * LongOrder;

// An order-50 matrix's rows as the text writes them.
QString Rows(const QStringList &elements)
{
    QString rows;
    for (qsizetype i = 0; i < LongOrder; ++i)
        rows += QStringList(elements.mid(i * LongOrder, LongOrder)).join(QStringLiteral(", ")) + '\n';
    return rows;
}

// The same rows as the view shows them: each element right-justified to
// its column's widest.
QString AlignedRows(const QStringList &elements)
{
    QList<qsizetype> widths(LongOrder, 0);
    for (qsizetype k = 0; k < LongCount; ++k)
        widths[k % LongOrder] = std::max(widths[k % LongOrder], elements[k].size());
    QStringList padded;
    for (qsizetype k = 0; k < LongCount; ++k)
        padded << elements[k].rightJustified(widths[k % LongOrder]);
    return Rows(padded);
}

// An order-50 answer with the given determinant (below -1), inverse and
// adjugate (not the truth for any matrix: the text takes what the helper
// says), and the texts that it must give: the whole text, and the shown one
// before any matrix is cut short.
struct LongAnswer {
    QByteArray answer;
    QString whole;
    QString aligned;
};

const QString LongEnteredRows = Rows(QStringList(LongCount, QStringLiteral("1")));

LongAnswer MakeLongAnswer(const QString &det, const QStringList &inverse, const QStringList &adjugate)
{
    LongAnswer result;
    result.answer = "det " + det.toLatin1() + '\n';
    for (const QString &element : inverse)
        result.answer += "inv " + element.toLatin1() + '\n';
    for (qsizetype k = 0; k < LongCount; ++k)
        result.answer += "round 1000e-3\n";
    for (const QString &element : adjugate)
        result.answer += "adj " + element.toLatin1() + '\n';
    result.answer += "end\n";

    const auto text = [&](const QString &inverseRows, const QString &adjugateRows) {
        return "Macierz stopnia 50:\n" + LongEnteredRows + "\nWyznacznik: " + det + "\n\nMacierz odwrotna:\n"
               + inverseRows + "\nMacierz odwrotna = 1/(" + det + ") · macierz dołączona:\n" + adjugateRows;
    };
    result.whole = text(Rows(inverse), Rows(adjugate));
    result.aligned = text(AlignedRows(inverse), AlignedRows(adjugate));
    return result;
}

ViewRequest LongNotRun()
{
    ViewRequest request;
    request.order = LongOrder;
    request.entered.assign(LongCount, 1.0);
    return request;
}

// Elements whose columns are each of one width, `widths` characters over
// the 50 of them, as evenly as can be: sevens over nines, or threes.
QStringList EvenColumns(qsizetype widths, bool fractions)
{
    QStringList elements;
    for (qsizetype k = 0; k < LongCount; ++k) {
        const qsizetype column = k % LongOrder;
        const qsizetype length = widths / LongOrder + (column < widths % LongOrder ? 1 : 0);
        const qsizetype numerator = length / 2;
        elements << (fractions ? QString(numerator, u'7') + '/' + QString(length - numerator - 1, u'9')
                               : QString(length, u'3'));
    }
    return elements;
}

// Ones, with `width` threes on the diagonal: short rows that padding makes
// 50 times as long.
QStringList LongDiagonal(qsizetype width)
{
    QStringList elements(LongCount, QStringLiteral("1"));
    for (qsizetype i = 0; i < LongOrder; ++i)
        elements[i * LongOrder + i] = QString(width, u'3');
    return elements;
}

QString CountLine(qsizetype characters)
{
    return QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(characters);
}

} // namespace

class TestExactText : public QObject {
    Q_OBJECT

private slots:
    void enteredInteger_data();
    void enteredInteger();
    void helperInput();
    void verdict_data();
    void verdict();
    void example1_data();
    void example1();
    void latex_data();
    void latex();
    void comparison_data();
    void comparison();
    void progressSteps();
    void shortForm_data();
    void shortForm();
};

void TestExactText::enteredInteger_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    QTest::newRow("zero") << 0.0 << "0";
    QTest::newRow("negative zero") << -0.0 << "0";
    QTest::newRow("negative") << -83.0 << "-83";
    QTest::newRow("2^53 + 2") << 9007199254740994.0 << "9007199254740994";
    QTest::newRow("typed 12345678901234567890") << 12345678901234567890.0 << "12345678901234567168";
    QTest::newRow("typed -99999999999999999999") << -99999999999999999999.0 << "-100000000000000000000";
    QTest::newRow("2^64") << 0x1p64 << "18446744073709551616";
    QTest::newRow("largest double")
        << std::numeric_limits<double>::max()
        << "17976931348623157081452742373170435679807056752584499659891747680315726078002853876058955863276687817154045"
           "89535143824642343213268894641827684675467035375169860499105765512820762454900903893289440758685084551339423"
           "04583236903222948165808559332123348274797826204144723168738177180919299881250404026184124858368";
    QTest::newRow("smallest 309-digit double, negative")
        << -1e308
        << "-1000000000000000010979063629440455417404923096773118463368106829031575854049114915371633289784946888990612"
           "4"
           "96697211725156115902837431400883283070091981460460312716645029330271856974896995885590433383844661650011784"
           "2"
           "6897626212945177628091195786707458122783970171784415105291802893207873272974885715430223118336";
}

void TestExactText::enteredInteger()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QString shown = QStringLiteral("x");
    AppendExactInteger(shown, value);
    QCOMPARE(shown, "x" + text);
    QByteArray input = "x";
    AppendExactInteger(input, value);
    QCOMPARE(input, "x" + text.toLatin1());
}

void TestExactText::helperInput()
{
    ViewRequest request = Example1(Inversion::NotRun);
    request.entered[1] = -0.0;
    request.entered[8] = 1e20;
    QCOMPARE(HelperInput(request), QByteArray("3\n-1 0 3\n1 -4 2\n-9 1 100000000000000000000\n"));
}

void TestExactText::verdict_data()
{
    QTest::addColumn<Inversion>("inversion");
    QTest::addColumn<bool>("singular");
    QTest::addColumn<int>("differing");
    QTest::addColumn<QString>("line");

    const QString singular = QStringLiteral("Macierz jest osobliwa: jej wyznacznik wynosi 0.");
    // clang-format off
    QTest::newRow("inverted, none differs") << Inversion::Inverted << false << 0 << "Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych do 3 miejsc po przecinku: 0 z 9.";
    QTest::newRow("inverted, some differ") << Inversion::Inverted << false << 4 << "Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych do 3 miejsc po przecinku: 4 z 9.";
    QTest::newRow("inverted, determinant 0") << Inversion::Inverted << true << 0 << singular + " Macierz odwrotna w raporcie jest skutkiem błędów zaokrągleń.";
    QTest::newRow("found singular, determinant not 0") << Inversion::Singular << false << 0 << "Program uznał tę macierz za osobliwą, ale jej wyznacznik nie jest zerem.";
    QTest::newRow("found singular, determinant 0") << Inversion::Singular << true << 0 << singular;
    QTest::newRow("not run, determinant 0") << Inversion::NotRun << true << 0 << singular;
    QTest::newRow("not run, determinant not 0") << Inversion::NotRun << false << 0 << "";
    // clang-format on
}

void TestExactText::verdict()
{
    QFETCH(Inversion, inversion);
    QFETCH(bool, singular);
    QFETCH(int, differing);
    QFETCH(QString, line);

    QCOMPARE(VerdictLine(inversion, singular, differing, 9), line);
}

// The whole text of Example 1 for each way the inversion ended, the answer
// given at once, byte by byte, and in pieces that split its lines.
void TestExactText::example1_data()
{
    QTest::addColumn<Inversion>("inversion");
    QTest::addColumn<qsizetype>("piece");
    QTest::addColumn<QString>("text");

    const QString compared = Example1ExactMatrices
                             + "\nElementy macierzy odwrotnej w raporcie różne od dokładnych wartości zaokrąglonych "
                               "do 3 miejsc po przecinku: 0 z 9.\n";
    QTest::newRow("inverted") << Inversion::Inverted << qsizetype(1 << 20) << compared;
    QTest::newRow("inverted, byte by byte") << Inversion::Inverted << qsizetype(1) << compared;
    QTest::newRow("inverted, pieces of 7") << Inversion::Inverted << qsizetype(7) << compared;
    QTest::newRow("found singular") << Inversion::Singular << qsizetype(1 << 20)
                                    << Example1ExactMatrices
                                           + "\nProgram uznał tę macierz za osobliwą, ale jej wyznacznik nie jest "
                                             "zerem.\n";
    // Nothing to compare: the text ends with the adjugate.
    QTest::newRow("not run") << Inversion::NotRun << qsizetype(1 << 20) << Example1ExactMatrices;
}

void TestExactText::example1()
{
    QFETCH(Inversion, inversion);
    QFETCH(qsizetype, piece);
    QFETCH(QString, text);

    QCOMPARE(TextFor(Example1(inversion), Example1Answer, piece), text);
    // Shown, the matrices are aligned in columns, and the verdict stands
    // apart.
    ExactText exact(Example1(inversion), Comma);
    QVERIFY(exact.Take(Example1Answer));
    QCOMPARE(exact.shown(), Example1ExactShown);
    const QString verdict = text.sliced(Example1ExactMatrices.size());
    QCOMPARE(exact.verdict(), verdict.isEmpty() ? QString() : verdict.sliced(1, verdict.size() - 2));
}

// The LaTeX fragment for each kind of determinant: d < -1 (Example 1, with
// its verdict, which the fragment leaves out), d > 1, d = 1 and d = -1 (no
// adjugate), d = 0; and an element of 2^53, whose sentence it leaves out too.
// Only a display whose array holds a fraction opens its rows up.
void TestExactText::latex_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<Inversion>("inversion");
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<QString>("latex");

    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5} << Inversion::Inverted << Example1Answer
                               << "\\[\n"
                                  "A = \\left(\\begin{array}{rrr}\n"
                                  "-1 & 0 & 3 \\\\\n"
                                  "1 & -4 & 2 \\\\\n"
                                  "-9 & 1 & 5\n"
                                  "\\end{array}\\right), \\qquad \\det A = -83\n"
                                  "\\]\n"
                                  "\\[\n"
                                  "\\renewcommand{\\arraystretch}{1.5}\n"
                                  "A^{-1} = \\left(\\begin{array}{rrr}\n"
                                  "\\frac{22}{83} & -\\frac{3}{83} & -\\frac{12}{83} \\\\\n"
                                  "\\frac{23}{83} & -\\frac{22}{83} & -\\frac{5}{83} \\\\\n"
                                  "\\frac{35}{83} & -\\frac{1}{83} & -\\frac{4}{83}\n"
                                  "\\end{array}\\right)\n"
                                  "\\]\n"
                                  "\\[\n"
                                  "A^{-1} = -\\frac{1}{83} \\left(\\begin{array}{rrr}\n"
                                  "-22 & 3 & 12 \\\\\n"
                                  "-23 & 22 & 5 \\\\\n"
                                  "-35 & 1 & 4\n"
                                  "\\end{array}\\right)\n"
                                  "\\]\n";
    QTest::newRow("determinant 6") << QList<double>{2, 0, 0, 3} << Inversion::NotRun
                                   << QByteArray("det 6\ninv 1/2\ninv 0\ninv 0\ninv 1/3\n"
                                                 "round 500e-3\nround 0e-3\nround 0e-3\nround 333e-3\n"
                                                 "adj 3\nadj 0\nadj 0\nadj 2\nend\n")
                                   << "\\[\n"
                                      "A = \\left(\\begin{array}{rr}\n"
                                      "2 & 0 \\\\\n"
                                      "0 & 3\n"
                                      "\\end{array}\\right), \\qquad \\det A = 6\n"
                                      "\\]\n"
                                      "\\[\n"
                                      "\\renewcommand{\\arraystretch}{1.5}\n"
                                      "A^{-1} = \\left(\\begin{array}{rr}\n"
                                      "\\frac{1}{2} & 0 \\\\\n"
                                      "0 & \\frac{1}{3}\n"
                                      "\\end{array}\\right)\n"
                                      "\\]\n"
                                      "\\[\n"
                                      "A^{-1} = \\frac{1}{6} \\left(\\begin{array}{rr}\n"
                                      "3 & 0 \\\\\n"
                                      "0 & 2\n"
                                      "\\end{array}\\right)\n"
                                      "\\]\n";
    QTest::newRow("determinant 1") << QList<double>{1, -4, 0, 1} << Inversion::NotRun
                                   << QByteArray("det 1\ninv 1\ninv 4\ninv 0\ninv 1\n"
                                                 "round 1000e-3\nround 4000e-3\nround 0e-3\nround 1000e-3\n"
                                                 "adj 1\nadj 4\nadj 0\nadj 1\nend\n")
                                   << "\\[\n"
                                      "A = \\left(\\begin{array}{rr}\n"
                                      "1 & -4 \\\\\n"
                                      "0 & 1\n"
                                      "\\end{array}\\right), \\qquad \\det A = 1\n"
                                      "\\]\n"
                                      "\\[\n"
                                      "A^{-1} = \\left(\\begin{array}{rr}\n"
                                      "1 & 4 \\\\\n"
                                      "0 & 1\n"
                                      "\\end{array}\\right)\n"
                                      "\\]\n";
    QTest::newRow("determinant -1") << QList<double>{0, 1, 1, 0} << Inversion::NotRun
                                    << QByteArray("det -1\ninv 0\ninv 1\ninv 1\ninv 0\n"
                                                  "round 0e-3\nround 1000e-3\nround 1000e-3\nround 0e-3\n"
                                                  "adj 0\nadj -1\nadj -1\nadj 0\nend\n")
                                    << "\\[\n"
                                       "A = \\left(\\begin{array}{rr}\n"
                                       "0 & 1 \\\\\n"
                                       "1 & 0\n"
                                       "\\end{array}\\right), \\qquad \\det A = -1\n"
                                       "\\]\n"
                                       "\\[\n"
                                       "A^{-1} = \\left(\\begin{array}{rr}\n"
                                       "0 & 1 \\\\\n"
                                       "1 & 0\n"
                                       "\\end{array}\\right)\n"
                                       "\\]\n";
    QTest::newRow("singular, with its verdict")
        << QList<double>{1, 2, 2, 4} << Inversion::Singular << QByteArray("det 0\nend\n")
        << "\\[\n"
           "A = \\left(\\begin{array}{rr}\n"
           "1 & 2 \\\\\n"
           "2 & 4\n"
           "\\end{array}\\right), \\qquad \\det A = 0\n"
           "\\]\n"
           "Macierz jest osobliwa i nie ma odwrotnej.\n";
    QTest::newRow("2^53, order 1") << QList<double>{-0x1p53} << Inversion::NotRun
                                   << QByteArray("det -9007199254740992\ninv -1/9007199254740992\nround 0e-3\n"
                                                 "adj 1\nend\n")
                                   << "\\[\n"
                                      "A = \\left(\\begin{array}{r}\n"
                                      "-9007199254740992\n"
                                      "\\end{array}\\right), \\qquad \\det A = -9007199254740992\n"
                                      "\\]\n"
                                      "\\[\n"
                                      "\\renewcommand{\\arraystretch}{1.5}\n"
                                      "A^{-1} = \\left(\\begin{array}{r}\n"
                                      "-\\frac{1}{9007199254740992}\n"
                                      "\\end{array}\\right)\n"
                                      "\\]\n"
                                      "\\[\n"
                                      "A^{-1} = -\\frac{1}{9007199254740992} \\left(\\begin{array}{r}\n"
                                      "1\n"
                                      "\\end{array}\\right)\n"
                                      "\\]\n";
}

void TestExactText::latex()
{
    QFETCH(QList<double>, entries);
    QFETCH(Inversion, inversion);
    QFETCH(QByteArray, answer);
    QFETCH(QString, latex);

    // Only Example 1 comes with the report's inverse, for its verdict.
    ViewRequest request = Example1(inversion);
    if (inversion != Inversion::Inverted) {
        request.order = static_cast<int>(std::lround(std::sqrt(entries.size())));
        request.entered.assign(entries.begin(), entries.end());
    }
    ExactText text(request, Comma);
    QVERIFY(text.Take(answer));
    QVERIFY(text.complete());
    QCOMPARE(text.latex(), latex);
}

// An element counts when its report text with three decimals differs from
// the text of the exact element rounded alike, which the helper sends, and
// always when the exact element's nearest double is infinite. Order 1: the
// verdict ends in "1 z 1" or "0 z 1".
void TestExactText::comparison_data()
{
    QTest::addColumn<double>("reported");
    QTest::addColumn<QByteArray>("rounded");
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<bool>("differs");

    const QChar point(u'.');
    // 3/80 = 0.0375 is held just below the tie, -1/80 just past it.
    QTest::newRow("tie, report toward zero") << 3.0 / 80 << QByteArray("38e-3") << Comma << true;
    QTest::newRow("tie, report past it") << -1.0 / 80 << QByteArray("-13e-3") << Comma << false;
    QTest::newRow("the same, with a point") << -1.0 / 80 << QByteArray("-13e-3") << point << false;
    QTest::newRow("negative, rounded to zero") << -1.0 / 3000 << QByteArray("0e-3") << Comma << false;
    QTest::newRow("report's zero against -0,001") << -1.0 / 3000 << QByteArray("-1e-3") << Comma << true;
    QTest::newRow("E form, the same") << 1.76366841446208e22 << QByteArray("176366841446208e8") << point << false;
    QTest::newRow("E form, last digit") << 1.76366841446208e22 << QByteArray("176366841446209e8") << Comma << true;
    // The largest double below 10^18 against an exact value that rounds to 10^18.
    QTest::newRow("fixed against 1E18") << 999999999999999872.0 << QByteArray("1e18") << Comma << true;
    QTest::newRow("1E18 against 1E18") << 1e18 << QByteArray("1e18") << Comma << false;
    QTest::newRow("beyond the doubles") << 1e308 << QByteArray("inf") << Comma << true;
    QTest::newRow("report's INF") << std::numeric_limits<double>::infinity() << QByteArray("179769313486232e294")
                                  << Comma << true;
}

void TestExactText::comparison()
{
    QFETCH(double, reported);
    QFETCH(QByteArray, rounded);
    QFETCH(QChar, separator);
    QFETCH(bool, differs);

    ViewRequest request;
    request.order = 1;
    request.entered = {1}; // the helper's answer below is not its truth
    request.inversion = Inversion::Inverted;
    request.reported = {reported};
    ExactText text(request, separator);
    QVERIFY(text.Take("det 1\ninv 1\nround " + rounded + "\nadj 1\nend\n"));
    QVERIFY(text.complete());
    QCOMPARE(text.whole(), QStringLiteral("Macierz stopnia 1:\n1\n\nWyznacznik: 1\n\nMacierz odwrotna:\n1\n\n"
                                          "Macierz odwrotna = 1/1 · macierz dołączona:\n1\n\n"
                                          "Elementy macierzy odwrotnej w raporcie różne od dokładnych wartości "
                                          "zaokrąglonych do 3 miejsc po przecinku: %1 z 1.\n")
                               .arg(differs ? 1 : 0));
}

void TestExactText::progressSteps()
{
    ExactText text(Example1(Inversion::Inverted), Comma);
    QCOMPARE(text.elementsExpected(), 0);
    QVERIFY(text.Take("det -83\ninv 22/83\ninv -3/83\n"));
    QCOMPARE(text.elementsExpected(), 27);
    QCOMPARE(text.elementsRead(), 2);
}

// The exact view's short form, whole, about the limits of its two
// thresholds (shown_text.h), which apply to the text as shown, aligned: a
// shown text longer than LongText shows a matrix whose aligned rows take
// more than LongRows characters as their count alone. Aligned rows all have
// one length, so a matrix's rows take a multiple of 50 characters, and
// these texts an odd number.
void TestExactText::shortForm_data()
{
    QTest::addColumn<QString>("det");
    QTest::addColumn<QStringList>("adjugate");
    QTest::addColumn<qsizetype>("alignedLength"); // the shown text's before the short form
    QTest::addColumn<bool>("inverseShort");
    QTest::addColumn<bool>("adjugateShort");

    constexpr qsizetype LongText = shown_text::LongText;
    // Rows of 2,001 characters: 49 ", ", a line feed and 1,902 of elements.
    const QStringList pastRows = EvenColumns(1902, false);
    QCOMPARE(AlignedRows(pastRows).size(), shown_text::LongRows + 50);
    const QStringList atRows = EvenColumns(1901, false);
    QCOMPARE(AlignedRows(atRows).size(), shown_text::LongRows);
    const QString det24 = '-' + QString(24, u'3');
    const QString det25 = '-' + QString(25, u'3');
    QTest::newRow("text one below the limit") << det24 << pastRows << LongText - 1 << false << false;
    QTest::newRow("text one past it") << det25 << pastRows << LongText + 1 << true << true;
    QTest::newRow("rows at their limit") << "-2" << atRows << qsizetype(1'112'503) << true << false;
    QTest::newRow("rows past it") << "-2" << pastRows << qsizetype(1'112'553) << true << true;
    // Rows of 9,400 characters unaligned, 104,950 aligned.
    QTest::newRow("rows long once aligned") << "-2" << LongDiagonal(40) << qsizetype(1'117'453) << true << true;
    // 47,403 characters unaligned.
    QTest::newRow("text long once aligned") << "-2" << LongDiagonal(400) << qsizetype(1'024'953) << false << true;
}

void TestExactText::shortForm()
{
    QFETCH(QString, det);
    QFETCH(QStringList, adjugate);
    QFETCH(qsizetype, alignedLength);
    QFETCH(bool, inverseShort);
    QFETCH(bool, adjugateShort);

    // The inverse's elements make up the rest of the length.
    constexpr qsizetype probeWidths = 3 * LongOrder;
    const qsizetype extra = alignedLength
                            - MakeLongAnswer(det, EvenColumns(probeWidths, true), adjugate).aligned.size();
    QCOMPARE(extra % LongOrder, 0);
    const QStringList inverse = EvenColumns(probeWidths + extra / LongOrder, true);
    const LongAnswer answer = MakeLongAnswer(det, inverse, adjugate);
    QCOMPARE(answer.aligned.size(), alignedLength);

    ExactText text(LongNotRun(), Comma);
    QVERIFY(text.Take(answer.answer));
    QVERIFY(text.complete());
    QCOMPARE(text.whole(), answer.whole);
    const QString inverseRows = AlignedRows(inverse);
    const QString adjugateRows = AlignedRows(adjugate);
    const QString shown = "Macierz stopnia 50:\n" + LongEnteredRows + "\nWyznacznik: " + det + "\n\nMacierz odwrotna:\n"
                          + (inverseShort ? CountLine(inverseRows.size()) : inverseRows) + "\nMacierz odwrotna = 1/("
                          + det + ") · macierz dołączona:\n"
                          + (adjugateShort ? CountLine(adjugateRows.size()) : adjugateRows);
    QCOMPARE(text.shown(), shown);
}

QTEST_GUILESS_MAIN(TestExactText)
#include "tst_exact_text.moc"

// The steps view's text from the real helper's steps answer: against texts
// written out by hand, and against a plain elimination over GMP's
// rationals; its last right half against the exact view's inverse and the
// product of its determinant's factors against the exact view's
// determinant, both from the helper's exact answer. And the helper's
// refusal of the orders it does not take.
#include <QTest>

#include <algorithm>
#include <cmath>

#include "steps_fixture.h"
#include "steps_reference.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/shown_text.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

using namespace steps_fixture;

namespace {

QString StepsWhole(const QList<double> &entries)
{
    StepsText text(Request(entries));
    return RunSteps(text) ? text.whole() : QStringLiteral("<failed>");
}

const QString Method = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                      "element różny od zera na przekątnej lub pod nią.\n");
const QString InverseFollows = QStringLiteral(
    "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz odwrotna:\n");

QString SingularAt(int column)
{
    return QStringLiteral("Kolumna %1: na przekątnej i pod nią są same zera, więc macierz jest osobliwa (jej "
                          "wyznacznik wynosi 0) i nie ma odwrotnej.\n")
        .arg(column);
}

// Example 1's steps, byte for byte.
const QString Example1 = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                        "element różny od zera na przekątnej lub pod nią.\n"
                                        "\n"
                                        "Macierz [A | I] stopnia 3:\n"
                                        "-1, 0, 3 | 1, 0, 0\n"
                                        "1, -4, 2 | 0, 1, 0\n"
                                        "-9, 1, 5 | 0, 0, 1\n"
                                        "\n"
                                        "Kolumna 1, element główny -1 w wierszu 1:\n"
                                        "w1 ← (-1) · w1\n"
                                        "w2 ← w2 - w1\n"
                                        "w3 ← w3 + 9 · w1\n"
                                        "1, 0, -3 | -1, 0, 0\n"
                                        "0, -4, 5 | 1, 1, 0\n"
                                        "0, 1, -22 | -9, 0, 1\n"
                                        "\n"
                                        "Kolumna 2, element główny -4 w wierszu 2:\n"
                                        "w2 ← (-1/4) · w2\n"
                                        "w3 ← w3 - w2\n"
                                        "1, 0, -3 | -1, 0, 0\n"
                                        "0, 1, -5/4 | -1/4, -1/4, 0\n"
                                        "0, 0, -83/4 | -35/4, 1/4, 1\n"
                                        "\n"
                                        "Kolumna 3, element główny -83/4 w wierszu 3:\n"
                                        "w3 ← (-4/83) · w3\n"
                                        "w1 ← w1 + 3 · w3\n"
                                        "w2 ← w2 + (5/4) · w3\n"
                                        "1, 0, 0 | 22/83, -3/83, -12/83\n"
                                        "0, 1, 0 | 23/83, -22/83, -5/83\n"
                                        "0, 0, 1 | 35/83, -1/83, -4/83\n"
                                        "\n"
                                        "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                        "odwrotna:\n"
                                        "22/83, -3/83, -12/83\n"
                                        "23/83, -22/83, -5/83\n"
                                        "35/83, -1/83, -4/83\n"
                                        "\n"
                                        "Wyznacznik: (-1) · (-4) · (-83/4) = -83\n");

// Example 1 as the view shows it: each matrix's elements padded on the
// left to the widest of their column, aligned by hand.
const QString Example1Shown = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest "
                                             "pierwszy element różny od zera na przekątnej lub pod nią.\n"
                                             "\n"
                                             "Macierz [A | I] stopnia 3:\n"
                                             "-1,  0, 3 | 1, 0, 0\n"
                                             " 1, -4, 2 | 0, 1, 0\n"
                                             "-9,  1, 5 | 0, 0, 1\n"
                                             "\n"
                                             "Kolumna 1, element główny -1 w wierszu 1:\n"
                                             "w1 ← (-1) · w1\n"
                                             "w2 ← w2 - w1\n"
                                             "w3 ← w3 + 9 · w1\n"
                                             "1,  0,  -3 | -1, 0, 0\n"
                                             "0, -4,   5 |  1, 1, 0\n"
                                             "0,  1, -22 | -9, 0, 1\n"
                                             "\n"
                                             "Kolumna 2, element główny -4 w wierszu 2:\n"
                                             "w2 ← (-1/4) · w2\n"
                                             "w3 ← w3 - w2\n"
                                             "1, 0,    -3 |    -1,    0, 0\n"
                                             "0, 1,  -5/4 |  -1/4, -1/4, 0\n"
                                             "0, 0, -83/4 | -35/4,  1/4, 1\n"
                                             "\n"
                                             "Kolumna 3, element główny -83/4 w wierszu 3:\n"
                                             "w3 ← (-4/83) · w3\n"
                                             "w1 ← w1 + 3 · w3\n"
                                             "w2 ← w2 + (5/4) · w3\n"
                                             "1, 0, 0 | 22/83,  -3/83, -12/83\n"
                                             "0, 1, 0 | 23/83, -22/83,  -5/83\n"
                                             "0, 0, 1 | 35/83,  -1/83,  -4/83\n"
                                             "\n"
                                             "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                             "odwrotna:\n"
                                             "22/83,  -3/83, -12/83\n"
                                             "23/83, -22/83,  -5/83\n"
                                             "35/83,  -1/83,  -4/83\n"
                                             "\n"
                                             "Wyznacznik: (-1) · (-4) · (-83/4) = -83\n");

// The rows of one matrix, aligned: every element padded on the left to the
// widest of its column, the separators as they were.
QStringList AlignRows(const QStringList &rows)
{
    QList<QStringList> cells;
    QList<int> widths;
    qsizetype bar = -1;
    for (const QString &row : rows) {
        const QStringList halves = row.split(QStringLiteral(" | "));
        QStringList elements = halves[0].split(QStringLiteral(", "));
        if (halves.size() > 1) {
            bar = elements.size();
            elements += halves[1].split(QStringLiteral(", "));
        }
        for (qsizetype j = 0; j < elements.size(); ++j) {
            if (widths.size() <= j)
                widths << 0;
            widths[j] = std::max(widths[j], int(elements[j].size()));
        }
        cells << elements;
    }
    QStringList aligned;
    for (const QStringList &elements : cells) {
        QString line;
        for (qsizetype j = 0; j < elements.size(); ++j) {
            if (j > 0)
                line += j == bar ? QStringLiteral(" | ") : QStringLiteral(", ");
            line += QString(widths[j] - elements[j].size(), u' ') + elements[j];
        }
        aligned << line;
    }
    return aligned;
}

// The whole text with every block of rows aligned, and, when that is longer
// than LongText, each aligned block longer than LongRows replaced by its
// count line.
QString ShownOf(const QString &whole)
{
    QStringList lines = whole.split('\n');
    lines.removeLast();        // after the last line feed
    QList<QStringList> blocks; // runs of lines, rows or not
    QList<bool> rowBlocks;
    for (const QString &line : lines) {
        if (blocks.isEmpty() || rowBlocks.last() != IsRow(line)) {
            blocks << QStringList();
            rowBlocks << IsRow(line);
        }
        blocks.last() << line;
    }
    qsizetype length = 0;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        if (rowBlocks[b])
            blocks[b] = AlignRows(blocks[b]);
        for (const QString &line : blocks[b])
            length += line.size() + 1;
    }
    QString shown;
    for (qsizetype b = 0; b < blocks.size(); ++b) {
        qsizetype rows = 0;
        for (const QString &line : blocks[b])
            rows += line.size() + 1;
        if (rowBlocks[b] && length > shown_text::LongText && rows > shown_text::LongRows)
            shown += QStringLiteral("(liczba znaków: %1; przycisk Kopiuj kopiuje całość)\n").arg(rows);
        else
            shown += blocks[b].join('\n') + '\n';
    }
    return shown;
}

// The exact view's answer: its determinant and inverse.
struct ExactAnswer {
    bool ok = false;
    mpq_class det;
    std::vector<mpq_class> inverse;
};

ExactAnswer ExactOf(const QByteArray &stepsInput)
{
    // The exact view's input is the steps input without its mode word.
    const Output output = RunHelper(stepsInput.sliced(stepsInput.indexOf('\n') + 1));
    ExactAnswer answer;
    answer.ok = output.ok;
    for (const QByteArray &line : output.text.split('\n')) {
        if (line.startsWith("det "))
            answer.det = mpq_class(line.sliced(4).toStdString());
        else if (line.startsWith("inv "))
            answer.inverse.push_back(mpq_class(line.sliced(4).toStdString()));
    }
    for (mpq_class &element : answer.inverse)
        element.canonicalize();
    return answer;
}

// The product of the factors of the text's "Wyznacznik: F1 · F2 · … = D"
// line, and D; both must be the same.
bool FactorsMatch(const QString &whole, mpq_class &product)
{
    const qsizetype at = whole.lastIndexOf(QStringLiteral("\nWyznacznik: "));
    if (at < 0 || !whole.endsWith('\n'))
        return false;
    const QString line = whole.sliced(at + 13).chopped(1);
    const QStringList sides = line.split(QStringLiteral(" = "));
    const QString value = sides.last();
    product = 1;
    for (QString factor : sides.first().split(QStringLiteral(" · "))) {
        if (factor.startsWith(QStringLiteral("(-1)^"))) {
            if (factor.sliced(5).toInt() % 2 == 1)
                product = -product;
            continue;
        }
        if (factor.startsWith('('))
            factor = factor.sliced(1).chopped(1);
        mpq_class q(factor.toStdString());
        q.canonicalize();
        product *= q;
    }
    mpq_class d(value.toStdString());
    d.canonicalize();
    return sides.size() <= 2 && d == product;
}

} // namespace

class TestStepsHelper : public QObject {
    Q_OBJECT

private slots:
    void writtenOut_data();
    void writtenOut();
    void againstReference_data();
    void againstReference();
    void structure();
    void longTextShownShort();
    void aboveTheLargestOrder();
    void helperRefuses_data();
    void helperRefuses();
};

// Small matrices whose texts are known by hand, each for a feature of the
// method; the reference must give the same, which is checked too.
void TestStepsHelper::writtenOut_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QString>("text");

    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5} << Example1;
    QTest::newRow("a swap") << QList<double>{0, 1, 1, 0}
                            << Method
                                   + "\nMacierz [A | I] stopnia 2:\n0, 1 | 1, 0\n1, 0 | 0, 1\n"
                                     "\nKolumna 1, element główny 1 w wierszu 2:\nw1 ↔ w2\n1, 0 | 0, 1\n0, 1 | 1, 0\n"
                                     "\nKolumna 2, element główny 1 w wierszu 2: bez zmian.\n"
                                     "\n"
                                   + InverseFollows + "0, 1\n1, 0\n\nWyznacznik: (-1)^1 · 1 · 1 = -1\n";
    QTest::newRow("singular at column n") << QList<double>{1, 2, 2, 4}
                                          << Method
                                                 + "\nMacierz [A | I] stopnia 2:\n1, 2 | 1, 0\n2, 4 | 0, 1\n"
                                                   "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - 2 · w1\n"
                                                   "1, 2 | 1, 0\n0, 0 | -2, 1\n\n"
                                                 + SingularAt(2);
    // Column 2's pivot lies in row 3, after row 2 became 0 there.
    QTest::newRow("a swap in a later column")
        << QList<double>{1, 2, 0, 1, 2, 1, 0, 1, 1}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 0 | 1, 0, 0\n1, 2, 1 | 0, 1, 0\n0, 1, 1 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - w1\n"
                 "1, 2, 0 | 1, 0, 0\n0, 0, 1 | -1, 1, 0\n0, 1, 1 | 0, 0, 1\n"
                 "\nKolumna 2, element główny 1 w wierszu 3:\nw2 ↔ w3\nw1 ← w1 - 2 · w2\n"
                 "1, 0, -2 | 1, 0, -2\n0, 1, 1 | 0, 0, 1\n0, 0, 1 | -1, 1, 0\n"
                 "\nKolumna 3, element główny 1 w wierszu 3:\nw1 ← w1 + 2 · w3\nw2 ← w2 - w3\n"
                 "1, 0, 0 | -1, 2, -2\n0, 1, 0 | 1, -1, 1\n0, 0, 1 | -1, 1, 0\n\n"
               + InverseFollows + "-1, 2, -2\n1, -1, 1\n-1, 1, 0\n\nWyznacznik: (-1)^1 · 1 · 1 · 1 = -1\n";
    QTest::newRow("pivots of 1 with zeros about them")
        << QList<double>{1, 0, 0, 0, 3, 0, 0, 0, 1}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 0, 0 | 1, 0, 0\n0, 3, 0 | 0, 1, 0\n0, 0, 1 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1: bez zmian.\n"
                 "\nKolumna 2, element główny 3 w wierszu 2:\nw2 ← (1/3) · w2\n"
                 "1, 0, 0 | 1, 0, 0\n0, 1, 0 | 0, 1/3, 0\n0, 0, 1 | 0, 0, 1\n"
                 "\nKolumna 3, element główny 1 w wierszu 3: bez zmian.\n\n"
               + InverseFollows + "1, 0, 0\n0, 1/3, 0\n0, 0, 1\n\nWyznacznik: 1 · 3 · 1 = 3\n";
    QTest::newRow("fractional multipliers")
        << QList<double>{2, 3, 4, 5}
        << Method
               + "\nMacierz [A | I] stopnia 2:\n2, 3 | 1, 0\n4, 5 | 0, 1\n"
                 "\nKolumna 1, element główny 2 w wierszu 1:\nw1 ← (1/2) · w1\nw2 ← w2 - 4 · w1\n"
                 "1, 3/2 | 1/2, 0\n0, -1 | -2, 1\n"
                 "\nKolumna 2, element główny -1 w wierszu 2:\nw2 ← (-1) · w2\nw1 ← w1 - (3/2) · w2\n"
                 "1, 0 | -5/2, 3/2\n0, 1 | 2, -1\n\n"
               + InverseFollows + "-5/2, 3/2\n2, -1\n\nWyznacznik: 2 · (-1) = -2\n";
    QTest::newRow("singular at column 1")
        << QList<double>{0, 1, 0, 2}
        << Method + "\nMacierz [A | I] stopnia 2:\n0, 1 | 1, 0\n0, 2 | 0, 1\n\n" + SingularAt(1);
    QTest::newRow("singular at column 3 of 3")
        << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 3 | 1, 0, 0\n4, 5, 6 | 0, 1, 0\n7, 8, 9 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - 4 · w1\nw3 ← w3 - 7 · w1\n"
                 "1, 2, 3 | 1, 0, 0\n0, -3, -6 | -4, 1, 0\n0, -6, -12 | -7, 0, 1\n"
                 "\nKolumna 2, element główny -3 w wierszu 2:\nw2 ← (-1/3) · w2\nw1 ← w1 - 2 · w2\n"
                 "w3 ← w3 + 6 · w2\n"
                 "1, 0, -1 | -5/3, 2/3, 0\n0, 1, 2 | 4/3, -1/3, 0\n0, 0, 0 | 1, -2, 1\n\n"
               + SingularAt(3);
    QTest::newRow("singular in the middle")
        << QList<double>{1, 2, 3, 2, 4, 5, 3, 6, 7}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 3 | 1, 0, 0\n2, 4, 5 | 0, 1, 0\n3, 6, 7 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - 2 · w1\nw3 ← w3 - 3 · w1\n"
                 "1, 2, 3 | 1, 0, 0\n0, 0, -1 | -2, 1, 0\n0, 0, -2 | -3, 0, 1\n\n"
               + SingularAt(2);
    QTest::newRow("order 1, 1") << QList<double>{1}
                                << Method
                                       + "\nMacierz [A | I] stopnia 1:\n1 | 1\n"
                                         "\nKolumna 1, element główny 1 w wierszu 1: bez zmian.\n\n"
                                       + InverseFollows + "1\n\nWyznacznik: 1\n";
    QTest::newRow("order 1, -1") << QList<double>{-1}
                                 << Method
                                        + "\nMacierz [A | I] stopnia 1:\n-1 | 1\n"
                                          "\nKolumna 1, element główny -1 w wierszu 1:\nw1 ← (-1) · w1\n1 | -1\n\n"
                                        + InverseFollows + "-1\n\nWyznacznik: -1\n";
    QTest::newRow("order 1, 7") << QList<double>{7}
                                << Method
                                       + "\nMacierz [A | I] stopnia 1:\n7 | 1\n"
                                         "\nKolumna 1, element główny 7 w wierszu 1:\nw1 ← (1/7) · w1\n1 | 1/7\n\n"
                                       + InverseFollows + "1/7\n\nWyznacznik: 7\n";
    QTest::newRow("order 1, 0") << QList<double>{-0.0}
                                << Method + "\nMacierz [A | I] stopnia 1:\n0 | 1\n\n" + SingularAt(1);
    QTest::newRow("2^53") << QList<double>{9007199254740992}
                          << Method
                                 + "\nMacierz [A | I] stopnia 1:\n9007199254740992 | 1\n"
                                   "\nElementy o module co najmniej 9007199254740992 (2^53) program przechowuje w "
                                   "przybliżeniu, więc mogą się różnić od wpisanych.\n"
                                   "\nKolumna 1, element główny 9007199254740992 w wierszu 1:\n"
                                   "w1 ← (1/9007199254740992) · w1\n1 | 1/9007199254740992\n\n"
                                 + InverseFollows + "1/9007199254740992\n\nWyznacznik: 9007199254740992\n";
}

void TestStepsHelper::writtenOut()
{
    QFETCH(QList<double>, entries);
    QFETCH(QString, text);

    const ViewRequest request = Request(entries);
    QCOMPARE(steps_reference::Eliminate(request.order, request.entered).text, text);
    QCOMPARE(StepsWhole(entries), text);
}

// Random matrices (steps_fixture.h).
void TestStepsHelper::againstReference_data()
{
    QTest::addColumn<QList<double>>("entries");

    QRandomGenerator random(20261217);
    AddRandomRows(random);
}

void TestStepsHelper::againstReference()
{
    QFETCH(QList<double>, entries);

    const ViewRequest request = Request(entries);
    const steps_reference::Result reference = steps_reference::Eliminate(request.order, request.entered);
    StepsText text(request);
    QVERIFY(RunSteps(text));
    QCOMPARE(text.whole(), reference.text);
    // Shown with its columns aligned.
    QCOMPARE(text.shown(), ShownOf(text.whole()));

    // The exact view's results, from the helper's other mode.
    const ExactAnswer exact = ExactOf(text.HelperInput());
    QVERIFY(exact.ok);
    QCOMPARE(exact.det == 0, reference.singular);
    if (reference.singular)
        return;
    const int n = request.order;
    const StepsText::Matrix &last = text.columns().back().matrix;
    for (int i = 1; i <= n; ++i) {
        for (int j = 1; j <= n; ++j) {
            mpq_class element(last.at(i, n + j).toStdString());
            element.canonicalize();
            QCOMPARE(element, exact.inverse[static_cast<std::size_t>((i - 1) * n + j - 1)]);
        }
    }
    mpq_class product;
    QVERIFY(FactorsMatch(text.whole(), product));
    QCOMPARE(product, exact.det);
}

// The matrices and operations that the text keeps besides its characters,
// for Example 1.
void TestStepsHelper::structure()
{
    StepsText text(Request({-1, 0, 3, 1, -4, 2, -9, 1, 5}));
    QCOMPARE(text.stepsExpected(), 3);
    QCOMPARE(text.stepsDone(), 0);
    QVERIFY(!text.complete());
    QVERIFY(RunSteps(text));
    QCOMPARE(text.verdict(), QString());
    QCOMPARE(text.shown(), Example1Shown);
    QCOMPARE(ShownOf(text.whole()), Example1Shown);

    using Kind = StepsText::Operation::Kind;
    const StepsText::Matrix &start = text.start();
    QCOMPARE(start.rows, 3);
    QCOMPARE(start.columns, 6);
    QCOMPARE(start.left, 3);
    QCOMPARE(QStringList(start.elements.begin(), start.elements.end()).join(' '),
             QStringLiteral("-1 0 3 1 0 0 1 -4 2 0 1 0 -9 1 5 0 0 1"));
    QCOMPARE(text.columns().size(), std::size_t(3));
    const StepsText::Column &third = text.columns()[2];
    QCOMPARE(third.pivotRow, 3);
    QCOMPARE(third.pivot, QStringLiteral("-83/4"));
    QCOMPARE(third.operations.size(), std::size_t(3));
    QCOMPARE(int(third.operations[0].kind), int(Kind::Scale));
    QCOMPARE(third.operations[0].multiplier, QStringLiteral("-4/83"));
    QCOMPARE(int(third.operations[2].kind), int(Kind::Add));
    QCOMPARE(third.operations[2].row, 2);
    QCOMPARE(third.operations[2].other, 3);
    QCOMPARE(third.operations[2].multiplier, QStringLiteral("5/4"));
    QCOMPARE(third.matrix.at(3, 4), QStringLiteral("35/83"));
    QCOMPARE(text.inverse().rows, 3);
    QCOMPARE(text.inverse().left, 0);
    QCOMPARE(QStringList(text.inverse().elements.begin(), text.inverse().elements.end()).join(' '),
             QStringLiteral("22/83 -3/83 -12/83 23/83 -22/83 -5/83 35/83 -1/83 -4/83"));
    QCOMPARE(text.swaps(), 0);
    QCOMPARE(text.determinant(), QStringLiteral("-83"));
}

// Order 10 with the largest doubles: some 3.6 million characters, its
// column matrices shown only by their length, the first [A | I] whole.
void TestStepsHelper::longTextShownShort()
{
    QRandomGenerator random(5);
    QList<double> entries;
    for (int k = 0; k < 100; ++k)
        entries << std::ldexp(double(random.bounded(1u << 26) * (1ull << 26) + random.bounded(1u << 26) + 1),
                              random.bounded(972));
    StepsText text(Request(entries));
    QVERIFY(RunSteps(text));
    QVERIFY(text.whole().size() > shown_text::LongText);

    const QString expected = ShownOf(text.whole());
    QVERIFY(expected.contains(QStringLiteral("(liczba znaków: ")));
    QVERIFY(expected.size() < text.whole().size());
    QCOMPARE(text.shown(), expected);
}

void TestStepsHelper::aboveTheLargestOrder()
{
    StepsText text(Request(QList<double>(11 * 11, 1.0)));
    QCOMPARE(text.HelperInput(), QByteArray());
    QVERIFY(text.complete());
    QVERIFY(text.tooLarge());
    QCOMPARE(
        text.whole(),
        QStringLiteral("Kroki eliminacji są pokazywane dla macierzy stopnia najwyżej 10; ta macierz ma stopień 11.\n"));
    QCOMPARE(text.shown(), text.whole());
    QCOMPARE(text.stepsDone(), 0);
    QCOMPARE(text.stepsExpected(), 0);
}

// The steps mode's input that the helper refuses with its "error" line.
void TestStepsHelper::helperRefuses_data()
{
    QTest::addColumn<QByteArray>("input");

    QByteArray eleven = "steps\n11\n";
    for (int k = 0; k < 121; ++k)
        eleven += "1 ";
    QTest::newRow("order 11") << eleven;
    QTest::newRow("order 0") << QByteArray("steps\n0\n");
    QTest::newRow("an element short") << QByteArray("steps\n2\n1 2\n3\n");
    QTest::newRow("a fraction") << QByteArray("steps\n1\n1/2\n");
    QTest::newRow("the mode word glued") << QByteArray("steps2\n1 2\n3 4\n");
}

void TestStepsHelper::helperRefuses()
{
    QFETCH(QByteArray, input);

    const Output output = RunHelper(input, helper_protocol::BadInputStatus);
    QVERIFY(output.ok);
    QVERIFY(output.text.startsWith("error "));
    QVERIFY(output.text.endsWith('\n'));
    QCOMPARE(output.text.count('\n'), 1);
}

QTEST_GUILESS_MAIN(TestStepsHelper)
#include "tst_steps_helper.moc"

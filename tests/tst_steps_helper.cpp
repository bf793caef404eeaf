// The steps view's text from the real helper's steps answer: against texts
// written out by hand, whole and as shown, and against a plain elimination
// over GMP's rationals, whose pivots, operations, matrices and determinant
// the text must hold; its last right half against the exact view's inverse
// and its determinant against the exact view's, both from the helper's
// exact answer. And the helper's refusal of the orders it does not take.
#include <QRegularExpression>
#include <QTest>

#include <algorithm>
#include <cmath>

#include "steps_fixture.h"
#include "steps_reference.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"

using namespace steps_fixture;

namespace {

// Every hand-written text opens with this sentence. The rows below append "\n" to it, which gives
// the blank line that comes before "Macierz [A | I]".
const QString Method = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                      "element różny od zera na przekątnej lub pod nią.\n");
// The sentence between the last elimination matrix and the inverse's rows. In the rows it follows
// a blank line, and the inverse's rows follow it straight after.
const QString InverseFollows = QStringLiteral(
    "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz odwrotna:\n");

// The closing sentence of a singular matrix's text, given the 1-based column whose diagonal
// element and everything below it are zero. For {1, 2, 2, 4}, column 1 turns row 2 into 0, 0, so
// the text ends with SingularAt(2). Nothing follows it: no inverse and no determinant line.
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

// A number as the text writes it: an integer, or "p/q" in lowest terms
// with q > 1 and the sign on p. False for anything else.
bool ReadNumber(const QString &text, mpq_class &number)
{
    // Accepts "0", a nonzero integer with no leading zero, or such an integer over a denominator
    // with no leading zero. It rejects "-0", "+3", "05", "1/0" and "(-1)", so any parentheses must
    // be stripped before the call.
    static const QRegularExpression form(QStringLiteral("^(0|-?[1-9][0-9]*(/[1-9][0-9]*)?)$"));
    if (!form.match(text).hasMatch())
        return false;
    // GMP sets "p/q" as written, without reducing it, so `read` keeps the text's own numerator and
    // denominator. After canonicalize, "-6/4" becomes -3/2 and is rejected because 3 ≠ 6. "3/1"
    // keeps 3 and 1 but is rejected by the last test, since a denominator of 1 must not be
    // written.
    number = mpq_class(text.toStdString());
    const mpq_class read = number;
    number.canonicalize();
    return number.get_num() == read.get_num() && number.get_den() == read.get_den()
           && (number.get_den() != 1 || !text.contains(u'/'));
}

// Whether element texts are the numbers `expected`, one for one.
bool SameNumbers(const QStringList &elements, const std::vector<mpq_class> &expected)
{
    // A matrix with more or fewer elements than expected fails here, before any element is read.
    if (static_cast<std::size_t>(elements.size()) != expected.size())
        return false;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        // Each element must be written in the strict form and also have the right value. "2/4"
        // fails even where 1/2 is expected.
        mpq_class number;
        if (!ReadNumber(elements[static_cast<qsizetype>(k)], number) || number != expected[k])
            return false;
    }
    return true;
}

// Whether the text's row operation is the reference's: w_i ← w_i - C · w_k
// takes C times row k from row i, w_i ← w_i + C · w_k takes -C times it.
bool SameOperation(const StepsText::Operation &text, const steps_reference::Operation &reference)
{
    using Kind = StepsText::Operation::Kind;
    using Reference = steps_reference::Operation::Kind;
    // A swap has no multiplier, so it is settled before any number is read. Both rows must match
    // in the same order: "w1 ↔ w2" matches row 1 with other 2, but not row 2 with other 1.
    if (text.kind == Kind::Swap)
        return reference.kind == Reference::Swap && text.row == reference.row && text.other == reference.other;
    mpq_class c;
    // For scales and eliminations alike, the row being changed is the reference's `row`.
    if (!ReadNumber(text.multiplier, c) || text.row != reference.row)
        return false;
    switch (text.kind) {
    case Kind::Scale:
        // A scale reads "w_i ← c · w_i", so the text's other row is its own row. In Example 1,
        // column 2's pivot -4 gives the scale factor -1/4.
        return reference.kind == Reference::Scale && text.other == reference.row && c == reference.factor;
    case Kind::Subtract:
        // "w2 ← w2 - 4 · w1" in "fractional multipliers" is the reference's elimination with
        // factor 4. Requiring c > 0 for both Subtract and Add means a negative multiplier is never
        // accepted, so each operation has only one written form.
        return reference.kind == Reference::Eliminate && text.other == reference.other && c > 0
               && c == reference.factor;
    case Kind::Add:
        // "w3 ← w3 + 9 · w1" in Example 1 is the reference's elimination with factor -9.
        return reference.kind == Reference::Eliminate && text.other == reference.other && c > 0
               && -c == reference.factor;
    case Kind::Swap:
        break;
    }
    // Swap has already returned above, so its case in the switch only falls through to here.
    return false;
}

// Whether each column of the text has the reference's pivot, in its row,
// and its operations, in their order.
bool SameColumns(const StepsText &text, const steps_reference::Result &reference, QString *why)
{
    // The reference's columns can stop early at a singular column. A different count is reported
    // without comparing any column.
    if (text.columns().size() != reference.columns.size()) {
        *why = QStringLiteral("%1 columns, not %2").arg(text.columns().size()).arg(reference.columns.size());
        return false;
    }
    for (std::size_t c = 0; c < reference.columns.size(); ++c) {
        const StepsText::Column &column = text.columns()[c];
        const steps_reference::Column &expected = reference.columns[c];
        *why = QStringLiteral("column %1: ").arg(c + 1);
        mpq_class pivot;
        if (column.pivotRow != expected.pivotRow) {
            *why += QStringLiteral("the pivot in row %1, not %2").arg(column.pivotRow).arg(expected.pivotRow);
            return false;
        }
        // A pivot row of 0 marks the column with no pivot, so its pivot text is not read. Only the
        // row is compared, on the line above.
        if (expected.pivotRow != 0 && (!ReadNumber(column.pivot, pivot) || pivot != expected.pivot)) {
            *why += QStringLiteral("the pivot ") + column.pivot;
            return false;
        }
        // The sizes are compared first because the three-iterator std::equal reads only as many
        // reference operations as the text has, and would pass a text with fewer operations.
        const bool same = column.operations.size() == expected.operations.size()
                          && std::equal(column.operations.begin(), column.operations.end(), expected.operations.begin(),
                                        SameOperation);
        if (!same) {
            *why += QStringLiteral("the operations");
            return false;
        }
    }
    // HoldsReference passes the same `why` on to SameMatrices, which writes to it only when
    // something fails, so an empty `why` means everything matched.
    why->clear();
    return true;
}

// Whether the matrices read back out of the whole text are the reference's:
// [A | I], the matrix after each column that has operations, the inverse.
bool SameMatrices(const StepsText &text, const steps_reference::Result &reference, QString *why)
{
    // The expected matrices are [A | I], then one matrix for each column that has operations (a
    // "bez zmian" column prints none), then the inverse unless the matrix is singular. Example 1
    // expects 5 matrices; "a swap" expects 3, because its column 2 needs nothing.
    std::vector<const std::vector<mpq_class> *> expected{&reference.start};
    for (const steps_reference::Column &column : reference.columns) {
        if (!column.operations.empty())
            expected.push_back(&column.matrix);
    }
    if (!reference.singular)
        expected.push_back(&reference.inverse);
    // TextMatrices, from steps_fixture, reads the element texts of every matrix in the whole text,
    // in order.
    const QList<QStringList> matrices = TextMatrices(text.whole());
    if (static_cast<std::size_t>(matrices.size()) != expected.size()) {
        *why = QStringLiteral("%1 matrices, not %2").arg(matrices.size()).arg(expected.size());
        return false;
    }
    for (std::size_t m = 0; m < expected.size(); ++m) {
        // The message counts matrices from 1, in the text's order.
        if (!SameNumbers(matrices[static_cast<qsizetype>(m)], *expected[m])) {
            *why = QStringLiteral("matrix %1 of the text").arg(m + 1);
            return false;
        }
    }
    return true;
}

// Whether the text's last line, "Wyznacznik: F1 · F2 · … = D" (or
// "Wyznacznik: D" for one factor), lists (-1)^s after s swaps and the
// reference's pivots, and D is its determinant.
bool SameDeterminant(const StepsText &text, const steps_reference::Result &reference, QString *why)
{
    const QString &whole = text.whole();
    // The determinant's line must be the last line: the only newline after its start is the final
    // character. 13 is the length of "\nWyznacznik: ", so the slice starts at the first factor,
    // and chopped(1) drops the final newline.
    const qsizetype at = whole.lastIndexOf(QStringLiteral("\nWyznacznik: "));
    *why = QStringLiteral("the determinant's line");
    if (at < 0 || !whole.endsWith(u'\n') || whole.indexOf(u'\n', at + 1) != whole.size() - 1)
        return false;
    // The line splits into one side for "Wyznacznik: D" or two for "F1 · … = D". A third " = "
    // fails the check below.
    const QStringList sides = whole.sliced(at + 13).chopped(1).split(QStringLiteral(" = "));
    mpq_class det;
    if (sides.size() > 2 || !ReadNumber(sides.last(), det) || det != reference.det)
        return false;
    // With one side, D also serves as the one factor. For order 1 with 7, "Wyznacznik: 7" gives
    // the factors ["7"], which matches column 1's pivot 7.
    QStringList factors = sides.size() == 2 ? sides.first().split(QStringLiteral(" · ")) : sides;
    // With s > 0 swaps, the first factor must be "(-1)^s" and is taken off before the pivots are
    // counted. With no swaps nothing is taken off, so a written "(-1)^0" would fail as a pivot.
    if (reference.swaps > 0 && factors.takeFirst() != QStringLiteral("(-1)^%1").arg(reference.swaps))
        return false;
    // There must be one factor per column. SameDeterminant is called only for non-singular
    // matrices, whose every column has a pivot.
    if (factors.size() != static_cast<qsizetype>(reference.columns.size()))
        return false;
    for (qsizetype k = 0; k < factors.size(); ++k) {
        QString factor = factors[k];
        // Negative factors are written in parentheses, as in "2 · (-1)". "(-83/4)" becomes "-83/4"
        // before it is read.
        if (factor.startsWith(u'(') && factor.endsWith(u')'))
            factor = factor.sliced(1).chopped(1);
        mpq_class pivot;
        if (!ReadNumber(factor, pivot) || pivot != reference.columns[static_cast<std::size_t>(k)].pivot)
            return false;
    }
    *why = QStringLiteral("the determinant or the swaps that the text keeps");
    // Besides the written line, the determinant and swap count that StepsText keeps must also
    // agree with the reference.
    if (!ReadNumber(text.determinant(), det) || det != reference.det || text.swaps() != reference.swaps)
        return false;
    why->clear();
    return true;
}

// Whether the text holds the reference's elimination; what differs first
// in `why` when it does not.
bool HoldsReference(const StepsText &text, const steps_reference::Result &reference, QString *why)
{
    // The checks run in order: columns, then matrices, then the determinant. `why` holds the first
    // difference found.
    if (!SameColumns(text, reference, why) || !SameMatrices(text, reference, why))
        return false;
    if (!reference.singular)
        return SameDeterminant(text, reference, why);
    *why = QStringLiteral("a determinant or an inverse after the singular column");
    // After a singular column, the text must keep neither a determinant nor an inverse, which
    // means an inverse with 0 rows.
    return text.determinant().isEmpty() && text.inverse().rows == 0;
}

// The exact view's answer: its determinant and inverse.
struct ExactAnswer {
    // Whether the helper's run for the exact view succeeded.
    bool ok = false;
    mpq_class det;
    // The inverse's elements, in the order of the helper's "inv " lines.
    std::vector<mpq_class> inverse;
};

// Runs the helper's exact mode on the same matrix and reads back its determinant and inverse.
ExactAnswer ExactOf(const QByteArray &stepsInput)
{
    // The exact view's input is the steps input without its mode word.
    const Output output = RunHelper(stepsInput.sliced(stepsInput.indexOf('\n') + 1));
    // Dropping everything up to the first newline turns "steps\n2\n…" into "2\n…". With no
    // newline, indexOf gives -1 and the whole input is passed on.
    ExactAnswer answer;
    answer.ok = output.ok;
    // Only the "det " and "inv " lines are read; any other line is skipped. If there are several
    // "det " lines, the last one is kept.
    for (const QByteArray &line : output.text.split('\n')) {
        if (line.startsWith("det "))
            answer.det = mpq_class(line.sliced(4).toStdString());
        else if (line.startsWith("inv "))
            answer.inverse.push_back(mpq_class(line.sliced(4).toStdString()));
    }
    // GMP does not reduce on reading, and mpq comparison expects canonical values, so each element
    // is brought to lowest terms before it is compared with the reference's inverse.
    for (mpq_class &element : answer.inverse)
        element.canonicalize();
    return answer;
}

} // namespace

// Qt Test runs each private slot as a test, and each slot ending in _data supplies the rows for
// the slot of the same name.
class TestStepsHelper : public QObject {
    Q_OBJECT

private slots:
    void writtenOut_data();
    void writtenOut();
    void shown_data();
    void shown();
    void againstReference_data();
    void againstReference();
    void progressAndVerdict();
    void aboveTheLargestOrder();
    void helperRefuses_data();
    void helperRefuses();
};

// Small matrices whose texts are known by hand, each for a feature of the
// method; they hold the reference's elimination, which is checked too.
void TestStepsHelper::writtenOut_data()
{
    // The matrix's elements as doubles, in the order Request takes them, with the whole text
    // expected byte for byte.
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QString>("text");

    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5} << Example1;
    // Column 1 has 0 on its diagonal, so the pivot comes from row 2 through a swap, and the
    // determinant gains the factor (-1)^1. Column 2 then needs nothing and prints no matrix.
    QTest::newRow("a swap") << QList<double>{0, 1, 1, 0}
                            << Method
                                   + "\nMacierz [A | I] stopnia 2:\n0, 1 | 1, 0\n1, 0 | 0, 1\n"
                                     "\nKolumna 1, element główny 1 w wierszu 2:\nw1 ↔ w2\n1, 0 | 0, 1\n0, 1 | 1, 0\n"
                                     "\nKolumna 2, element główny 1 w wierszu 2: bez zmian.\n"
                                     "\n"
                                   + InverseFollows + "0, 1\n1, 0\n\nWyznacznik: (-1)^1 · 1 · 1 = -1\n";
    // Column 1 turns row 2 into 0, 0, so column 2 has no pivot and the text ends with the singular
    // sentence.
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
    // Columns 1 and 3 need nothing and print no matrix. Column 2 only scales by 1/3.
    QTest::newRow("pivots of 1 with zeros about them")
        << QList<double>{1, 0, 0, 0, 3, 0, 0, 0, 1}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 0, 0 | 1, 0, 0\n0, 3, 0 | 0, 1, 0\n0, 0, 1 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1: bez zmian.\n"
                 "\nKolumna 2, element główny 3 w wierszu 2:\nw2 ← (1/3) · w2\n"
                 "1, 0, 0 | 1, 0, 0\n0, 1, 0 | 0, 1/3, 0\n0, 0, 1 | 0, 0, 1\n"
                 "\nKolumna 3, element główny 1 w wierszu 3: bez zmian.\n\n"
               + InverseFollows + "1, 0, 0\n0, 1/3, 0\n0, 0, 1\n\nWyznacznik: 1 · 3 · 1 = 3\n";
    // Multipliers like 3/2 appear in parentheses in the operations, and the negative factor in the
    // determinant's line is also in parentheses.
    QTest::newRow("fractional multipliers")
        << QList<double>{2, 3, 4, 5}
        << Method
               + "\nMacierz [A | I] stopnia 2:\n2, 3 | 1, 0\n4, 5 | 0, 1\n"
                 "\nKolumna 1, element główny 2 w wierszu 1:\nw1 ← (1/2) · w1\nw2 ← w2 - 4 · w1\n"
                 "1, 3/2 | 1/2, 0\n0, -1 | -2, 1\n"
                 "\nKolumna 2, element główny -1 w wierszu 2:\nw2 ← (-1) · w2\nw1 ← w1 - (3/2) · w2\n"
                 "1, 0 | -5/2, 3/2\n0, 1 | 2, -1\n\n"
               + InverseFollows + "-5/2, 3/2\n2, -1\n\nWyznacznik: 2 · (-1) = -2\n";
    // Column 1 is zero everywhere, so no operation is written and the text stops right after [A |
    // I].
    QTest::newRow("singular at column 1")
        << QList<double>{0, 1, 0, 2}
        << Method + "\nMacierz [A | I] stopnia 2:\n0, 1 | 1, 0\n0, 2 | 0, 1\n\n" + SingularAt(1);
    // Column 3 becomes 0 at and below the diagonal only after columns 1 and 2 have run.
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
    // Column 1 leaves zeros at and below the diagonal of column 2, so the singular sentence comes
    // at column 2 of 3.
    QTest::newRow("singular in the middle")
        << QList<double>{1, 2, 3, 2, 4, 5, 3, 6, 7}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 3 | 1, 0, 0\n2, 4, 5 | 0, 1, 0\n3, 6, 7 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - 2 · w1\nw3 ← w3 - 3 · w1\n"
                 "1, 2, 3 | 1, 0, 0\n0, 0, -1 | -2, 1, 0\n0, 0, -2 | -3, 0, 1\n\n"
               + SingularAt(2);
    // At order 1 the determinant's line has no " = ". With pivot 1, column 1 needs nothing.
    QTest::newRow("order 1, 1") << QList<double>{1}
                                << Method
                                       + "\nMacierz [A | I] stopnia 1:\n1 | 1\n"
                                         "\nKolumna 1, element główny 1 w wierszu 1: bez zmian.\n\n"
                                       + InverseFollows + "1\n\nWyznacznik: 1\n";
    // A pivot of -1 is scaled by -1 alone, which turns the right half into -1.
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
    // Negative zero is written as "0" and is singular at column 1.
    QTest::newRow("order 1, 0") << QList<double>{-0.0}
                                << Method + "\nMacierz [A | I] stopnia 1:\n0 | 1\n\n" + SingularAt(1);
    // An element of 2^53 or more adds a sentence between [A | I] and column 1, saying that such
    // elements are stored approximately.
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

    // The request is built once so that the text and the reference read the same order and entered
    // values.
    const ViewRequest request = Request(entries);
    StepsText steps(request);
    QVERIFY(RunSteps(steps));
    QCOMPARE(steps.whole(), text);
    QString why;
    // Beyond the exact wording, the text must also hold GMP's elimination of the same entries.
    QVERIFY2(HoldsReference(steps, steps_reference::Eliminate(request.order, request.entered), &why), qPrintable(why));
}

// The texts as the view shows them, each matrix's elements padded on the
// left to the widest of their column, aligned by hand; the sentences as
// they are.
void TestStepsHelper::shown_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QString>("shown");

    // Example 1 as shown, with each column padded to its widest element.
    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5} << Example1Shown;
    // [A | I] is not padded here because every element is one character wide. In later matrices,
    // only the columns that hold a "-1" or "-2" are padded.
    QTest::newRow("a swap in a later column")
        << QList<double>{1, 2, 0, 1, 2, 1, 0, 1, 1}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 0 | 1, 0, 0\n1, 2, 1 | 0, 1, 0\n0, 1, 1 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - w1\n"
                 "1, 2, 0 |  1, 0, 0\n"
                 "0, 0, 1 | -1, 1, 0\n"
                 "0, 1, 1 |  0, 0, 1\n"
                 "\nKolumna 2, element główny 1 w wierszu 3:\nw2 ↔ w3\nw1 ← w1 - 2 · w2\n"
                 "1, 0, -2 |  1, 0, -2\n"
                 "0, 1,  1 |  0, 0,  1\n"
                 "0, 0,  1 | -1, 1,  0\n"
                 "\nKolumna 3, element główny 1 w wierszu 3:\nw1 ← w1 + 2 · w3\nw2 ← w2 - w3\n"
                 "1, 0, 0 | -1,  2, -2\n"
                 "0, 1, 0 |  1, -1,  1\n"
                 "0, 0, 1 | -1,  1,  0\n\n"
               + InverseFollows
               + "-1,  2, -2\n"
                 " 1, -1,  1\n"
                 "-1,  1,  0\n"
                 "\nWyznacznik: (-1)^1 · 1 · 1 · 1 = -1\n";
    // In column 1's matrix, "3/2" is 3 wide, so "-1" gets one space. "1/2" is 3 wide, so "-2" gets
    // one space. Operation lines and sentences are never padded.
    QTest::newRow("fractional multipliers") << QList<double>{2, 3, 4, 5}
                                            << Method
                                                   + "\nMacierz [A | I] stopnia 2:\n2, 3 | 1, 0\n4, 5 | 0, 1\n"
                                                     "\nKolumna 1, element główny 2 w wierszu 1:\nw1 ← (1/2) · w1\n"
                                                     "w2 ← w2 - 4 · w1\n"
                                                     "1, 3/2 | 1/2, 0\n"
                                                     "0,  -1 |  -2, 1\n"
                                                     "\nKolumna 2, element główny -1 w wierszu 2:\nw2 ← (-1) · w2\n"
                                                     "w1 ← w1 - (3/2) · w2\n"
                                                     "1, 0 | -5/2, 3/2\n"
                                                     "0, 1 |    2,  -1\n\n"
                                                   + InverseFollows
                                                   + "-5/2, 3/2\n"
                                                     "   2,  -1\n"
                                                     "\nWyznacznik: 2 · (-1) = -2\n";
    QTest::newRow("singular at column 3 of 3")
        << QList<double>{1, 2, 3, 4, 5, 6, 7, 8, 9}
        << Method
               + "\nMacierz [A | I] stopnia 3:\n1, 2, 3 | 1, 0, 0\n4, 5, 6 | 0, 1, 0\n7, 8, 9 | 0, 0, 1\n"
                 "\nKolumna 1, element główny 1 w wierszu 1:\nw2 ← w2 - 4 · w1\nw3 ← w3 - 7 · w1\n"
                 "1,  2,   3 |  1, 0, 0\n"
                 "0, -3,  -6 | -4, 1, 0\n"
                 "0, -6, -12 | -7, 0, 1\n"
                 "\nKolumna 2, element główny -3 w wierszu 2:\nw2 ← (-1/3) · w2\nw1 ← w1 - 2 · w2\n"
                 "w3 ← w3 + 6 · w2\n"
                 "1, 0, -1 | -5/3,  2/3, 0\n"
                 "0, 1,  2 |  4/3, -1/3, 0\n"
                 "0, 0,  0 |    1,   -2, 1\n\n"
               + SingularAt(3);
}

// Compares shown() with the hand-aligned text. The whole text of these rows is already compared by
// writtenOut.
void TestStepsHelper::shown()
{
    QFETCH(QList<double>, entries);
    QFETCH(QString, shown);

    StepsText text(Request(entries));
    QVERIFY(RunSteps(text));
    QCOMPARE(text.shown(), shown);
}

// Random matrices (steps_fixture.h), and order 10 with the largest doubles,
// some 3.6 million characters.
void TestStepsHelper::againstReference_data()
{
    QTest::addColumn<QList<double>>("entries");

    // The fixed seed makes AddRandomRows give the same rows on every run. tst_steps_latex.cpp's
    // arraysReadBack_data uses the same seed.
    QRandomGenerator random(20261217);
    AddRandomRows(random);
    QRandomGenerator large(5);
    QList<double> largest;
    // Each element is an integer from 1 to 2^52, made from two 26-bit draws plus 1, and so exact
    // as a double. It is then scaled by 2^e for e from 0 to 971, so the largest is 2^52 · 2^971 =
    // 2^1023, still below the largest double. All 100 elements are positive, giving order 10.
    for (int k = 0; k < 100; ++k)
        largest << std::ldexp(double(large.bounded(1u << 26) * (1ull << 26) + large.bounded(1u << 26) + 1),
                              large.bounded(972));
    QTest::newRow("order 10, the largest doubles") << largest;
}

void TestStepsHelper::againstReference()
{
    QFETCH(QList<double>, entries);

    // The reference is GMP's elimination of the same order and entered values that the text was
    // built from.
    const ViewRequest request = Request(entries);
    const steps_reference::Result reference = steps_reference::Eliminate(request.order, request.entered);
    StepsText text(request);
    QVERIFY(RunSteps(text));
    QString why;
    QVERIFY2(HoldsReference(text, reference, &why), qPrintable(why));

    // The exact view's results, from the helper's other mode.
    const ExactAnswer exact = ExactOf(text.HelperInput());
    QVERIFY(exact.ok);
    // The determinant is compared even for a singular matrix. The inverse is compared only when
    // one exists.
    QCOMPARE(exact.det, reference.det);
    if (!reference.singular)
        QVERIFY(exact.inverse == reference.inverse);
}

// The progress that the text counts, and no verdict: Example 1.
void TestStepsHelper::progressAndVerdict()
{
    // Before the run, the expected count is 3 for Example 1's order 3 and nothing is done yet.
    // After the run, one step is counted for each column. The steps view gives no verdict.
    StepsText text(Request({-1, 0, 3, 1, -4, 2, -9, 1, 5}));
    QCOMPARE(text.stepsExpected(), 3);
    QCOMPARE(text.stepsDone(), 0);
    QVERIFY(!text.complete());
    QVERIFY(RunSteps(text));
    QCOMPARE(text.stepsDone(), 3);
    QCOMPARE(text.verdict(), QString());
}

void TestStepsHelper::aboveTheLargestOrder()
{
    // Above order 10, no helper input is built. The text is complete at once, with only the
    // refusal sentence and no counted steps. shown() equals whole() because there is no matrix to
    // pad.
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

    // All 121 elements are present, so the order alone causes the refusal.
    QByteArray eleven = "steps\n11\n";
    for (int k = 0; k < 121; ++k)
        eleven += "1 ";
    QTest::newRow("order 11") << eleven;
    QTest::newRow("order 0") << QByteArray("steps\n0\n");
    // Order 2 needs 4 elements; only 3 are given, across two lines.
    QTest::newRow("an element short") << QByteArray("steps\n2\n1 2\n3\n");
    QTest::newRow("a fraction") << QByteArray("steps\n1\n1/2\n");
    // The mode word must be alone on its line, and "steps2" is not taken as "steps" followed by
    // order 2.
    QTest::newRow("the mode word glued") << QByteArray("steps2\n1 2\n3 4\n");
}

void TestStepsHelper::helperRefuses()
{
    QFETCH(QByteArray, input);

    // BadInputStatus is passed as the status this refusal is expected to end with. The answer must
    // be a single line that starts with "error ".
    const Output output = RunHelper(input, helper_protocol::BadInputStatus);
    QVERIFY(output.ok);
    QVERIFY(output.text.startsWith("error "));
    QVERIFY(output.text.endsWith('\n'));
    QCOMPARE(output.text.count('\n'), 1);
}

QTEST_GUILESS_MAIN(TestStepsHelper)
#include "tst_steps_helper.moc"

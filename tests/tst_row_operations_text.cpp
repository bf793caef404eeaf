// The record of the student's row operations: whole texts written out by
// hand (the example, the ends, the 2^53 paragraph, order 11), shown and as
// LaTeX; the lines done and taken back and the rows changed, for the
// screen reader; undo giving the record of the shorter sequence at every
// step; a view kept by the returned changes equal to the record shown
// whole, in the short form too; and pdflatex compiling the fragments.
#include <QRandomGenerator>
#include <QTest>

#include <variant>

#include "support/latex_compile.h"
#include "view_texts/row_operations_text.h"
#include "view_texts/view_request.h"

namespace {

// Sets only the order and the entered entries, which are row after row; every other field of the
// request keeps its default. For example, order 2 with {2, 1, 1, 1} is the matrix with rows 2, 1
// and 1, 1.
ViewRequest Request(int order, const std::vector<double> &entered)
{
    ViewRequest request;
    request.order = order;
    request.entered = entered;
    return request;
}

// A view as the dialog keeps it: its units' shown texts, each Do or Undo
// replacing those from the first changed on.
struct View {
    // One shown text per unit of the record, in the record's order. Unit 0 is the start, and unit
    // k is the text for the k-th operation done.
    QStringList units;

    // A new view reads every unit, as if all of them had changed.
    explicit View(const RowOperationsText &record) { Update(record, 0); }
    // Keeps the units before `firstChanged` as they are and reads the rest again from the record.
    // The test later compares the result with AllShown, so a `firstChanged` that is too large
    // shows up as a mismatch.
    void Update(const RowOperationsText &record, int firstChanged)
    {
        // Truncating first also drops units that an Undo removed. With 5 units kept,
        // `firstChanged` 3 and a record now of 4 units, units 0 to 2 stay and unit 3 is read
        // again.
        units.resize(firstChanged);
        for (int k = firstChanged; k < record.units(); ++k)
            units << record.shown(k);
    }
    // The units are joined with nothing between them, because each shown unit carries its own line
    // breaks, as in "\nw1 ← w1 + w2\n".
    QString text() const { return units.join(QString()); }
};

// The record shown whole, unit after unit.
QString AllShown(const RowOperationsText &record)
{
    // Reads every unit fresh from the record, so it is the reference that the incrementally kept
    // View must match.
    QString shown;
    for (int k = 0; k < record.units(); ++k)
        shown += record.shown(k);
    return shown;
}

// Does each line, which must be accepted, and keeps `view` up to date.
bool DoAll(RowOperationsText &record, const QStringList &lines, View *view = nullptr)
{
    // Stops at the first refused line and returns false. Lines accepted before it stay done in
    // `record`.
    for (const QString &line : lines) {
        const std::variant<RowOperationsText::Change, QString> result = record.Do(line);
        if (!std::holds_alternative<RowOperationsText::Change>(result)) {
            // Logs the refused line with the record's own refusal message, so a failing row shows
            // why.
            qWarning() << line << std::get<QString>(result);
            return false;
        }
        // The view is updated only when one is given, using the first unit that this Do changed.
        if (view)
            view->Update(record, std::get<RowOperationsText::Change>(result).firstChanged);
    }
    return true;
}

// The typed forms are mixed on purpose: "<->", "=", "<-", and "2w1" without a space. Example shows
// each of them written back in one form with ↔, ←, "·" and "(-1)".
const QStringList ExampleLines{"w1 <-> w2", "w2 = w2 - 2w1", "w2 <- -1 w2", "w1 <- w1 - w2"};

// A = [[2, 1], [1, 1]] with inverse [[1, -1], [-1, 2]]. The determinant line matches the
// reciprocal of each scale factor times (-1) for each swap. Here one swap and a scale by -1 give
// (-1)^1 · (-1) = 1, the determinant of A.
const QString Example = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 2:\n"
                                       "2, 1 | 1, 0\n"
                                       "1, 1 | 0, 1\n"
                                       "\n"
                                       "w1 ↔ w2\n"
                                       "1, 1 | 0, 1\n"
                                       "2, 1 | 1, 0\n"
                                       "\n"
                                       "w2 ← w2 - 2 · w1\n"
                                       "1, 1 | 0, 1\n"
                                       "0, -1 | 1, -2\n"
                                       "\n"
                                       "w2 ← (-1) · w2\n"
                                       "1, 1 | 0, 1\n"
                                       "0, 1 | -1, 2\n"
                                       "\n"
                                       "w1 ← w1 - w2\n"
                                       "1, 0 | 1, -1\n"
                                       "0, 1 | -1, 2\n"
                                       "\n"
                                       "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                       "odwrotna:\n"
                                       "1, -1\n"
                                       "-1, 2\n"
                                       "\n"
                                       "Wyznacznik: (-1)^1 · (-1) = 1\n");

// The example as the view shows it, aligned by hand.
const QString ExampleShown = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 2:\n"
                                            "2, 1 | 1, 0\n"
                                            "1, 1 | 0, 1\n"
                                            "\n"
                                            "w1 ↔ w2\n"
                                            "1, 1 | 0, 1\n"
                                            "2, 1 | 1, 0\n"
                                            "\n"
                                            "w2 ← w2 - 2 · w1\n"
                                            "1,  1 | 0,  1\n"
                                            "0, -1 | 1, -2\n"
                                            "\n"
                                            "w2 ← (-1) · w2\n"
                                            "1, 1 |  0, 1\n"
                                            "0, 1 | -1, 2\n"
                                            "\n"
                                            "w1 ← w1 - w2\n"
                                            "1, 0 |  1, -1\n"
                                            "0, 1 | -1,  2\n"
                                            "\n"
                                            "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                            "odwrotna:\n"
                                            " 1, -1\n"
                                            "-1,  2\n"
                                            "\n"
                                            "Wyznacznik: (-1)^1 · (-1) = 1\n");

// Each matrix is its own display block with a bar between the halves, each operation is an inline
// \mbox between blocks, and the last row of an array has no "\\". The inverse and the determinant
// share the final block, separated by \qquad.
const QString ExampleLatex = QStringLiteral("\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "2 & 1 & 1 & 0 \\\\\n"
                                            "1 & 1 & 0 & 1\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\mbox{$w_{1} \\leftrightarrow w_{2}$}\n"
                                            "\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 1 & 0 & 1 \\\\\n"
                                            "2 & 1 & 1 & 0\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\mbox{$w_{2} \\leftarrow w_{2} - 2 \\cdot w_{1}$}\n"
                                            "\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 1 & 0 & 1 \\\\\n"
                                            "0 & -1 & 1 & -2\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\mbox{$w_{2} \\leftarrow \\left(-1\\right) \\cdot w_{2}$}\n"
                                            "\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 1 & 0 & 1 \\\\\n"
                                            "0 & 1 & -1 & 2\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\mbox{$w_{1} \\leftarrow w_{1} - w_{2}$}\n"
                                            "\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 0 & 1 & -1 \\\\\n"
                                            "0 & 1 & -1 & 2\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\[\n"
                                            "A^{-1} = \\left(\\begin{array}{rr}\n"
                                            "1 & -1 \\\\\n"
                                            "-1 & 2\n"
                                            "\\end{array}\\right), \\qquad \\det A = \\left(-1\\right)^{1} \\cdot "
                                            "\\left(-1\\right) = 1\n"
                                            "\\]\n");

// After w2 ← w2 - 2 · w1, the left half of row 2 is 0, 0. The record therefore ends with the
// singular sentence, and there is neither an inverse nor a "Wyznacznik" line. The row's line is
// already typed in the written form, which Do also accepts.
const QString ZeroRowEnd = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 2:\n"
                                          "1, 2 | 1, 0\n"
                                          "2, 4 | 0, 1\n"
                                          "\n"
                                          "w2 ← w2 - 2 · w1\n"
                                          "1, 2 | 1, 0\n"
                                          "0, 0 | -2, 1\n"
                                          "\n"
                                          "W lewej połowie wiersz w2 składa się z samych zer, więc macierz jest "
                                          "osobliwa (jej wyznacznik wynosi 0) i nie ma odwrotnej.\n");

// The closing sentence stays plain text in the LaTeX, with only the row name set as math.
const QString ZeroRowLatex = QStringLiteral("\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 2 & 1 & 0 \\\\\n"
                                            "2 & 4 & 0 & 1\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "\\mbox{$w_{2} \\leftarrow w_{2} - 2 \\cdot w_{1}$}\n"
                                            "\\[\n"
                                            "\\left(\\begin{array}{rr|rr}\n"
                                            "1 & 2 & 1 & 0 \\\\\n"
                                            "0 & 0 & -2 & 1\n"
                                            "\\end{array}\\right)\n"
                                            "\\]\n"
                                            "W lewej połowie wiersz $w_{2}$ składa się z samych zer, więc macierz jest "
                                            "osobliwa (jej wyznacznik wynosi 0) i nie ma odwrotnej.\n");

// For [[1, 1, 1], [0, 0, 1], [0, 0, 1]], column 2 holds 0 on the diagonal and 0 below it from the
// start. The sentence names that column.
const QString ColumnSentence = QStringLiteral("Kolumna 2: na przekątnej i pod nią są same zera, więc macierz jest "
                                              "osobliwa (jej wyznacznik wynosi 0) i nie ma odwrotnej.");

// No operation is done, so the record is just the start followed by the column sentence.
const QString ColumnEnd = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 3:\n"
                                         "1, 1, 1 | 1, 0, 0\n"
                                         "0, 0, 1 | 0, 1, 0\n"
                                         "0, 0, 1 | 0, 0, 1\n"
                                         "\n")
                          + ColumnSentence + QLatin1Char('\n');

// Unlike the zero-row sentence, this sentence has no math in it and is the same in both forms.
const QString ColumnLatex = QStringLiteral("\\[\n"
                                           "\\left(\\begin{array}{rrr|rrr}\n"
                                           "1 & 1 & 1 & 1 & 0 & 0 \\\\\n"
                                           "0 & 0 & 1 & 0 & 1 & 0 \\\\\n"
                                           "0 & 0 & 1 & 0 & 0 & 1\n"
                                           "\\end{array}\\right)\n"
                                           "\\]\n")
                            + ColumnSentence + QLatin1Char('\n');

// 9007199254740992 is 2^53, the bound named in the warning paragraph, which comes right after the
// start. With no swap and one scale by its reciprocal, the determinant line shows the single
// factor and no "= …" part.
const QString Large = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia 1:\n"
                                     "9007199254740992 | 1\n"
                                     "\n"
                                     "Elementy o module co najmniej 9007199254740992 (2^53) program przechowuje w "
                                     "przybliżeniu, więc mogą się różnić od wpisanych.\n"
                                     "\n"
                                     "w1 ← (1/9007199254740992) · w1\n"
                                     "1 | 1/9007199254740992\n"
                                     "\n"
                                     "Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz "
                                     "odwrotna:\n"
                                     "1/9007199254740992\n"
                                     "\n"
                                     "Wyznacznik: 9007199254740992\n");

// Only the arrays that hold \frac get \arraystretch 1.5. The first array, which holds only
// integers, has none.
const QString LargeLatex = QStringLiteral("\\[\n"
                                          "\\left(\\begin{array}{r|r}\n"
                                          "9007199254740992 & 1\n"
                                          "\\end{array}\\right)\n"
                                          "\\]\n"
                                          "\\mbox{$w_{1} \\leftarrow \\left(\\frac{1}{9007199254740992}\\right) "
                                          "\\cdot w_{1}$}\n"
                                          "\\[\n"
                                          "\\renewcommand{\\arraystretch}{1.5}\n"
                                          "\\left(\\begin{array}{r|r}\n"
                                          "1 & \\frac{1}{9007199254740992}\n"
                                          "\\end{array}\\right)\n"
                                          "\\]\n"
                                          "\\[\n"
                                          "\\renewcommand{\\arraystretch}{1.5}\n"
                                          "A^{-1} = \\left(\\begin{array}{r}\n"
                                          "\\frac{1}{9007199254740992}\n"
                                          "\\end{array}\\right), \\qquad \\det A = 9007199254740992\n"
                                          "\\]\n");

// For an order above MaxRowOperationsOrder, the whole text and the LaTeX are this same single
// sentence.
const QString Order11 = QStringLiteral(
    "Działania na wierszach są dostępne dla macierzy stopnia najwyżej 10; ta macierz ma stopień 11.\n");

// A random operation's line as a student might type it.
QString RandomLine(QRandomGenerator &random, int n)
{
    // `i` lies in 1..n, and `j` is drawn from n - 1 values and shifted past `i`, so j ≠ i. For
    // example, with n = 3 and i = 2, a draw of 2 becomes 3, giving j in {1, 3}. Drawing from n - 1
    // values means n must be at least 2.
    const int i = 1 + random.bounded(n);
    int j = 1 + random.bounded(n - 1);
    if (j >= i)
        ++j;
    // About one line in four is a swap.
    if (random.bounded(4) == 0)
        return QStringLiteral("w%1 <-> w%2").arg(i).arg(j);
    // The other lines have the form "wi = ±a/b wi - c wj", with a and c in 1..3 and b in 1..2, for
    // example "w2 = -3/2 w2 - 1 w1". Because a is never 0, the scale of row i is never 0.
    const int a = 1 + random.bounded(3);
    return QStringLiteral("w%1 = %2/%3 w%1 - %4 w%5")
        .arg(i)
        .arg(random.bounded(2) ? a : -a)
        .arg(1 + random.bounded(2))
        .arg(1 + random.bounded(3))
        .arg(j);
}

} // namespace

// Each private slot is a Qt Test function, and each *_data slot supplies the rows for the test of
// the same name.
class TestRowOperationsText : public QObject {
    Q_OBJECT

private slots:
    void writtenOut_data();
    void writtenOut();
    void exampleShown();
    void changedLines();
    void refusalChangesNothing();
    void hintTexts_data();
    void hintTexts();
    void undoGivesTheShorterRecord();
    void shortFormPastAMillion();
    void spokenRows();
    void latexCompiles_data();
    void latexCompiles();
};

void TestRowOperationsText::writtenOut_data()
{
    // `lines` are the typed operations, and `whole` and `latex` are the expected texts after all
    // of them are done.
    QTest::addColumn<int>("order");
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("whole");
    QTest::addColumn<QString>("latex");
    QTest::newRow("the example") << 2 << std::vector<double>{2, 1, 1, 1} << ExampleLines << Example << ExampleLatex;
    QTest::newRow("a zero row") << 2 << std::vector<double>{1, 2, 2, 4} << QStringList{"w2 ← w2 - 2 · w1"} << ZeroRowEnd
                                << ZeroRowLatex;
    QTest::newRow("the singular column from the start")
        << 3 << std::vector<double>{1, 1, 1, 0, 0, 1, 0, 0, 1} << QStringList() << ColumnEnd << ColumnLatex;
    QTest::newRow("2^53") << 1 << std::vector<double>{9007199254740992} << QStringList{"w1 ← 1/9007199254740992 w1"}
                          << Large << LargeLatex;
    // Order 11 with 121 ones and no lines is the one row where tooLarge is expected to be true.
    QTest::newRow("order 11") << 11 << std::vector<double>(121, 1.0) << QStringList() << Order11 << Order11;
}

void TestRowOperationsText::writtenOut()
{
    QFETCH(int, order);
    QFETCH(std::vector<double>, entered);
    QFETCH(QStringList, lines);
    QFETCH(QString, whole);
    QFETCH(QString, latex);
    // Each row builds a fresh record, so the rows do not affect one another.
    RowOperationsText record(Request(order, entered));
    QCOMPARE(record.tooLarge(), order > MaxRowOperationsOrder);
    // Every line of the row must be accepted, or the comparisons below would test a shorter
    // record.
    QVERIFY(DoAll(record, lines));
    QCOMPARE(record.whole(), whole);
    QCOMPARE(record.latex(), latex);
    // Undo is available exactly when at least one operation was done. The rows for the singular
    // column and for order 11 do none.
    QCOMPARE(record.canUndo(), !lines.isEmpty());
}

void TestRowOperationsText::exampleShown()
{
    // The shown form differs from whole() only in aligning each column with spaces. This is
    // checked both through the incrementally kept view and by reading all units at once.
    RowOperationsText record(Request(2, {2, 1, 1, 1}));
    View view(record);
    QVERIFY(DoAll(record, ExampleLines, &view));
    QCOMPARE(view.text(), ExampleShown);
    QCOMPARE(AllShown(record), ExampleShown);
}

void TestRowOperationsText::changedLines()
{
    RowOperationsText record(Request(2, {2, 1, 1, 1}));
    // The decimal comma in "0,5" is accepted, and the factor is written back as the fraction
    // (1/2).
    const std::variant<RowOperationsText::Change, QString> done = record.Do(QStringLiteral("w2 = w2 - 0,5w1"));
    QCOMPARE(std::get<RowOperationsText::Change>(done).line, QStringLiteral("w2 ← w2 - (1/2) · w1"));
    // A row combination changes only its target row, here row 2.
    QCOMPARE(RowOperations::ChangedRows(record.state().done().back()), std::vector<int>{2});
    QVERIFY(DoAll(record, {"w2 <-> w1"}));
    // A swap changes both of its rows, listed in ascending order.
    QCOMPARE(RowOperations::ChangedRows(record.state().done().back()), (std::vector<int>{1, 2}));
    // Undo takes back the latest operation first and returns its written line, so the screen
    // reader can announce what was taken back.
    QCOMPARE(record.Undo()->line, QStringLiteral("w1 ↔ w2"));
    QCOMPARE(record.Undo()->line, QStringLiteral("w2 ← w2 - (1/2) · w1"));
}

void TestRowOperationsText::refusalChangesNothing()
{
    // One operation is done first, so the test can check that a refusal keeps an existing
    // operation as well as the text.
    RowOperationsText record(Request(2, {2, 1, 1, 1}));
    QVERIFY(DoAll(record, {"w1 <-> w2"}));
    const QString before = record.whole();
    // Row 3 does not exist in an order-2 matrix, so Do returns the refusal message instead of a
    // Change.
    const std::variant<RowOperationsText::Change, QString> result = record.Do(QStringLiteral("w3 <-> w1"));
    QCOMPARE(std::get<QString>(result), QStringLiteral("Nie ma wiersza w3: macierz ma stopień 2."));
    QCOMPARE(record.whole(), before);
    QCOMPARE(record.state().done().size(), std::size_t(1));
}

void TestRowOperationsText::hintTexts_data()
{
    // In each row, exactly one of `operation` and `message` is non-empty.
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("message");
    QTest::newRow("I") << std::vector<double>{1, 0, 0, 1} << QString()
                       << QStringLiteral("Po lewej stronie stoi już macierz jednostkowa.");
    QTest::newRow("the singular column") << std::vector<double>{1, 1, 1, 0, 0, 1, 0, 0, 1} << QString()
                                         << ColumnSentence;
    // Column 1 holds 0, 0, 3, so the hint is to swap row 1 with row 3, the row holding the nonzero
    // 3.
    QTest::newRow("0 on the diagonal: a swap")
        << std::vector<double>{0, 0, 1, 0, 0, 2, 3, 4, 5} << QStringLiteral("w1 ↔ w3") << QString();
    // A pivot of -4 is scaled by its reciprocal, -1/4.
    QTest::newRow("a pivot not 1") << std::vector<double>{-4, 1, 1, 1} << QStringLiteral("w1 ← (-1/4) · w1")
                                   << QString();
    // With the pivot already 1, the -3 below it is cleared by adding 3 times row 1.
    QTest::newRow("a pivot of 1: f = -3 cleared")
        << std::vector<double>{1, 0, -3, 1} << QStringLiteral("w2 ← w2 + 3 · w1") << QString();
    // Columns 1 and 2 already hold the unit columns, so the hint moves on to the pivot 2 in column
    // 3. The hint scales that pivot by 1/2 even though the 5 above it is not cleared yet.
    QTest::newRow("first columns done") << std::vector<double>{1, 0, 0, 0, 1, 5, 0, 0, 2}
                                        << QStringLiteral("w3 ← (1/2) · w3") << QString();
}

void TestRowOperationsText::hintTexts()
{
    QFETCH(std::vector<double>, entered);
    QFETCH(QString, operation);
    QFETCH(QString, message);
    // The order is recovered from the entry count, so 4 entries give 2 and 9 give 3. std::lround
    // covers a square root that falls just below the integer.
    const int n = static_cast<int>(std::lround(std::sqrt(static_cast<double>(entered.size()))));
    // The record is const, so Hint must not change it. Calling Hint twice must also give the same
    // hint.
    const RowOperationsText record(Request(n, entered));
    QCOMPARE(record.Hint().operation, operation);
    QCOMPARE(record.Hint().message, message);
}

void TestRowOperationsText::undoGivesTheShorterRecord()
{
    // The fixed seed makes the random matrices and lines the same on every run.
    QRandomGenerator random(32);
    for (int n = 2; n <= 6; ++n) {
        std::vector<double> entered;
        // The entries are integers in -9..9.
        for (int k = 0; k < n * n; ++k)
            entered.push_back(random.bounded(19) - 9);
        RowOperationsText record(Request(n, entered));
        View view(record);
        QStringList lines;
        // Index k of `wholes` and `latexes` holds the texts after the first k accepted lines.
        // Index 0 is the untouched record.
        QStringList wholes{record.whole()};
        QStringList latexes{record.latex()};
        // Only accepted lines count toward the 30, so each order gets 30 operations.
        while (lines.size() < 30) {
            const QString line = RandomLine(random, n);
            const std::variant<RowOperationsText::Change, QString> result = record.Do(line);
            if (!std::holds_alternative<RowOperationsText::Change>(result))
                continue; // a line that changes nothing
            view.Update(record, std::get<RowOperationsText::Change>(result).firstChanged);
            lines << line;
            wholes << record.whole();
            latexes << record.latex();
        }
        // Checks that incremental updates from `firstChanged` kept the view equal to the record
        // before any Undo starts.
        QCOMPARE(view.text(), AllShown(record));
        while (!lines.isEmpty()) {
            const std::optional<RowOperationsText::Change> change = record.Undo();
            QVERIFY(change);
            // Undo's Change must name a first changed unit low enough that the view drops the
            // removed unit and rereads the one that changed.
            view.Update(record, change->firstChanged);
            lines.removeLast();
            wholes.removeLast();
            latexes.removeLast();
            // A fresh record replaying the shorter list is the reference, so the record after Undo
            // must equal one that never had the extra operation.
            RowOperationsText shorter(Request(n, entered));
            QVERIFY(DoAll(shorter, lines));
            QCOMPARE(record.whole(), wholes.last());
            QCOMPARE(record.whole(), shorter.whole());
            QCOMPARE(record.latex(), latexes.last());
            QCOMPARE(view.text(), AllShown(shorter));
        }
        // After all 30 undos, nothing is left to undo, and Undo returns an empty optional.
        QVERIFY(!record.canUndo());
        QVERIFY(!record.Undo());
    }
}

void TestRowOperationsText::shortFormPastAMillion()
{
    // Order 10 of 309-digit elements: each matrix is about 32000 characters,
    // so the shown record passes 1000000 after some 30 operations.
    RowOperationsText record(Request(10, std::vector<double>(100, 1e308)));
    // The view is kept through every Do and Undo, so its incremental updates are checked against
    // the short form as it switches on and off.
    View view(record);
    int operations = 0;
    // The loop runs at least two operations, then continues until unit 1 shrinks to its line
    // alone. The check on `operations` fails the test instead of looping forever.
    while (operations < 2 || record.shown(1).size() > 100) {
        // The operations alternate between + and -, so row 1 alternates between two values and
        // every operation's text stays about the same size.
        QVERIFY(DoAll(record, {operations % 2 ? "w1 ← w1 - w2" : "w1 ← w1 + w2"}, &view));
        ++operations;
        QVERIFY(operations < 100);
    }
    QCOMPARE(view.text(), AllShown(record));
    // Past 1000000 characters whole (some 31 matrices of 32000), every
    // operation but the last shows its line alone; the start and the last
    // operation are whole.
    QVERIFY(operations > 25);
    // Operation k, counted from 1, was done at loop index k - 1. For example, k = 1 comes from
    // index 0, which is "+", so odd k shows "+" and even k shows "-".
    for (int k = 1; k < operations; ++k)
        QCOMPARE(record.shown(k), k % 2 ? QStringLiteral("\nw1 ← w1 + w2\n") : QStringLiteral("\nw1 ← w1 - w2\n"));
    // The start unit keeps its matrix. Only the middle units shrink.
    QVERIFY(record.shown(0).size() > 30'000);
    // Unit `operations` is the last operation's unit, which still shows its matrix.
    QVERIFY(record.shown(operations).size() > 30'000);
    // The whole record stays whole.
    QVERIFY(record.whole().size() > 1'000'000);
    // Back below the threshold, every unit is whole again.
    while (record.shown(1).size() < 100) {
        // Each Undo can bring the shown record back under the threshold. The loop stops as soon as
        // unit 1 is longer than its line alone again.
        const std::optional<RowOperationsText::Change> change = record.Undo();
        QVERIFY(change);
        view.Update(record, change->firstChanged);
    }
    QCOMPARE(view.text(), AllShown(record));
    // A fresh record with the same number of alternating lines must show the same units. The short
    // form therefore depends only on the current record and not on having passed the threshold
    // before.
    QCOMPARE(view.text(), [&] {
        RowOperationsText shorter(Request(10, std::vector<double>(100, 1e308)));
        // The `done` count after the undos gives how many alternating lines to replay. DoAll's
        // result is not checked here, but a refused line would make the comparison fail.
        for (int k = 0; k < static_cast<int>(record.state().done().size()); ++k)
            DoAll(shorter, {k % 2 ? "w1 ← w1 - w2" : "w1 ← w1 + w2"});
        return AllShown(shorter);
    }());
}

void TestRowOperationsText::spokenRows()
{
    // After the swap and w2 ← w2 - 2 · w1, row 2 is 0, -1 | 1, -2. It is spoken without the
    // alignment padding of the shown form.
    RowOperationsText record(Request(2, {2, 1, 1, 1}));
    QVERIFY(DoAll(record, {"w1 <-> w2", "w2 = w2 - 2w1"}));
    QCOMPARE(record.SpokenRow(2), QStringLiteral("w2: 0, -1 | 1, -2"));
    // 1e100 is a double of 101 digits: two of them make a row of 211 characters.
    RowOperationsText large(Request(2, {1e100, 1e100, 1, 1}));
    // Two 101-digit entries, ", ", " | " and "1, 0" make 101 + 2 + 101 + 3 + 4 = 211 characters.
    // Instead of reading the row, the screen reader gets its length.
    QCOMPARE(large.SpokenRow(1), QStringLiteral("w1: (liczba znaków: 211)"));
    // Row 2 of the same matrix is short, so it is spoken in full.
    QCOMPARE(large.SpokenRow(2), QStringLiteral("w2: 1, 1 | 0, 1"));
}

void TestRowOperationsText::latexCompiles_data()
{
    // The rows cover each ending: an inverse, a zero row, a singular column, a record with no end
    // yet, and an order too large.
    QTest::addColumn<int>("order");
    QTest::addColumn<std::vector<double>>("entered");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("the example") << 2 << std::vector<double>{2, 1, 1, 1} << ExampleLines;
    // These are the entries of the hints test's Example 1. The eight lines take the left half to
    // the identity and produce fractions such as -4/83 along the way.
    QTest::newRow("fractions and the inverse")
        << 3 << std::vector<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5}
        << QStringList{"w1 ← (-1) · w1", "w2 ← w2 - w1",      "w3 ← w3 + 9 · w1", "w2 ← (-1/4) · w2",
                       "w3 ← w3 - w2",   "w3 ← (-4/83) · w3", "w1 ← w1 + 3 · w3", "w2 ← w2 + (5/4) · w3"};
    QTest::newRow("a zero row") << 2 << std::vector<double>{1, 2, 2, 4} << QStringList{"w2 ← w2 - 2 · w1"};
    QTest::newRow("the singular column") << 3 << std::vector<double>{1, 1, 1, 0, 0, 1, 0, 0, 1} << QStringList();
    // A record stopped after one swap checks that LaTeX with no closing block compiles too.
    QTest::newRow("no end yet") << 2 << std::vector<double>{2, 1, 1, 1} << QStringList{"w1 <-> w2"};
    QTest::newRow("order 11") << 11 << std::vector<double>(121, 1.0) << QStringList();
}

void TestRowOperationsText::latexCompiles()
{
    QFETCH(int, order);
    QFETCH(std::vector<double>, entered);
    QFETCH(QStringList, lines);
    RowOperationsText record(Request(order, entered));
    QVERIFY(DoAll(record, lines));
    QString why;
    // `why` receives the reason for a failure, and QVERIFY2 prints it with the failure.
    QVERIFY2(latex_compile::Compiles(record.latex(), &why), qPrintable(why));
}

// No application object is created, since these tests use no event loop or widgets.
QTEST_APPLESS_MAIN(TestRowOperationsText)
#include "tst_row_operations_text.moc"

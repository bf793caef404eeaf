// The steps view's LaTeX fragment from the real helper's steps answer:
// whole, for the cases that shape it; its arrays read back, which give the
// text's matrices; and pdflatex compiles it.
#include <QRandomGenerator>
#include <QTest>

#include "steps_fixture.h"
#include "support/latex_compile.h"
#include "view_texts/steps_text.h"

using namespace steps_fixture;

namespace {

// Every array of a LaTeX fragment, its elements back in the text's form
// ("-p/q" for -\frac{p}{q}), row after row; empty at anything out of place,
// a display that opens its rows up without a fraction among them too, or
// one of fractions that does not.
QList<QStringList> LatexArrays(const QString &latex)
{
    // The arrays are read in the order they appear in the fragment. Any element or display out of
    // form makes the whole result empty, which then fails arraysReadBack's comparison.
    QList<QStringList> arrays;
    const QString open = QStringLiteral("\\begin{array}{");
    // `body` starts on the line after the column spec's closing "}". If no "}\n" follows, indexOf
    // gives -1, so `body` is 1 and the check below fails.
    for (qsizetype at = latex.indexOf(open); at >= 0; at = latex.indexOf(open, at)) {
        const qsizetype body = latex.indexOf(QStringLiteral("}\n"), at) + 2;
        const qsizetype end = latex.indexOf(QStringLiteral("\n\\end{array}"), body);
        if (body < 2 || end < 0)
            return {};
        // Rows end in " \\", elements in " & " or, one a line, " &".
        QString cells = latex.sliced(body, end - body);
        // The row ends " \\" are replaced first, then elements that end a line, then " & ". This
        // leaves one tab between every pair of elements, row after row. The last row has no " \\"
        // because it ends at `end`.
        cells.replace(QStringLiteral(" \\\\\n"), QStringLiteral("\t"));
        cells.replace(QStringLiteral(" &\n"), QStringLiteral("\t"));
        cells.replace(QStringLiteral(" & "), QStringLiteral("\t"));
        QStringList elements;
        // The sign is taken off first, so "-\frac{83}{4}" is read as "\frac{83}{4}". sliced(6,
        // size - 7) keeps "83}{4", which splits into 83 and 4 and becomes "-83/4", the text's
        // form.
        for (QString element : cells.split('\t')) {
            const bool negative = element.startsWith('-');
            if (negative)
                element.remove(0, 1);
            if (element.startsWith(QStringLiteral("\\frac{")) && element.endsWith('}')) {
                const QStringList parts = element.sliced(6, element.size() - 7).split(QStringLiteral("}{"));
                if (parts.size() != 2)
                    return {};
                element = parts[0] + '/' + parts[1];
            }
            // After the conversion, only digits and '/' may remain. A leftover space, brace or
            // command empties the result.
            for (const QChar c : element) {
                if (!c.isDigit() && c != '/')
                    return {};
            }
            elements << (negative ? '-' + element : element);
        }
        // The nearest "\[" before the array is its display. It counts as opened up only when its
        // next line sets arraystretch to 1.5, as in Example 1's displays from column 2 onward.
        const qsizetype display = latex.lastIndexOf(QStringLiteral("\\[\n"), at);
        const bool openedUp = display >= 0
                              && QStringView(latex)
                                     .sliced(display + 3)
                                     .startsWith(QStringLiteral("\\renewcommand{\\arraystretch}{1.5}\n"));
        // The stretch must be there exactly when the array holds a fraction. A stretched display
        // of integers fails, and so does an unstretched one with fractions.
        if (openedUp != elements.join(QString()).contains(u'/'))
            return {};
        arrays << elements;
        // The search resumes after this array's end, so its contents are never taken for another
        // array.
        at = end;
    }
    return arrays;
}

} // namespace

// Qt Test runs each private slot; each slot ending in _data supplies the rows for the slot of the
// same name.
class TestStepsLatex : public QObject {
    Q_OBJECT

private slots:
    void latex_data();
    void latex();
    void arraysReadBack_data();
    void arraysReadBack();
    void latexCompiles_data();
    void latexCompiles();
};

// The LaTeX fragment, whole: Example 1, a swap with a column that needs
// nothing, a singular matrix, columns that need nothing before the next
// column's line and before the singular sentence, and fractions in the
// determinant's factors only. Only a display whose array holds a fraction
// opens its rows up.
void TestStepsLatex::latex_data()
{
    QTest::addColumn<QList<double>>("entries");
    QTest::addColumn<QString>("latex");

    // The first two arrays hold only integers and open no rows up. From column 2 on, fractions
    // bring in arraystretch. Each column's operations are separate \mbox pieces joined by ", " and
    // ended with ".".
    QTest::newRow("Example 1")
        << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5}
        << "\\[\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "-1 & 0 & 3 & 1 & 0 & 0 \\\\\n"
           "1 & -4 & 2 & 0 & 1 & 0 \\\\\n"
           "-9 & 1 & 5 & 0 & 0 & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 1: \\mbox{$w_{1} \\leftarrow \\left(-1\\right) \\cdot w_{1}$}, \\mbox{$w_{2} "
           "\\leftarrow w_{2} - w_{1}$}, \\mbox{$w_{3} \\leftarrow w_{3} + 9 \\cdot w_{1}$}.\n"
           "\\[\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "1 & 0 & -3 & -1 & 0 & 0 \\\\\n"
           "0 & -4 & 5 & 1 & 1 & 0 \\\\\n"
           "0 & 1 & -22 & -9 & 0 & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 2: \\mbox{$w_{2} \\leftarrow \\left(-\\frac{1}{4}\\right) \\cdot w_{2}$}, "
           "\\mbox{$w_{3} \\leftarrow w_{3} - w_{2}$}.\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "1 & 0 & -3 & -1 & 0 & 0 \\\\\n"
           "0 & 1 & -\\frac{5}{4} & -\\frac{1}{4} & -\\frac{1}{4} & 0 \\\\\n"
           "0 & 0 & -\\frac{83}{4} & -\\frac{35}{4} & \\frac{1}{4} & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 3: \\mbox{$w_{3} \\leftarrow \\left(-\\frac{4}{83}\\right) \\cdot w_{3}$}, "
           "\\mbox{$w_{1} \\leftarrow w_{1} + 3 \\cdot w_{3}$}, \\mbox{$w_{2} \\leftarrow w_{2} + "
           "\\left(\\frac{5}{4}\\right) \\cdot w_{3}$}.\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "1 & 0 & 0 & \\frac{22}{83} & -\\frac{3}{83} & -\\frac{12}{83} \\\\\n"
           "0 & 1 & 0 & \\frac{23}{83} & -\\frac{22}{83} & -\\frac{5}{83} \\\\\n"
           "0 & 0 & 1 & \\frac{35}{83} & -\\frac{1}{83} & -\\frac{4}{83}\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "A^{-1} = \\left(\\begin{array}{rrr}\n"
           "\\frac{22}{83} & -\\frac{3}{83} & -\\frac{12}{83} \\\\\n"
           "\\frac{23}{83} & -\\frac{22}{83} & -\\frac{5}{83} \\\\\n"
           "\\frac{35}{83} & -\\frac{1}{83} & -\\frac{4}{83}\n"
           "\\end{array}\\right), \\qquad \\det A = \\left(-1\\right) \\cdot \\left(-4\\right) "
           "\\cdot \\left(-\\frac{83}{4}\\right) = -83\n"
           "\\]\n";
    // A swap is written with \leftrightarrow, and the determinant's first factor is (-1)^{1}.
    // Column 2 needs nothing, so no array follows its line.
    QTest::newRow("a swap") << QList<double>{0, 1, 1, 0}
                            << "\\[\n"
                               "\\left(\\begin{array}{rr|rr}\n"
                               "0 & 1 & 1 & 0 \\\\\n"
                               "1 & 0 & 0 & 1\n"
                               "\\end{array}\\right)\n"
                               "\\]\n"
                               "Kolumna 1: \\mbox{$w_{1} \\leftrightarrow w_{2}$}.\n"
                               "\\[\n"
                               "\\left(\\begin{array}{rr|rr}\n"
                               "1 & 0 & 0 & 1 \\\\\n"
                               "0 & 1 & 1 & 0\n"
                               "\\end{array}\\right)\n"
                               "\\]\n"
                               "Kolumna 2: bez zmian.\n"
                               "\\[\n"
                               "A^{-1} = \\left(\\begin{array}{rr}\n"
                               "0 & 1 \\\\\n"
                               "1 & 0\n"
                               "\\end{array}\\right), \\qquad \\det A = \\left(-1\\right)^{1} \\cdot 1 \\cdot 1 = -1\n"
                               "\\]\n";
    // The singular sentence ends the fragment: there is no A^{-1} display and no determinant.
    QTest::newRow("singular") << QList<double>{1, 2, 2, 4}
                              << "\\[\n"
                                 "\\left(\\begin{array}{rr|rr}\n"
                                 "1 & 2 & 1 & 0 \\\\\n"
                                 "2 & 4 & 0 & 1\n"
                                 "\\end{array}\\right)\n"
                                 "\\]\n"
                                 "Kolumna 1: \\mbox{$w_{2} \\leftarrow w_{2} - 2 \\cdot w_{1}$}.\n"
                                 "\\[\n"
                                 "\\left(\\begin{array}{rr|rr}\n"
                                 "1 & 2 & 1 & 0 \\\\\n"
                                 "0 & 0 & -2 & 1\n"
                                 "\\end{array}\\right)\n"
                                 "\\]\n"
                                 "Kolumna 2: na przekątnej i pod nią są same zera, więc macierz jest osobliwa (jej "
                                 "wyznacznik wynosi 0) i nie ma odwrotnej.\n";
    // At order 1 the determinant has no factors, only "\det A = 7". The inverse's display is
    // opened up because of 1/7.
    QTest::newRow("order 1") << QList<double>{7}
                             << "\\[\n"
                                "\\left(\\begin{array}{r|r}\n"
                                "7 & 1\n"
                                "\\end{array}\\right)\n"
                                "\\]\n"
                                "Kolumna 1: \\mbox{$w_{1} \\leftarrow \\left(\\frac{1}{7}\\right) \\cdot w_{1}$}.\n"
                                "\\[\n"
                                "\\renewcommand{\\arraystretch}{1.5}\n"
                                "\\left(\\begin{array}{r|r}\n"
                                "1 & \\frac{1}{7}\n"
                                "\\end{array}\\right)\n"
                                "\\]\n"
                                "\\[\n"
                                "\\renewcommand{\\arraystretch}{1.5}\n"
                                "A^{-1} = \\left(\\begin{array}{r}\n"
                                "\\frac{1}{7}\n"
                                "\\end{array}\\right), \\qquad \\det A = 7\n"
                                "\\]\n";
    // A "bez zmian." line followed by another column's line ends in " \\", so the lines break. The
    // line followed by a display does not.
    QTest::newRow("no operation, twice, before a column")
        << QList<double>{1, 0, 0, 0, 1, 0, 0, 0, 2}
        << "\\[\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "1 & 0 & 0 & 1 & 0 & 0 \\\\\n"
           "0 & 1 & 0 & 0 & 1 & 0 \\\\\n"
           "0 & 0 & 2 & 0 & 0 & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 1: bez zmian. \\\\\n"
           "Kolumna 2: bez zmian. \\\\\n"
           "Kolumna 3: \\mbox{$w_{3} \\leftarrow \\left(\\frac{1}{2}\\right) \\cdot w_{3}$}.\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "\\left(\\begin{array}{rrr|rrr}\n"
           "1 & 0 & 0 & 1 & 0 & 0 \\\\\n"
           "0 & 1 & 0 & 0 & 1 & 0 \\\\\n"
           "0 & 0 & 1 & 0 & 0 & \\frac{1}{2}\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "A^{-1} = \\left(\\begin{array}{rrr}\n"
           "1 & 0 & 0 \\\\\n"
           "0 & 1 & 0 \\\\\n"
           "0 & 0 & \\frac{1}{2}\n"
           "\\end{array}\\right), \\qquad \\det A = 1 \\cdot 1 \\cdot 2 = 2\n"
           "\\]\n";
    // A "bez zmian." line before the singular sentence also ends in " \\".
    QTest::newRow("no operation before the singular sentence")
        << QList<double>{1, 0, 0, 0}
        << "\\[\n"
           "\\left(\\begin{array}{rr|rr}\n"
           "1 & 0 & 1 & 0 \\\\\n"
           "0 & 0 & 0 & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 1: bez zmian. \\\\\n"
           "Kolumna 2: na przekątnej i pod nią są same zera, więc macierz jest osobliwa (jej wyznacznik wynosi 0) i "
           "nie ma odwrotnej.\n";
    // Fractions after column 1, integers after column 2 and in the inverse.
    QTest::newRow("fractions in the factors only")
        << QList<double>{2, 1, 1, 1}
        << "\\[\n"
           "\\left(\\begin{array}{rr|rr}\n"
           "2 & 1 & 1 & 0 \\\\\n"
           "1 & 1 & 0 & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 1: \\mbox{$w_{1} \\leftarrow \\left(\\frac{1}{2}\\right) \\cdot w_{1}$}, \\mbox{$w_{2} \\leftarrow "
           "w_{2} - w_{1}$}.\n"
           "\\[\n"
           "\\renewcommand{\\arraystretch}{1.5}\n"
           "\\left(\\begin{array}{rr|rr}\n"
           "1 & \\frac{1}{2} & \\frac{1}{2} & 0 \\\\\n"
           "0 & \\frac{1}{2} & -\\frac{1}{2} & 1\n"
           "\\end{array}\\right)\n"
           "\\]\n"
           "Kolumna 2: \\mbox{$w_{2} \\leftarrow 2 \\cdot w_{2}$}, \\mbox{$w_{1} \\leftarrow w_{1} - "
           "\\left(\\frac{1}{2}\\right) \\cdot w_{2}$}.\n"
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
           "\\end{array}\\right), \\qquad \\det A = 2 \\cdot \\left(\\frac{1}{2}\\right) = 1\n"
           "\\]\n";
}

void TestStepsLatex::latex()
{
    QFETCH(QList<double>, entries);
    QFETCH(QString, latex);

    // The whole fragment is compared byte for byte with the row's LaTeX.
    StepsText text(Request(entries));
    QVERIFY(RunSteps(text));
    QCOMPARE(text.latex(), latex);
}

// Random matrices (steps_fixture.h): the fragment's arrays are the text's
// matrices, in their order.
void TestStepsLatex::arraysReadBack_data()
{
    QTest::addColumn<QList<double>>("entries");

    // The same seed as tst_steps_helper.cpp's againstReference_data, so both tests check the same
    // random rows.
    QRandomGenerator random(20261217);
    AddRandomRows(random);
}

void TestStepsLatex::arraysReadBack()
{
    QFETCH(QList<double>, entries);

    StepsText text(Request(entries));
    QVERIFY(RunSteps(text));
    // The arrays must equal the text's matrices element for element and in order, including the
    // inverse when there is one.
    QCOMPARE(LatexArrays(text.latex()), TextMatrices(text.whole()));
}

// pdflatex compiles the fragment in the least document: Example 1, a
// singular matrix, columns that need nothing before a line of text, order
// 10, and the sentence for an order above 10.
void TestStepsLatex::latexCompiles_data()
{
    QTest::addColumn<QList<double>>("entries");

    // 100 integers from -999 to 999 (the upper bound of bounded is excluded) make a full order-10
    // fragment, the largest the steps view shows.
    QRandomGenerator random(20261219);
    QList<double> order10;
    for (int k = 0; k < 100; ++k)
        order10 << double(random.bounded(-999, 1000));
    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5};
    QTest::newRow("singular") << QList<double>{1, 2, 2, 4};
    QTest::newRow("no operation before a column") << QList<double>{1, 0, 0, 0, 1, 0, 0, 0, 2};
    QTest::newRow("no operation before the singular sentence") << QList<double>{1, 0, 0, 0};
    QTest::newRow("order 10") << order10;
    // Order 11 produces the sentence for an order above 10 instead of any arrays, and that
    // sentence must compile too.
    QTest::newRow("order 11") << QList<double>(121, 1.0);
}

void TestStepsLatex::latexCompiles()
{
    QFETCH(QList<double>, entries);

    StepsText text(Request(entries));
    QVERIFY(RunSteps(text));
    QString why;
    // On failure, `why` holds what latex_compile reports, and it is shown with the failure.
    QVERIFY2(latex_compile::Compiles(text.latex(), &why), qPrintable(why));
}

QTEST_GUILESS_MAIN(TestStepsLatex)
#include "tst_steps_latex.moc"

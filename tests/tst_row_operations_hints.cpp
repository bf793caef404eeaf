// Following only the hints of the row operations' record does the steps
// view's elimination: on random matrices of orders 1 to 10 and the steps
// view's Example 1, the same operation lines in the same order, the same
// inverse and determinant, or the same singular column, against the steps
// view's own text from the real helper.
#include <QTest>

#include <variant>

#include "steps_fixture.h"
#include "view_texts/row_operations_text.h"
#include "view_texts/steps_text.h"

using namespace steps_fixture;

namespace {

bool IsOperationLine(const QString &line)
{
    return line.contains(u'←') || line.contains(u'↔');
}

// The paragraph of a whole text that begins with `heading`, up to its
// empty line; empty when there is none.
QString Paragraph(const QString &whole, const QString &heading)
{
    const qsizetype begin = whole.indexOf(heading);
    if (begin < 0)
        return QString();
    const qsizetype end = whole.indexOf(QStringLiteral("\n\n"), begin);
    return end < 0 ? whole.sliced(begin) : whole.sliced(begin, end - begin + 1);
}

// D of a text's last line "Wyznacznik: … D".
QString Determinant(const QString &whole)
{
    const QStringList lines = whole.trimmed().split(u'\n');
    if (!lines.last().startsWith(QStringLiteral("Wyznacznik: ")))
        return QString();
    return lines.last().split(u' ').last();
}

} // namespace

class TestRowOperationsHints : public QObject {
    Q_OBJECT

private slots:
    void hintsDoTheSteps_data();
    void hintsDoTheSteps();
};

void TestRowOperationsHints::hintsDoTheSteps_data()
{
    QTest::addColumn<QList<double>>("entries");
    QRandomGenerator random(32);
    AddRandomRows(random);
    QTest::newRow("Example 1") << QList<double>{-1, 0, 3, 1, -4, 2, -9, 1, 5};
}

void TestRowOperationsHints::hintsDoTheSteps()
{
    QFETCH(QList<double>, entries);
    const ViewRequest request = Request(entries);
    StepsText steps(request);
    QVERIFY(RunSteps(steps));

    RowOperationsText record(request);
    QStringList done;
    RowOperationsText::HintText hint = record.Hint();
    for (; !hint.operation.isEmpty(); hint = record.Hint()) {
        QVERIFY(std::holds_alternative<RowOperationsText::Change>(record.Do(hint.operation)));
        done << hint.operation;
    }

    QStringList expected;
    for (const QString &line : steps.whole().split(u'\n')) {
        if (IsOperationLine(line))
            expected << line;
    }
    QCOMPARE(done, expected);
    const QString inverse = StepsText::InverseSentence();
    QCOMPARE(Paragraph(record.whole(), inverse), Paragraph(steps.whole(), inverse));
    QCOMPARE(Determinant(record.whole()), Determinant(steps.whole()));
    // A singular matrix: the steps end with the sentence that the hint gives.
    const QString lastLine = steps.whole().trimmed().split(u'\n').last();
    if (lastLine.startsWith(QStringLiteral("Kolumna ")))
        QCOMPARE(hint.message, lastLine);
    else
        QCOMPARE(hint.message, QStringLiteral("Po lewej stronie stoi już macierz jednostkowa."));
}

QTEST_MAIN(TestRowOperationsHints)
#include "tst_row_operations_hints.moc"

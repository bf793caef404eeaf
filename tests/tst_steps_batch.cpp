// The steps of several matrices from one run of the real helper, its
// "steps-batch" mode: the batch's answer byte for byte the single steps
// answers one after another, its refusals, and StepsBatchText reading it in
// any pieces into the same texts as each matrix's StepsText alone, refusing
// what comes after the last answer or is malformed in one; and a HelperRun
// that fills a StepsBatchText.
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <vector>

#include "steps_fixture.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/steps_batch_text.h"
#include "view_texts/steps_text.h"
#include "view_texts/view_request.h"
#include "views/helper_run.h"

using namespace steps_fixture;

namespace {

using Matrices = QList<QList<double>>;

const QString Method = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy "
                                      "element różny od zera na przekątnej lub pod nią.\n");

const QByteArray BatchRefused = "error the input is not \"steps-batch\" and one or more orders of 1 to 10, each "
                                "with its square matrix of integers\n";

std::vector<ViewRequest> Requests(const Matrices &matrices)
{
    std::vector<ViewRequest> requests;
    for (const QList<double> &entries : matrices)
        requests.push_back(Request(entries));
    return requests;
}

// The helper's single steps answer for a matrix; empty when it failed.
QByteArray SingleAnswer(const ViewRequest &request)
{
    const Output output = RunHelper(StepsText(request).HelperInput());
    return output.ok ? output.text : QByteArray();
}

// Orders 1 to 4: a 1 x 1, a swap, singular at column 3, an order 4 with a
// swap in column 2, and a 0, singular at column 1.
const Matrices Mixed = {
    {7}, {0, 1, 1, 0}, {1, 2, 3, 4, 5, 6, 7, 8, 9}, {2, 1, 0, 3, 4, 2, 1, 1, 0, 5, -1, 2, 1, 0, 3, -4}, {0},
};

// Whether `text`, fed `answer` in pieces of `piece` bytes (the whole at once
// for 0), takes every piece.
bool Feed(StepsBatchText &text, const QByteArray &answer, qsizetype piece)
{
    const qsizetype size = piece == 0 ? std::max<qsizetype>(answer.size(), 1) : piece;
    for (qsizetype at = 0; at < answer.size(); at += size) {
        if (!text.Take(QByteArrayView(answer).sliced(at, std::min(size, answer.size() - at))))
            return false;
    }
    return true;
}

} // namespace

class TestStepsBatch : public QObject {
    Q_OBJECT

private slots:
    void helperInput();
    void helperAnswer_data();
    void helperAnswer();
    void helperRefuses_data();
    void helperRefuses();
    void readInPieces_data();
    void readInPieces();
    void malformed_data();
    void malformed();
    void helperRun();
};

// The mode word's line, then each matrix as the steps mode writes it.
void TestStepsBatch::helperInput()
{
    const StepsBatchText text(Requests({{1, -2, 30, 4}, {-7}, {9007199254740993.0}}));
    QCOMPARE(text.HelperInput(), QByteArray("steps-batch\n2\n1 -2\n30 4\n1\n-7\n1\n9007199254740992\n"));
    QCOMPARE(text.count(), 3);
}

void TestStepsBatch::helperAnswer_data()
{
    QTest::addColumn<Matrices>("matrices");

    QTest::newRow("one matrix") << Matrices{{-1, 0, 3, 1, -4, 2, -9, 1, 5}};
    QTest::newRow("orders 1 to 4, singular ones and swaps") << Mixed;
    QRandomGenerator random(20261217);
    Matrices fifty;
    for (int m = 0; m < 50; ++m) {
        QList<double> entries;
        for (int k = 0; k < 16; ++k)
            entries << double(random.bounded(-9, 10));
        fifty << entries;
    }
    QTest::newRow("50 random of order 4") << fifty;
    QList<double> ten;
    for (int k = 0; k < 100; ++k)
        ten << RandomElement(random, 1 + random.bounded(12));
    QTest::newRow("order 10") << Matrices{ten};
}

// The batch's answer is the single steps answers one after another, byte
// for byte.
void TestStepsBatch::helperAnswer()
{
    QFETCH(Matrices, matrices);

    QByteArray singles;
    for (const ViewRequest &request : Requests(matrices)) {
        const QByteArray single = SingleAnswer(request);
        QVERIFY(single.endsWith("end\n"));
        singles += single;
    }
    const Output batch = RunHelper(StepsBatchText(Requests(matrices)).HelperInput());
    QVERIFY(batch.ok);
    QCOMPARE(batch.text, singles);
}

// Input that the batch mode cannot read gets the one "error" line and
// nothing before it, even after whole matrices; the steps mode still takes
// one matrix alone.
void TestStepsBatch::helperRefuses_data()
{
    QTest::addColumn<QByteArray>("input");
    QTest::addColumn<QByteArray>("output");

    QTest::newRow("no matrix") << QByteArray("steps-batch\n") << BatchRefused;
    QTest::newRow("only spaces after the word") << QByteArray("steps-batch \n\t\r\n") << BatchRefused;
    QTest::newRow("order 0") << QByteArray("steps-batch\n1\n5\n0\n") << BatchRefused;
    QByteArray eleven = "steps-batch\n1\n5\n11\n";
    for (int k = 0; k < 121; ++k)
        eleven += "1 ";
    QTest::newRow("order 11 after a matrix") << eleven << BatchRefused;
    QTest::newRow("a negative order") << QByteArray("steps-batch\n-1\n5\n") << BatchRefused;
    QTest::newRow("the second matrix an element short") << QByteArray("steps-batch\n1\n5\n2\n1 2\n3\n") << BatchRefused;
    QTest::newRow("a fraction in the second") << QByteArray("steps-batch\n1\n5\n1\n1/2\n") << BatchRefused;
    QTest::newRow("a word after the last") << QByteArray("steps-batch\n1\n5\n1\n6\nend\n") << BatchRefused;
    QTest::newRow("the mode word glued")
        << QByteArray("steps-batch1\n5\n")
        << QByteArray("error the input is not an order of 1 to 50 and its square matrix of integers\n");
    QTest::newRow("the steps mode with two matrices")
        << QByteArray("steps\n1\n5\n1\n6\n")
        << QByteArray("error the input is not \"steps\", an order of 1 to 10 and its square matrix of integers\n");
}

void TestStepsBatch::helperRefuses()
{
    QFETCH(QByteArray, input);
    QFETCH(QByteArray, output);

    const Output refused = RunHelper(input, helper_protocol::BadInputStatus);
    QVERIFY(refused.ok);
    QCOMPARE(refused.text, output);
}

// The real helper's batch answer for Mixed in pieces of a few sizes, odd
// ones that cut lines and answers anywhere, and byte by byte.
void TestStepsBatch::readInPieces_data()
{
    QTest::addColumn<qsizetype>("piece");

    QTest::newRow("whole") << qsizetype(0);
    QTest::newRow("byte by byte") << qsizetype(1);
    QTest::newRow("3 bytes") << qsizetype(3);
    QTest::newRow("17 bytes") << qsizetype(17);
    QTest::newRow("1021 bytes") << qsizetype(1021);
}

// Each matrix's text is that of its StepsText fed alone; the batch's texts
// are theirs joined.
void TestStepsBatch::readInPieces()
{
    QFETCH(qsizetype, piece);

    StepsBatchText batch(Requests(Mixed));
    QCOMPARE(batch.stepsExpected(), 1 + 2 + 3 + 4 + 1);
    QCOMPARE(batch.stepsDone(), 0);
    const Output output = RunHelper(batch.HelperInput());
    QVERIFY(output.ok);
    QVERIFY(Feed(batch, output.text, piece));
    QVERIFY(batch.complete());
    // Singular at column 3 and at column 1: two columns and none done.
    QCOMPARE(batch.stepsDone(), 1 + 2 + 2 + 4 + 0);
    QCOMPARE(batch.verdict(), QString());

    QCOMPARE(batch.count(), static_cast<int>(Mixed.size()));
    QStringList wholes, shown;
    QString latex;
    for (int k = 0; k < batch.count(); ++k) {
        StepsText alone(Request(Mixed[k]));
        QVERIFY(RunSteps(alone));
        QVERIFY(batch.text(k).complete());
        QCOMPARE(batch.text(k).whole(), alone.whole());
        QCOMPARE(batch.text(k).latex(), alone.latex());
        wholes << alone.whole();
        shown << alone.shown();
        latex += alone.latex();
    }
    QCOMPARE(batch.whole(), wholes.join('\n'));
    QCOMPARE(batch.shown(), shown.join('\n'));
    QCOMPARE(batch.latex(), latex);
}

// Answers for {7}, {0, 1, 1, 0} and {2, 3, 4, 5}, whole, then bytes that
// are not theirs: how many texts came whole, and whether the batch took
// every byte.
void TestStepsBatch::malformed_data()
{
    QTest::addColumn<QByteArray>("answer");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<int>("whole");

    const std::vector<ViewRequest> requests = Requests({{7}, {0, 1, 1, 0}, {2, 3, 4, 5}});
    const QByteArray first = SingleAnswer(requests[0]);
    QByteArray second = SingleAnswer(requests[1]);
    const QByteArray third = SingleAnswer(requests[2]);
    QVERIFY(second.startsWith("pivot 2\n"));
    const QByteArray all = first + second + third;

    QTest::newRow("a line feed after the last end") << all + "\n" << false << 3;
    QTest::newRow("an answer after the last") << all + first << false << 3;
    QTest::newRow("cut short before its last line feed") << all.chopped(1) << true << 2;
    QTest::newRow("cut short after a whole answer") << first + second << true << 2;
    // Column 1's pivot in row 1, where the element is 0: refused at the
    // line's end, with the third answer after it.
    second.replace(0, 8, "pivot 1\n");
    QTest::newRow("a malformed line in the second answer") << first + second + third << false << 1;
}

// Whole at once or byte by byte, the batch ends alike; once it has refused
// a byte, no text takes anything more.
void TestStepsBatch::malformed()
{
    QFETCH(QByteArray, answer);
    QFETCH(bool, taken);
    QFETCH(int, whole);

    for (const qsizetype piece : {qsizetype(0), qsizetype(1)}) {
        StepsBatchText batch(Requests({{7}, {0, 1, 1, 0}, {2, 3, 4, 5}}));
        QCOMPARE(Feed(batch, answer, piece), taken);
        QVERIFY(!batch.complete());
        for (int k = 0; k < batch.count(); ++k)
            QCOMPARE(batch.text(k).complete(), k < whole);
        if (taken)
            continue;
        const int done = batch.stepsDone();
        const QString text = batch.whole();
        QVERIFY(!batch.Take("pivot 1\n"));
        QCOMPARE(batch.stepsDone(), done);
        QCOMPARE(batch.whole(), text);
        if (whole < batch.count())
            QVERIFY(batch.text(batch.count() - 1).columns().empty());
    }
}

// A HelperRun fills a batch's text as the helper answers, and finishes.
void TestStepsBatch::helperRun()
{
    StepsBatchText text(Requests({{7}, {0}}));
    HelperRun run(text);
    QSignalSpy finished(&run, &HelperRun::finished);
    QSignalSpy failed(&run, &HelperRun::failed);
    QSignalSpy progressed(&run, &HelperRun::progressed);
    run.start(HelperPath());
    QVERIFY(finished.wait(30'000));
    QCOMPARE(failed.count(), 0);
    QVERIFY(!progressed.isEmpty());
    QCOMPARE(progressed.last(), QVariantList({1, 2}));

    QCOMPARE(text.whole(), Method
                               + "\nMacierz [A | I] stopnia 1:\n7 | 1\n"
                                 "\nKolumna 1, element główny 7 w wierszu 1:\nw1 ← (1/7) · w1\n1 | 1/7\n"
                                 "\nPo lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz odwrotna:\n"
                                 "1/7\n\nWyznacznik: 7\n"
                                 "\n"
                               + Method
                               + "\nMacierz [A | I] stopnia 1:\n0 | 1\n"
                                 "\nKolumna 1: na przekątnej i pod nią są same zera, więc macierz jest osobliwa (jej "
                                 "wyznacznik wynosi 0) i nie ma odwrotnej.\n");
    QCOMPARE(text.text(1).latex(), QStringLiteral("\\[\n"
                                                  "\\left(\\begin{array}{r|r}\n"
                                                  "0 & 1\n"
                                                  "\\end{array}\\right)\n"
                                                  "\\]\n"
                                                  "Kolumna 1: na przekątnej i pod nią są same zera, więc macierz "
                                                  "jest osobliwa (jej wyznacznik wynosi 0) i nie ma odwrotnej.\n"));
}

QTEST_GUILESS_MAIN(TestStepsBatch)
#include "tst_steps_batch.moc"

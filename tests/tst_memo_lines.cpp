// The editor's lines: count, read, replace and append, as the user sees them.
#include <QPlainTextEdit>
#include <QTest>

#include "platform/memo_lines.h"

class TestMemoLines : public QObject {
    Q_OBJECT

private slots:
    void lineCount_data();
    void lineCount();
    void appendLine_data();
    void appendLine();
    void readAndReplaceLine();
    void setLinesEqualsAppending();

private:
    // One editor serves every slot; each test sets or clears its text first, so nothing carries
    // over from the row before.
    QPlainTextEdit memo_;
};

void TestMemoLines::lineCount_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("count");

    QTest::newRow("empty") << "" << 0;
    QTest::newRow("one line, no break") << "1,2," << 1;
    // A single trailing break adds no line, but a second one does, as "three rows, two breaks
    // after" counts 4.
    QTest::newRow("one line break only") << "\n" << 1;
    QTest::newRow("three rows") << "a\nb\nc" << 3;
    QTest::newRow("three rows, one break after") << "a\nb\nc\n" << 3;
    QTest::newRow("three rows, two breaks after") << "a\nb\nc\n\n" << 4;
    QTest::newRow("empty line between") << "a\n\nc" << 3;
    // "\r\n" counts as one line end, not as a break plus a line.
    QTest::newRow("windows line ends") << "a\r\nb\r\n" << 2;
}

void TestMemoLines::lineCount()
{
    QFETCH(QString, text);
    QFETCH(int, count);

    memo_.setPlainText(text);
    QCOMPARE(MemoLineCount(&memo_), count);
}

void TestMemoLines::appendLine_data()
{
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("after");

    // clang-format off
    QTest::newRow("to empty") << "" << "a" << "a\n";
    QTest::newRow("after a line break") << "a\n" << "b" << "a\nb\n";
    // An open last line is closed with a break, but the appended line is left open, unlike after a
    // break or into an empty editor.
    QTest::newRow("to an open last line") << "a" << "b" << "a\nb";
    QTest::newRow("empty line after a break") << "a\n" << "" << "a\n\n";
    QTest::newRow("empty line to empty") << "" << "" << "\n";
    // clang-format on
}

void TestMemoLines::appendLine()
{
    QFETCH(QString, before);
    QFETCH(QString, line);
    QFETCH(QString, after);

    memo_.setPlainText(before);
    MemoAppendLine(&memo_, line);
    QCOMPARE(memo_.toPlainText(), after);
}

void TestMemoLines::readAndReplaceLine()
{
    memo_.setPlainText(QStringLiteral("1,2\n\n3,4\n"));
    QCOMPARE(MemoReadLine(&memo_, 0), QStringLiteral("1,2"));
    // The empty middle line reads as an empty string.
    QCOMPARE(MemoReadLine(&memo_, 1), QString());
    QCOMPARE(MemoReadLine(&memo_, 2), QStringLiteral("3,4"));

    MemoReplaceLine(&memo_, 0, QStringLiteral("1,2,"));
    MemoReplaceLine(&memo_, 1, QStringLiteral(","));
    MemoReplaceLine(&memo_, 2, QStringLiteral("3,4,"));
    QCOMPARE(memo_.toPlainText(), QStringLiteral("1,2,\n,\n3,4,\n"));

    MemoClear(&memo_);
    QCOMPARE(memo_.toPlainText(), QString());
    QCOMPARE(MemoLineCount(&memo_), 0);
}

void TestMemoLines::setLinesEqualsAppending()
{
    // Empty lines inside the list and an open last line "x" check that setting them all at once
    // gives the same text and count as appending them one by one.
    const QStringList lines{"Macierz", "", "      1,00", "", "x"};
    memo_.setPlainText(QStringLiteral("old"));
    MemoSetLines(&memo_, lines);
    const QString inOneGo = memo_.toPlainText();

    MemoClear(&memo_);
    for (const QString &line : lines)
        MemoAppendLine(&memo_, line);
    QCOMPARE(inOneGo, memo_.toPlainText());
    QCOMPARE(MemoLineCount(&memo_), lines.size());
}

// QPlainTextEdit is a widget, so this test needs the full GUI application.
QTEST_MAIN(TestMemoLines)
#include "tst_memo_lines.moc"

// The exact view with stand-in helpers that fail as a broken or replaced
// helper could: small scripts written for the test. Each ends in the
// failure sentence with no helper left running, and one that never ends its
// line costs no more memory than the longest line.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "exact_fixture.h"
#include "support/child_processes.h"
#include "views/exact_view.h"

namespace {

using exact_fixture::ExactDialog;

const QString Broken = QStringLiteral("Program liczący w ułamkach zwykłych zakończył pracę z błędem.");

// A field of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
qint64 MemoryKb(const QByteArray &field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':'))
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

// Sets the peak of the resident memory (VmHWM) to the memory now.
bool ResetPeak()
{
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    return clear.open(QIODevice::WriteOnly) && clear.write("5") == 1;
}

} // namespace

class TestExactHelperFailures : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase() { delete owner; }
    void standIn_data();
    void standIn();

private:
    // Beside the test program, where programs may run; /tmp may be noexec.
    QTemporaryDir dir{QCoreApplication::applicationDirPath() + QStringLiteral("/stand-in-helpers-XXXXXX")};
    QWidget *owner = nullptr;
};

void TestExactHelperFailures::initTestCase()
{
    QVERIFY(dir.isValid());
    owner = new QWidget;
    owner->show();
    QVERIFY(QTest::qWaitForWindowExposed(owner));
}

void TestExactHelperFailures::standIn_data()
{
    QTest::addColumn<QByteArray>("script");

    // 300 MB without a line feed: kept whole, it would grow the program by
    // as much.
    QTest::newRow("no line feed") << QByteArray("exec head -c 300000000 /dev/zero\n");
    QTest::newRow("crashes after det") << QByteArray("printf 'det -83\\n'\nkill -SEGV $$\n");
    // The real helper's whole answer, then another status.
    QTest::newRow("whole answer, then status 1") << "'" + exact_fixture::HelperPath().toLocal8Bit() + "'\nexit 1\n";
    // The tag alone, and no more bytes: refused without waiting for a line
    // feed that never comes.
    QTest::newRow("unknown tag") << QByteArray("printf 'xyz'\nexec sleep 60\n");
    QTest::newRow("unknown tag after det") << QByteArray("printf 'det -83\\nnear 0x1p-2\\n'\nexec sleep 60\n");
}

void TestExactHelperFailures::standIn()
{
    QFETCH(QByteArray, script);

    const QString path = dir.filePath(QString::fromLatin1(QTest::currentDataTag()).replace(' ', '_'));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + script);
    file.close();
    QVERIFY(file.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

    const qint64 before = MemoryKb("VmRSS");
    QVERIFY(ResetPeak());
    ExactDialog view(owner, exact_fixture::ProgramRequest(3, {-1, 0, 3, 1, -4, 2, -9, 1, 5}), path);
    QSignalSpy ready(&view, &ExactDialog::ready);
    QVERIFY(ready.wait(30'000));
    const qint64 peak = MemoryKb("VmHWM");

    const QLabel *message = view.findChild<QLabel *>(QStringLiteral("message"));
    QVERIFY(message);
    QCOMPARE(message->text(), Broken);
    QCOMPARE(ChildProcesses(), 0);
    QVERIFY(before > 0 && peak > 0);
    QVERIFY2(peak - before < 50 * 1024, qPrintable(QStringLiteral("grew by %1 kB").arg(peak - before)));
}

QTEST_MAIN(TestExactHelperFailures)
#include "tst_exact_helper_failures.moc"

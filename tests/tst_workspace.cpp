// The workspace at program start: static storage, zero before any command.
// A process of its own, as any test that runs a command first changes it.
#include <QTest>

#include "matrix/workspace.h"
#include "support/same_bits.h"

class TestWorkspace : public QObject {
    Q_OBJECT

private slots:
    void startValues();
};

void TestWorkspace::startValues()
{
    QCOMPARE(MatrixOrder, 0);
    QCOMPARE(ResultFileNo, 0);
    QCOMPARE(DataValid, false);
    for (int r = 1; r <= MaxOrder; ++r) {
        for (int c = 1; c <= MaxOrder; ++c) {
            if (!SameBits(EnteredMatrix(r, c), 0.0) || !SameBits(WorkMatrix(r, c), 0.0))
                QFAIL(qPrintable(QStringLiteral("cell (%1, %2) is not +0").arg(r).arg(c)));
        }
    }
}

QTEST_GUILESS_MAIN(TestWorkspace)
#include "tst_workspace.moc"

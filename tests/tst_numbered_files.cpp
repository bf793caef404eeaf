// Numbered result files: one counter for the run, from 0, untouched by
// Clear, used up by a failed creation. Runs in a process of its own.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

class TestNumberedFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void numbering();
};

void TestNumberedFiles::numbering()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString typed = dir.filePath(QStringLiteral("wynik.TXT"));
    const auto files = [&dir] { return QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot); };
    const auto compute = [&typed] {
        Form2->Edit2->setText(typed);
        return RunCompute(QStringLiteral("1"), QStringLiteral("4")).texts();
    };
    QCOMPARE(ResultFileNo, 0);
    Form2->CheckBox1->setChecked(true);

    QCOMPARE(compute(), QStringList());
    QCOMPARE(files(), QStringList{"wynik_0.txt"});

    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton); // Clear
    QVERIFY(Form2->CheckBox1->isChecked());
    QCOMPARE(compute(), QStringList());
    QCOMPARE(files(), (QStringList{"wynik_0.txt", "wynik_1.txt"}));

    // A directory of the next name: creation fails, and its number is gone.
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("wynik_2.txt")));
    QCOMPARE(compute(), QStringList{CannotCreateBox});
    QCOMPARE(ResultFileNo, 3);

    QCOMPARE(compute(), QStringList());
    QCOMPARE(files(), (QStringList{"wynik_0.txt", "wynik_1.txt", "wynik_2.txt", "wynik_3.txt"}));
    QFile third(dir.filePath(QStringLiteral("wynik_3.txt")));
    QVERIFY(third.open(QIODevice::ReadOnly));
    QCOMPARE(third.readAll(), QByteArray("    0.25 \r\n"));

    // Refused paths use up no number; unticked, the typed name is used.
    Form2->Edit2->setText(QString());
    QCOMPARE(RunCompute(QStringLiteral("1"), QStringLiteral("4")).texts(), QStringList{NoPathBox});
    QCOMPARE(ResultFileNo, 4);
    Form2->CheckBox1->setChecked(false);
    QCOMPARE(compute(), QStringList());
    QVERIFY(QFile::exists(typed));
    QCOMPARE(ResultFileNo, 4);
}

QTEST_MAIN(TestNumberedFiles)
#include "tst_numbered_files.moc"

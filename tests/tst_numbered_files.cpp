// Numbered result files: one counter for the run, from 0, untouched by
// Clear, past every name that something already holds, used up by a failed
// creation. Runs in a process of its own, for the counter's start value.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

namespace {

const QString CannotCreate = QStringLiteral("Nie można utworzyć pliku !!!");
// What the 1 x 1 matrix (4) writes.
const QByteArray Quarter = QByteArrayLiteral("    0.25 \r\n");

// A temporary directory to type a result path into.
class ResultDir {
public:
    bool isValid() const { return dir_.isValid(); }
    QString file(const QString &name) const { return dir_.filePath(name); }
    bool mkdir(const QString &name) const { return QDir(dir_.path()).mkdir(name); }

    // Every entry, dangling links included, sorted by QStringList::sort().
    QStringList entries() const
    {
        QStringList names = QDir(dir_.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    // Types the path of `name` into Edit2 and computes the matrix (4);
    // returns the texts of the boxes shown.
    QStringList compute(const QString &name) const
    {
        Form2->Edit2->setText(file(name));
        return RunCompute(QStringLiteral("1"), QStringLiteral("4")).texts();
    }

    bool write(const QString &name, const QByteArray &bytes) const
    {
        QFile out(file(name));
        return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
    }

private:
    QTemporaryDir dir_;
};

} // namespace

class TestNumberedFiles : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void init() { Form2->CheckBox1->setChecked(true); }

    void takenNamesAreSkipped();
    void freshDirectory();
    void failedCreationUsesUpItsNumber();
};

// A second run counts from 0 again: the names the first one wrote, and any
// other entry under a numbered name, are passed over and stay as they were.
void TestNumberedFiles::takenNamesAreSkipped()
{
    QCOMPARE(ResultFileNo, 0);
    ResultDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(dir.write(QStringLiteral("wynik_0.txt"), "first run, 0\r\n"));
    QVERIFY(dir.write(QStringLiteral("wynik_1.txt"), "first run, 1\r\n"));
    QVERIFY(dir.mkdir(QStringLiteral("wynik_2.txt")));
    // Writing through it would create brak.txt.
    QVERIFY(QFile::link(dir.file(QStringLiteral("brak.txt")), dir.file(QStringLiteral("wynik_3.txt"))));
    QVERIFY(dir.write(QStringLiteral("wynik_5.txt"), "after a gap\r\n"));

    QCOMPARE(dir.compute(QStringLiteral("wynik.TXT")), QStringList());
    QCOMPARE(ResultFileNo, 5);
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik_4.txt"))), Quarter);
    QCOMPARE(dir.compute(QStringLiteral("wynik.TXT")), QStringList());
    QCOMPARE(ResultFileNo, 7);
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik_6.txt"))), Quarter);

    QCOMPARE(dir.entries(), (QStringList{"wynik_0.txt", "wynik_1.txt", "wynik_2.txt", "wynik_3.txt", "wynik_4.txt",
                                         "wynik_5.txt", "wynik_6.txt"}));
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik_0.txt"))), QByteArray("first run, 0\r\n"));
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik_1.txt"))), QByteArray("first run, 1\r\n"));
    QVERIFY(QDir(dir.file(QStringLiteral("wynik_2.txt"))).isEmpty());
    QCOMPARE(QFileInfo(dir.file(QStringLiteral("wynik_3.txt"))).symLinkTarget(), dir.file(QStringLiteral("brak.txt")));
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik_5.txt"))), QByteArray("after a gap\r\n"));
}

// With no numbered names about, the numbers follow on one by one across
// Clear; a refused path uses up none, and unticked the path itself is
// emptied and written.
void TestNumberedFiles::freshDirectory()
{
    ResultDir dir;
    QVERIFY(dir.isValid());
    const int first = ResultFileNo;
    const QString number0 = QStringLiteral("wynik_%1.txt").arg(first);
    const QString number1 = QStringLiteral("wynik_%1.txt").arg(first + 1);

    QCOMPARE(dir.compute(QStringLiteral("wynik.TXT")), QStringList());
    QCOMPARE(dir.entries(), QStringList{number0});
    QTest::mouseClick(Form2->BitBtn3, Qt::LeftButton); // Clear
    QVERIFY(Form2->CheckBox1->isChecked());
    QCOMPARE(dir.compute(QStringLiteral("wynik.TXT")), QStringList());
    QCOMPARE(dir.entries(), (QStringList{number0, number1}));
    QCOMPARE(ReadFileBytes(dir.file(number1)), Quarter);
    QCOMPARE(ResultFileNo, first + 2);

    QCOMPARE(dir.compute(QStringLiteral("wynik.dat")).size(), 1);
    QCOMPARE(ResultFileNo, first + 2);

    Form2->CheckBox1->setChecked(false);
    QVERIFY(dir.write(QStringLiteral("wynik.TXT"), QByteArray(100, 'x')));
    QCOMPARE(dir.compute(QStringLiteral("wynik.TXT")), QStringList());
    QCOMPARE(ReadFileBytes(dir.file(QStringLiteral("wynik.TXT"))), Quarter);
    QCOMPARE(dir.entries(), (QStringList{"wynik.TXT", number0, number1}));
    QCOMPARE(ResultFileNo, first + 2);
}

// A typed name of 255 characters, the most a file system allows (NAME_MAX),
// passes the path checks and can be created; its numbered form cannot.
void TestNumberedFiles::failedCreationUsesUpItsNumber()
{
    ResultDir dir;
    QVERIFY(dir.isValid());
    const QString longest = QStringLiteral("wynik") + QString(246, QLatin1Char('x')) + QStringLiteral(".txt");
    QCOMPARE(longest.size(), 255);
    Form2->CheckBox1->setChecked(false);
    QCOMPARE(dir.compute(longest), QStringList());
    QCOMPARE(dir.entries(), QStringList{longest});

    Form2->CheckBox1->setChecked(true);
    const int failed = ResultFileNo;
    QCOMPARE(dir.compute(longest), QStringList{CannotCreate});
    QCOMPARE(ResultFileNo, failed + 1);
    QVERIFY(!DataValid);
    QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("4,")); // no report
    QCOMPARE(dir.entries(), QStringList{longest});

    QCOMPARE(dir.compute(QStringLiteral("wynik.txt")), QStringList());
    QCOMPARE(dir.entries(), (QStringList{QStringLiteral("wynik_%1.txt").arg(failed + 1), longest}));
}

QTEST_MAIN(TestNumberedFiles)
#include "tst_numbered_files.moc"

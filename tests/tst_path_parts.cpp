// The parts of the result path that the file's checks look at, at their
// edges, and the directory test on the file system.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "platform/app_dir.h"
#include "text/path_parts.h"

// parts works on strings alone; directoryExists builds real folders and files.
class TestPathParts : public QObject {
    Q_OBJECT

private slots:
    void parts_data();
    void parts();
    void directoryExists_data();
    void directoryExists();
};

// dir is everything up to and including the last '/', or empty when there is none. ext is taken
// from the last dot after that slash, dot included, or is empty when the name has no dot.
void TestPathParts::parts_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("ext");

    // clang-format off
    QTest::newRow("a file in a folder") << "/tmp/wynik.txt" << "/tmp/" << ".txt";
    QTest::newRow("a file in the root folder") << "/wynik.txt" << "/" << ".txt";
    QTest::newRow("the root folder") << "/" << "/" << "";
    QTest::newRow("a bare name") << "wynik.txt" << "" << ".txt";
    QTest::newRow("a relative folder") << "dane/wynik.txt" << "dane/" << ".txt";
    QTest::newRow("a folder named like the file") << "/tmp/wynik.txt/wynik.txt" << "/tmp/wynik.txt/" << ".txt";
    QTest::newRow("a folder only, named like a file") << "/tmp/wynik.txt/" << "/tmp/wynik.txt/" << "";
    // The dot in "dane.txt" lies before the last slash, so the name "wynik" has no extension.
    QTest::newRow("a dot in the folder, none in the name") << "/tmp/dane.txt/wynik" << "/tmp/dane.txt/" << "";
    QTest::newRow("the last dot counts") << "/tmp/wynik.txt.dat" << "/tmp/" << ".dat";
    QTest::newRow("a name that is all extension") << "/tmp/.txt" << "/tmp/" << ".txt";
    QTest::newRow("a dot at the end") << "wynik." << "" << ".";
    QTest::newRow("empty") << "" << "" << "";
    // With no '/' the whole string is the name, so dir is empty and the extension comes from the
    // last dot.
    QTest::newRow("a backslash is no separator") << "C:\\dane\\wynik.txt" << "" << ".txt";
    // clang-format on
}

void TestPathParts::parts()
{
    QFETCH(QString, path);
    QFETCH(QString, dir);
    QFETCH(QString, ext);

    QCOMPARE(ExtractFileDir(path), dir);
    QCOMPARE(ExtractFileExt(path), ext);
}

// "%D" stands for a temporary directory that holds the folder "dane" and the
// file "plik.txt".
void TestPathParts::directoryExists_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("exists");

    QTest::newRow("the root folder") << "/" << true;
    QTest::newRow("a folder, with its last /") << "%D/dane/" << true;
    QTest::newRow("a folder, without it") << "%D/dane" << true;
    QTest::newRow("a missing folder") << "%D/brak/" << false;
    QTest::newRow("a file") << "%D/plik.txt" << false;
    QTest::newRow("a file, as a folder") << "%D/plik.txt/" << false;
    // The empty string does not mean the current folder, unlike QDir(""); neither do blanks.
    QTest::newRow("empty: no folder, not the current one") << "" << false;
    QTest::newRow("blanks") << "   " << false;
}

void TestPathParts::directoryExists()
{
    QFETCH(QString, dir);
    QFETCH(bool, exists);

    // Each row gets a fresh temporary folder holding "dane" and "plik.txt". It is removed when
    // `temporary` goes out of scope.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    QVERIFY(QDir(temporary.path()).mkdir(QStringLiteral("dane")));
    QFile file(temporary.filePath(QStringLiteral("plik.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();

    // %D in the row is replaced by the temporary folder's path before the check.
    QCOMPARE(DirectoryExists(QString(dir).replace(QStringLiteral("%D"), temporary.path())), exists);
}

QTEST_GUILESS_MAIN(TestPathParts)
#include "tst_path_parts.moc"

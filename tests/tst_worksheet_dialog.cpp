// The editor menu's worksheet, through the real window: the dialog's boxes,
// letters and defaults, the settings it shares with the exercise matrix's
// dialog, Zapisz with the file and the PDF it writes, the question for an
// existing file, Anuluj while it works, pdflatex missing, failing and
// stopped, a draw that cannot find its matrices, a title and a file
// refused, Przeglądaj, and the window left as it was. pdflatex is found on
// the PATH, which each test sets: an empty folder, the real one, or a
// stand-in of the test's.
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <vector>

#include "app/exercise_dialog.h"
#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "app/worksheet_dialog.h"
#include "steps_fixture.h"
#include "support/menu_dialog.h"
#include "support/window_fixture.h"
#include "worksheet/worksheet_draw.h"
#include "worksheet/worksheet_latex.h"

namespace {

const QString DefaultTitle = QStringLiteral("Macierz odwrotna: ćwiczenia");
const QString StepsTip = QStringLiteral("Kroki eliminacji mieszczą się na stronie A4 dla stopnia najwyżej 4.");
const QString NotInstalled = QStringLiteral(". Program pdflatex nie jest zainstalowany, więc pliku PDF nie utworzono.");
const QString Failed = QStringLiteral(". Program pdflatex zakończył pracę z błędem, więc pliku PDF nie utworzono.");

template <typename T>
T *Child(const QDialog *dialog, const char *name)
{
    return dialog->findChild<T *>(QLatin1String(name));
}

QSpinBox *Box(const QDialog *dialog, const char *name)
{
    return Child<QSpinBox>(dialog, name);
}

QPushButton *Button(const QDialog *dialog, const char *name)
{
    return Child<QPushButton>(dialog, name);
}

// The dialog's last line; empty while hidden.
QString Line(const QDialog *dialog)
{
    const QLabel *line = Child<QLabel>(dialog, "line");
    return line->isVisible() ? line->text() : QString();
}

// Chooses the worksheet by its letter and runs `act` on the dialog once it
// takes keys; a dialog that `act` leaves open is closed once its work has ended.
// False when no dialog came, or it did not take keys.
bool WithWorksheet(const std::function<void(WorksheetDialog *)> &act)
{
    return WithModalDialog<WorksheetDialog>([] { PressInMenu(Qt::Key_A); }, {},
                                            [&](WorksheetDialog *dialog) {
                                                const bool takesKeys = TakesKeys(dialog);
                                                if (takesKeys)
                                                    act(dialog);
                                                const bool ended = QTest::qWaitFor(
                                                    [dialog] { return !dialog->working(); }, 60'000);
                                                if (ended && dialog->isVisible())
                                                    dialog->reject();
                                                return takesKeys;
                                            });
}

// Clicks Zapisz and waits until the work has ended. False when it has not
// ended within two minutes.
bool SaveAndWait(WorksheetDialog *dialog)
{
    QTest::mouseClick(Button(dialog, "save"), Qt::LeftButton);
    return QTest::qWaitFor([dialog] { return !dialog->working(); }, 120'000);
}

// Sets the boxes for a sheet of `count` exercises.
void SetUp(WorksheetDialog *dialog, int count, const ExerciseBounds &bounds, const QString &file)
{
    Box(dialog, "count")->setValue(count);
    Box(dialog, "order")->setValue(bounds.order);
    Box(dialog, "determinant")->setValue(bounds.determinant);
    Box(dialog, "elementBound")->setValue(bounds.elementBound);
    Box(dialog, "adjugateBound")->setValue(bounds.adjugateBound);
    Child<QLineEdit>(dialog, "file")->setText(file);
}

// Seeds 1, 2, 3, … for the dialog's draws, and the same for the test's.
std::function<std::uint64_t()> CountingSeeds()
{
    return [seed = std::uint64_t(0)]() mutable { return ++seed; };
}

// The names in a folder, sorted.
QStringList Names(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name);
}

// The PATH for a test, restored when it ends.
class PathForTest {
public:
    explicit PathForTest(const QString &path)
        : old_(qgetenv("PATH"))
    {
        qputenv("PATH", path.toLocal8Bit());
    }
    ~PathForTest() { qputenv("PATH", old_); }
    PathForTest(const PathForTest &) = delete;
    PathForTest &operator=(const PathForTest &) = delete;

private:
    QByteArray old_;
};

// A stand-in pdflatex in `folder` that runs `script` (sh).
bool WriteStandIn(const QString &folder, const QByteArray &script)
{
    QFile file(QDir(folder).filePath(QStringLiteral("pdflatex")));
    if (!file.open(QIODevice::WriteOnly) || file.write("#!/bin/sh\n" + script) < 0)
        return false;
    file.close();
    return file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// What the window shows and keeps: the editor's text and undo steps, the
// fields, the check box and the matrix that the last Compute command read.
struct WindowState {
    QString editor;
    int editorUndoSteps;
    QString order;
    QString path;
    bool checked;
    std::vector<double> lastRead;

    static WindowState Now()
    {
        return {Form2->Memo1->toPlainText(),   Form2->Memo1->document()->availableUndoSteps(),
                Form2->Edit1->text(),          Form2->Edit2->text(),
                Form2->CheckBox1->isChecked(), LastReadMatrix.entered};
    }
    bool operator==(const WindowState &) const = default;
};

// The sheet that the dialog writes for `count` draws with CountingSeeds(),
// drawn again here; `steps` gives each matrix's steps from the helper.
bool ExpectedSheet(int count, const ExerciseBounds &bounds, bool steps, QByteArray *bytes)
{
    WorksheetDraw draw(bounds, count, CountingSeeds());
    while (draw.Next()) { }
    if (!draw.succeeded())
        return false;
    Worksheet sheet{DefaultTitle, draw.matrices(), {}};
    for (const ExerciseMatrix &matrix : steps ? draw.matrices() : std::vector<ExerciseMatrix>{}) {
        ViewRequest request;
        request.order = matrix.order;
        request.entered.assign(matrix.elements.begin(), matrix.elements.end());
        StepsText text(request);
        if (!steps_fixture::RunSteps(text))
            return false;
        sheet.steps.push_back(text.latex());
    }
    *bytes = WorksheetLatex(sheet).toUtf8();
    return true;
}

} // namespace

class TestWorksheetDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void theDialog();
    void defaults_data();
    void defaults();
    void stepsOnlyToOrder4();
    void settingsSharedWithTheExerciseDialog();
    void saveWritesTheSheetAndItsPdf();
    void theStepsFromTheHelper();
    void anExistingFile_data();
    void anExistingFile();
    void cancelWhileDrawing();
    void cancelWhilePdflatexRuns();
    void pdflatexMissingOrFailing_data();
    void pdflatexMissingOrFailing();
    void notEnoughDifferentMatrices();
    void titleRefused_data();
    void titleRefused();
    void fileNotWritable_data();
    void fileNotWritable();
    void browse();

private:
    QTemporaryDir noPdflatex_; // an empty folder for the PATH
    QTemporaryDir *dir_ = nullptr;
};

void TestWorksheetDialog::initTestCase()
{
    QVERIFY(noPdflatex_.isValid());
    QVERIFY(OpenActiveForm2());
}

void TestWorksheetDialog::init()
{
    dir_ = new QTemporaryDir;
    QVERIFY(dir_->isValid());
    Form2->Edit2->setText(dir_->filePath(QStringLiteral("wynik.txt")));
    Form2->Edit1->setText(QStringLiteral("3"));
    QVERIFY(ActivateForm2());
}

void TestWorksheetDialog::cleanup()
{
    delete dir_;
    dir_ = nullptr;
}

// Modal over the window, titled, its labels' letters taking the focus to
// their boxes, every letter of the dialog different, Tab from the top down,
// Zapisz the default button and Otwórz PDF disabled before a PDF exists.
void TestWorksheetDialog::theDialog()
{
    QVERIFY(WithWorksheet([](WorksheetDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Arkusz ćwiczeń"));
        QVERIFY(dialog->isModal());
        QCOMPARE(dialog->parentWidget(), Form2);

        const std::vector<std::pair<QString, QWidget *>> rows = {
            {QStringLiteral("&Liczba zadań:"), Box(dialog, "count")},
            {QStringLiteral("&Stopień:"), Box(dialog, "order")},
            {QStringLiteral("Wy&znacznik:"), Box(dialog, "determinant")},
            {QStringLiteral("Elementy macierzy co do &modułu najwyżej:"), Box(dialog, "elementBound")},
            {QStringLiteral("Elementy macierzy &dołączonej co do modułu najwyżej:"), Box(dialog, "adjugateBound")},
            {QStringLiteral("&Tytuł:"), Child<QLineEdit>(dialog, "title")},
            {QStringLiteral("&Plik:"), Child<QLineEdit>(dialog, "file")},
        };
        for (const auto &[caption, box] : rows) {
            const QList<QLabel *> labels = dialog->findChildren<QLabel *>();
            const auto label = std::find_if(labels.cbegin(), labels.cend(),
                                            [&](const QLabel *l) { return l->text() == caption; });
            QVERIFY2(label != labels.cend(), qPrintable(caption));
            QCOMPARE((*label)->buddy(), box);
        }
        QCOMPARE(Child<QCheckBox>(dialog, "steps")->text(), QStringLiteral("Odpowiedzi z &krokami eliminacji"));
        QCOMPARE(Button(dialog, "browse")->text(), QStringLiteral("Prze&glądaj…"));
        QCOMPARE(Button(dialog, "save")->text(), QStringLiteral("Zap&isz"));
        QCOMPARE(Button(dialog, "cancel")->text(), QStringLiteral("&Anuluj"));
        QCOMPARE(Button(dialog, "openPdf")->text(), QStringLiteral("&Otwórz PDF"));
        QVERIFY(Button(dialog, "save")->isDefault());
        QVERIFY(!Button(dialog, "openPdf")->isEnabled());

        // Each letter once: L, S, z, m, d, T, k, P, g, i, A and O.
        QStringList letters;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            letters << label->text();
        for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
            letters << button->text();
        QSet<QChar> marked;
        int markedCount = 0;
        for (const QString &text : letters) {
            if (const qsizetype at = text.indexOf(u'&'); at >= 0 && at + 1 < text.size()) {
                marked.insert(text[at + 1].toLower());
                ++markedCount;
            }
        }
        QCOMPARE(markedCount, 12);
        QCOMPARE(marked, (QSet<QChar>{u'l', u's', u'z', u'm', u'd', u't', u'k', u'p', u'g', u'i', u'a', u'o'}));

        // The letters reach their boxes; Tab goes down through them all.
        QTest::keyClick(dialog, Qt::Key_T, Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), Child<QLineEdit>(dialog, "title"));
        Box(dialog, "count")->setFocus();
        const std::vector<QWidget *> order = {Box(dialog, "order"),
                                              Box(dialog, "determinant"),
                                              Box(dialog, "elementBound"),
                                              Box(dialog, "adjugateBound"),
                                              Child<QLineEdit>(dialog, "title"),
                                              Child<QCheckBox>(dialog, "steps"),
                                              Child<QLineEdit>(dialog, "file"),
                                              Button(dialog, "browse"),
                                              Button(dialog, "save"),
                                              Button(dialog, "cancel")};
        for (QWidget *next : order) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget(), next);
        }
    }));
}

void TestWorksheetDialog::defaults_data()
{
    QTest::addColumn<QString>("orderField");
    QTest::addColumn<QString>("resultPath"); // "DIR/" for the test's folder
    QTest::addColumn<int>("order");
    QTest::addColumn<QString>("file");

    QTest::newRow("order 4") << "4"
                             << "DIR/wynik.txt" << 4 << "DIR/arkusz.tex";
    QTest::newRow("order 10, the largest") << "10"
                                           << "DIR/wynik.txt" << 10 << "DIR/arkusz.tex";
    QTest::newRow("order 11: above a sheet's") << "11"
                                               << "DIR/wynik.txt" << 3 << "DIR/arkusz.tex";
    QTest::newRow("order 0") << "0"
                             << "DIR/wynik.txt" << 3 << "DIR/arkusz.tex";
    QTest::newRow("no order, a bare file name") << ""
                                                << "wynik.txt" << 3 << "arkusz.tex";
    QTest::newRow("not an order, a relative folder") << "x"
                                                     << "wyniki/wynik.txt" << 3 << "wyniki/arkusz.tex";
}

// The order from the order field, the file in the result path's folder,
// and the other boxes' own defaults.
void TestWorksheetDialog::defaults()
{
    QFETCH(QString, orderField);
    QFETCH(QString, resultPath);
    QFETCH(int, order);
    QFETCH(QString, file);
    const QString dir = dir_->path() + QLatin1Char('/');
    Form2->Edit1->setText(orderField);
    Form2->Edit2->setText(resultPath.replace(QStringLiteral("DIR/"), dir));
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        QCOMPARE(Box(dialog, "count")->value(), 6);
        QCOMPARE(Box(dialog, "count")->minimum(), 1);
        QCOMPARE(Box(dialog, "count")->maximum(), 50);
        QCOMPARE(Box(dialog, "order")->value(), order);
        QCOMPARE(Box(dialog, "order")->minimum(), 1);
        QCOMPARE(Box(dialog, "order")->maximum(), 10);
        QCOMPARE(Child<QLineEdit>(dialog, "title")->text(), DefaultTitle);
        QVERIFY(!Child<QCheckBox>(dialog, "steps")->isChecked());
        QCOMPARE(Child<QLineEdit>(dialog, "file")->text(), file.replace(QStringLiteral("DIR/"), dir));
        QCOMPARE(QApplication::focusWidget(), Box(dialog, "count"));
    }));
}

void TestWorksheetDialog::stepsOnlyToOrder4()
{
    QVERIFY(WithWorksheet([](WorksheetDialog *dialog) {
        auto *steps = Child<QCheckBox>(dialog, "steps");
        for (int order = 1; order <= 10; ++order) {
            Box(dialog, "order")->setValue(order);
            QCOMPARE(steps->isEnabled(), order <= 4);
            QCOMPARE(steps->toolTip(), order <= 4 ? QString() : StepsTip);
        }
    }));
}

// What Wstaw of the exercise matrix's dialog used, the worksheet offers,
// and what the worksheet wrote a sheet with, Wstaw offers.
void TestWorksheetDialog::settingsSharedWithTheExerciseDialog()
{
    const PathForTest path(noPdflatex_.path());
    const auto inExerciseDialog = [](const std::function<void(ExerciseDialog *)> &act) {
        bool came = false;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            auto *dialog = qobject_cast<ExerciseDialog *>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible())
                return;
            poll.stop();
            came = true;
            act(dialog);
            if (dialog->isVisible())
                dialog->reject();
        });
        poll.start(10);
        PressInMenu(Qt::Key_N);
        return came;
    };
    QVERIFY(inExerciseDialog([](ExerciseDialog *dialog) {
        dialog->findChild<QSpinBox *>(QStringLiteral("determinant"))->setValue(2);
        dialog->findChild<QSpinBox *>(QStringLiteral("elementBound"))->setValue(5);
        dialog->findChild<QSpinBox *>(QStringLiteral("adjugateBound"))->setValue(30);
        QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("insert")), Qt::LeftButton);
    }));
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        QCOMPARE(Box(dialog, "determinant")->value(), 2);
        QCOMPARE(Box(dialog, "elementBound")->value(), 5);
        QCOMPARE(Box(dialog, "adjugateBound")->value(), 30);
        SetUp(dialog, 2, {2, -3, 4, 40}, dir_->filePath(QStringLiteral("arkusz.tex")));
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Zapisano arkusz: arkusz.tex") + NotInstalled);
    }));
    QVERIFY(inExerciseDialog([](ExerciseDialog *dialog) {
        QCOMPARE(dialog->Bounds().determinant, -3);
        QCOMPARE(dialog->Bounds().elementBound, 4);
        QCOMPARE(dialog->Bounds().adjugateBound, 40);
        QCOMPARE(dialog->Bounds().order, 3); // the order field's, not the sheet's
    }));
}

// The sheet of the draws, byte for byte, its PDF beside it and nothing else
// in the folder; the window as it was, and no result file.
void TestWorksheetDialog::saveWritesTheSheetAndItsPdf()
{
    const QString pdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    QVERIFY2(!pdflatex.isEmpty(), "pdflatex, from Debian's texlive-latex-base");
    const PathForTest path(QFileInfo(pdflatex).absolutePath());
    const ExerciseBounds bounds{3, -12, 9, 9};
    QByteArray expected;
    QVERIFY(ExpectedSheet(4, bounds, false, &expected));
    const WindowState before = WindowState::Now();

    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 4, bounds, dir_->filePath(QStringLiteral("arkusz.tex")));
        dialog->SetSeedSource(CountingSeeds());
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Zapisano arkusz: arkusz.tex i arkusz.pdf."));
        QVERIFY(Button(dialog, "openPdf")->isEnabled());
        QVERIFY(dialog->isVisible());
        QVERIFY(Button(dialog, "save")->isEnabled());
    }));
    QCOMPARE(ReadFileBytes(dir_->filePath(QStringLiteral("arkusz.tex"))), expected);
    QVERIFY(ReadFileBytes(dir_->filePath(QStringLiteral("arkusz.pdf"))).startsWith("%PDF"));
    QCOMPARE(Names(dir_->path()), (QStringList{QStringLiteral("arkusz.pdf"), QStringLiteral("arkusz.tex")}));
    QVERIFY(WindowState::Now() == before);
}

// With the steps ticked, every exercise's steps come from the helper,
// exactly as the steps view's LaTeX gives them.
void TestWorksheetDialog::theStepsFromTheHelper()
{
    const PathForTest path(noPdflatex_.path());
    const ExerciseBounds bounds{2, 0, 9, 9};
    QByteArray expected;
    QVERIFY(ExpectedSheet(3, bounds, true, &expected));
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 3, bounds, dir_->filePath(QStringLiteral("arkusz.tex")));
        Child<QCheckBox>(dialog, "steps")->setChecked(true);
        dialog->SetSeedSource(CountingSeeds());
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Zapisano arkusz: arkusz.tex") + NotInstalled);
    }));
    QCOMPARE(ReadFileBytes(dir_->filePath(QStringLiteral("arkusz.tex"))), expected);
}

void TestWorksheetDialog::anExistingFile_data()
{
    QTest::addColumn<bool>("replace");
    QTest::newRow("Tak: replaced") << true;
    QTest::newRow("Nie: kept, nothing drawn") << false;
}

// The question comes first, once, naming the file as typed; Nie leaves
// everything as it was.
void TestWorksheetDialog::anExistingFile()
{
    QFETCH(bool, replace);
    const PathForTest path(noPdflatex_.path());
    const QString tex = dir_->filePath(QStringLiteral("zadania.tex"));
    QFile old(tex);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("stary\n") == 6);
    old.close();

    BoxRecorder recorder;
    recorder.beforeClose = [&](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == (replace ? QStringLiteral("&Tak") : QStringLiteral("&Nie")))
                button->click();
        }
    };
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 2, {2, 1, 9, 9}, dir_->filePath(QStringLiteral("zadania")));
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), replace ? QStringLiteral("Zapisano arkusz: zadania.tex") + NotInstalled : QString());
    }));
    QCOMPARE(recorder.boxes.size(), 1);
    QCOMPARE(recorder.boxes[0].caption, QStringLiteral("Arkusz ćwiczeń"));
    QCOMPARE(recorder.boxes[0].icon, QMessageBox::Question);
    QCOMPARE(recorder.boxes[0].text, QStringLiteral("Plik zadania.tex już istnieje. Zastąpić go?"));
    QCOMPARE(recorder.boxes[0].buttonTexts, (QStringList{QStringLiteral("&Tak"), QStringLiteral("&Nie")}));
    QCOMPARE(ReadFileBytes(tex).startsWith("\\documentclass"), replace);
    QCOMPARE(Names(dir_->path()), QStringList{QStringLiteral("zadania.tex")});
}

// Anuluj between the draws closes the dialog, and nothing is written.
void TestWorksheetDialog::cancelWhileDrawing()
{
    const PathForTest path(noPdflatex_.path());
    bool stopped = false;
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        // No ±1 matrix of order 4 has the determinant 11: each draw takes
        // its whole time.
        SetUp(dialog, 50, {4, 11, 1, 1000}, dir_->filePath(QStringLiteral("arkusz.tex")));
        QTest::mouseClick(Button(dialog, "save"), Qt::LeftButton);
        QVERIFY(dialog->working());
        QVERIFY(Child<QProgressBar>(dialog, "progress")->isVisible());
        QVERIFY(Child<QLabel>(dialog, "working")->isVisible());
        QCOMPARE(Child<QLabel>(dialog, "working")->text(), QStringLiteral("Piszę arkusz…"));
        QVERIFY(!Button(dialog, "save")->isEnabled());
        QTest::qWait(400);
        QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);
        stopped = !dialog->working() && !dialog->isVisible() && dialog->result() == QDialog::Rejected;
    }));
    QVERIFY(stopped);
    QTest::qWait(500); // no draw goes on to write later
    QCOMPARE(Names(dir_->path()), QStringList());
}

// Anuluj while pdflatex runs ends it: the .tex stays, no PDF, and the line
// says so.
void TestWorksheetDialog::cancelWhilePdflatexRuns()
{
    QTemporaryDir standIn;
    const QString started = standIn.filePath(QStringLiteral("started"));
    QVERIFY(WriteStandIn(standIn.path(), "echo $$ > '" + started.toLocal8Bit() + "'\nexec sleep 60\n"));
    const PathForTest path(standIn.path() + QStringLiteral(":/usr/bin:/bin"));
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 2, {2, 1, 9, 9}, dir_->filePath(QStringLiteral("arkusz.tex")));
        QTest::mouseClick(Button(dialog, "save"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([&] { return QFile::exists(started); }, 30'000));
        QVERIFY(dialog->working());
        QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);
        QVERIFY(QTest::qWaitFor([dialog] { return !dialog->working(); }, 5'000));
        QVERIFY(dialog->isVisible());
        QCOMPARE(Line(dialog), QStringLiteral("Zapisano arkusz: arkusz.tex. Przerwano tworzenie pliku PDF."));
        QVERIFY(!Button(dialog, "openPdf")->isEnabled());
    }));
    QCOMPARE(Names(dir_->path()), QStringList{QStringLiteral("arkusz.tex")});
}

void TestWorksheetDialog::pdflatexMissingOrFailing_data()
{
    QTest::addColumn<QByteArray>("standIn"); // empty: no pdflatex on the PATH
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("missing") << QByteArray() << "arkusz.tex"
                             << QStringLiteral("Zapisano arkusz: arkusz.tex") + NotInstalled
                             << QStringList{QStringLiteral("arkusz.tex")};
    QTest::newRow("missing, .tex added") << QByteArray() << "klasa 2b"
                                         << QStringLiteral("Zapisano arkusz: klasa 2b.tex") + NotInstalled
                                         << QStringList{QStringLiteral("klasa 2b.tex")};
    QTest::newRow("failing, its log beside") << QByteArray("echo 'błąd w linii 7' > \"${4%.tex}.log\"\nexit 1\n")
                                             << "arkusz.tex" << QStringLiteral("Zapisano arkusz: arkusz.tex") + Failed
                                             << QStringList{QStringLiteral("arkusz.log"), QStringLiteral("arkusz.tex")};
}

void TestWorksheetDialog::pdflatexMissingOrFailing()
{
    QFETCH(QByteArray, standIn);
    QFETCH(QString, file);
    QFETCH(QString, line);
    QFETCH(QStringList, names);
    QTemporaryDir folder;
    if (!standIn.isEmpty())
        QVERIFY(WriteStandIn(folder.path(), standIn));
    const PathForTest path(standIn.isEmpty() ? folder.path() : folder.path() + QStringLiteral(":/usr/bin:/bin"));
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 2, {2, 1, 9, 9}, dir_->filePath(file));
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), line);
        QVERIFY(!Button(dialog, "openPdf")->isEnabled());
    }));
    QCOMPARE(Names(dir_->path()), names);
    if (!standIn.isEmpty())
        QCOMPARE(ReadFileBytes(dir_->filePath(QStringLiteral("arkusz.log"))), QByteArray("błąd w linii 7\n"));
}

// There is one matrix of order 1 with the determinant 1 and elements
// within 1: five different ones cannot be found, and nothing is written.
void TestWorksheetDialog::notEnoughDifferentMatrices()
{
    const PathForTest path(noPdflatex_.path());
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 5, {1, 1, 1, 1}, dir_->filePath(QStringLiteral("arkusz.tex")));
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Nie udało się znaleźć 5 różnych macierzy; zwiększ ograniczenia lub "
                                              "zmniejsz liczbę zadań."));
        QVERIFY(dialog->isVisible());
        QVERIFY(Button(dialog, "save")->isEnabled());
    }));
    QCOMPARE(Names(dir_->path()), QStringList());
}

void TestWorksheetDialog::titleRefused_data()
{
    QTest::addColumn<QString>("title");
    QTest::newRow("Cyrillic") << QStringLiteral("Обратная матрица");
    QTest::newRow("CJK") << QStringLiteral("逆行列");
    QTest::newRow("an emoji") << QStringLiteral("Macierze \U0001F600");
    QTest::newRow("a tab") << QStringLiteral("Klasa\t2b");
}

// A title that pdflatex could not set is refused before anything is asked
// or written.
void TestWorksheetDialog::titleRefused()
{
    QFETCH(QString, title);
    const PathForTest path(noPdflatex_.path());
    BoxRecorder recorder;
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 2, {2, 1, 9, 9}, dir_->filePath(QStringLiteral("arkusz.tex")));
        Child<QLineEdit>(dialog, "title")->setText(title);
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Tytuł może zawierać tylko litery alfabetu łacińskiego, cyfry i znaki "
                                              "interpunkcyjne."));
    }));
    QCOMPARE(recorder.boxes.size(), 0);
    QCOMPARE(Names(dir_->path()), QStringList());
}

void TestWorksheetDialog::fileNotWritable_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("questions");
    QTest::newRow("a folder that does not exist") << "nie-ma/arkusz.tex" << 0;
    QTest::newRow("a folder in the file's place") << "folder.tex" << 1;
}

// The line names the path, and nothing is written.
void TestWorksheetDialog::fileNotWritable()
{
    QFETCH(QString, file);
    QFETCH(int, questions);
    const PathForTest path(noPdflatex_.path());
    QVERIFY(QDir(dir_->path()).mkdir(QStringLiteral("folder.tex")));
    BoxRecorder recorder;
    recorder.beforeClose = [](QMessageBox *box) {
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == QStringLiteral("&Tak"))
                button->click();
        }
    };
    const QString tex = dir_->filePath(file);
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        SetUp(dialog, 2, {2, 1, 9, 9}, tex);
        QVERIFY(SaveAndWait(dialog));
        QCOMPARE(Line(dialog), QStringLiteral("Nie można zapisać pliku %1.").arg(tex));
    }));
    QCOMPARE(recorder.boxes.size(), questions);
    QCOMPARE(Names(dir_->path()), QStringList{QStringLiteral("folder.tex")});
    QCOMPARE(Names(dir_->filePath(QStringLiteral("folder.tex"))), QStringList());
}

// Przeglądaj opens a save-file dialog that asks no question of its own
// about an existing file; the file chosen goes into the line.
void TestWorksheetDialog::browse()
{
    const QString chosen = dir_->filePath(QStringLiteral("inny.tex"));
    QFile existing(chosen);
    QVERIFY(existing.open(QIODevice::WriteOnly));
    existing.close();
    QVERIFY(WithWorksheet([&](WorksheetDialog *dialog) {
        bool seen = false;
        QTimer::singleShot(0, [&] {
            QVERIFY(QTest::qWaitFor([] { return qobject_cast<QFileDialog *>(QApplication::activeModalWidget()); }));
            auto *files = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
            seen = files->acceptMode() == QFileDialog::AcceptSave
                   && files->testOption(QFileDialog::DontConfirmOverwrite);
            files->selectFile(chosen);
            static_cast<QDialog *>(files)->accept(); // QFileDialog's own is protected
        });
        QTest::mouseClick(Button(dialog, "browse"), Qt::LeftButton);
        QVERIFY(seen);
        QCOMPARE(Child<QLineEdit>(dialog, "file")->text(), chosen);
    }));
}

QTEST_MAIN(TestWorksheetDialog)
#include "tst_worksheet_dialog.moc"

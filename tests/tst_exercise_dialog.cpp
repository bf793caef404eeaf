// The editor menu's new exercise matrix, through the real window: the item,
// the dialog's boxes and keys, what Wstaw puts in and what it leaves alone,
// Undo after it, a draw that finds nothing, Compute and the exact view of
// the matrix put in, and the settings that the dialog remembers. Runs in a
// process of its own: nothing may have been read or drawn before.
#include <QApplication>
#include <QCursor>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "app/exercise_dialog.h"
#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "support/menu_dialog.h"
#include "support/window_fixture.h"
#include "views/answer_view.h"
#include "views/exact_view.h"

Q_DECLARE_METATYPE(ExerciseBounds)

namespace {

const QString ExerciseItem = QStringLiteral("&Nowa macierz do ćwiczeń…");
const QString Title = QStringLiteral("Nowa macierz do ćwiczeń");
const QString Note = QStringLiteral("Macierz dołączona to transponowana macierz dopełnień algebraicznych; gdy "
                                    "wyznacznik nie jest zerem, jest to wyznacznik razy macierz odwrotna.");
const QString NoSuchMatrix = QStringLiteral("Nie udało się znaleźć takiej macierzy; zwiększ ograniczenia.");

QSpinBox *SpinBox(const ExerciseDialog *dialog, const char *name)
{
    return dialog->findChild<QSpinBox *>(QLatin1String(name));
}

QPushButton *Button(const ExerciseDialog *dialog, const char *name)
{
    return dialog->findChild<QPushButton *>(QLatin1String(name));
}

QLabel *Label(const ExerciseDialog *dialog, const char *name)
{
    return dialog->findChild<QLabel *>(QLatin1String(name));
}

// Sets the four boxes: the order, the determinant and the two bounds.
void SetBounds(const ExerciseDialog *dialog, const ExerciseBounds &bounds)
{
    SpinBox(dialog, "order")->setValue(bounds.order);
    SpinBox(dialog, "determinant")->setValue(bounds.determinant);
    SpinBox(dialog, "elementBound")->setValue(bounds.elementBound);
    SpinBox(dialog, "adjugateBound")->setValue(bounds.adjugateBound);
}

// Chooses the new exercise matrix by its letter and runs `act` on the
// dialog once it is up; the dialog is closed when `act` leaves it open.
// False when no dialog came.
bool WithDialog(const std::function<void(ExerciseDialog *)> &act)
{
    return WithModalDialog<ExerciseDialog>([] { PressInMenu(Qt::Key_N); }, {},
                                           [&](ExerciseDialog *dialog) {
                                               act(dialog);
                                               if (dialog->isVisible())
                                                   dialog->reject();
                                               return true;
                                           });
}

// Wstaw in a dialog set to `bounds`, with the seed `seed`.
bool InsertWith(const ExerciseBounds &bounds, std::uint64_t seed)
{
    return WithDialog([&](ExerciseDialog *dialog) {
        SetBounds(dialog, bounds);
        dialog->SetSeedSource([seed] { return seed; });
        QTest::mouseClick(Button(dialog, "insert"), Qt::LeftButton);
    });
}

// The editor's text as a matrix of order n in the program's syntax, each
// row a line with every element followed by a comma and none above
// `bound`; nothing when it is not one.
std::optional<std::vector<std::vector<int>>> EditorMatrix(int n, int bound)
{
    const QString text = Form2->Memo1->toPlainText();
    const QRegularExpression row(QStringLiteral("^(-?[0-9]+,){%1}$").arg(n));
    QStringList lines = text.split(u'\n');
    if (lines.size() != n + 1 || !lines.takeLast().isEmpty())
        return std::nullopt;
    std::vector<std::vector<int>> matrix;
    for (const QString &line : lines) {
        if (!row.match(line).hasMatch())
            return std::nullopt;
        std::vector<int> elements;
        for (const QString &element : line.split(u',', Qt::SkipEmptyParts)) {
            elements.push_back(element.toInt());
            if (std::abs(elements.back()) > bound)
                return std::nullopt;
        }
        matrix.push_back(elements);
    }
    return matrix;
}

// What the window shows and keeps, apart from the editor's matrix: the
// editor's text and undo steps, the fields with theirs, the check box and
// the matrix that the last Compute command read.
struct WindowState {
    QString editor;
    int editorUndoSteps;
    QString order;
    bool orderUndo;
    QString path;
    bool checked;
    std::vector<double> lastRead;

    static WindowState Now()
    {
        return {Form2->Memo1->toPlainText(), Form2->Memo1->document()->availableUndoSteps(),
                Form2->Edit1->text(),        Form2->Edit1->isUndoAvailable(),
                Form2->Edit2->text(),        Form2->CheckBox1->isChecked(),
                LastReadMatrix.entered};
    }
    bool operator==(const WindowState &) const = default;
};

// The exact view's whole text of the matrix last read, opened from the
// editor's menu by its letter.
QString ExactViewText()
{
    QString whole = QStringLiteral("<no view>");
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto *view = qobject_cast<AnswerView *>(QApplication::activeModalWidget());
        if (!view || (view->working() && waited.elapsed() < 60'000))
            return;
        poll.stop();
        whole = view->run().text().whole();
        QTest::keyClick(view, Qt::Key_Escape);
    });
    poll.start(20);
    PressInMenu(Qt::Key_O);
    return whole;
}

} // namespace

class TestExerciseDialog : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        // Where settings kept on disk would go.
        QVERIFY(config_.isValid());
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config_.path()));
        QVERIFY(OpenActiveForm2());
    }
    void init()
    {
        QVERIFY(ActivateForm2());
        Form2->Edit2->setText(dir_.filePath(QStringLiteral("wynik.txt")));
        Form2->CheckBox1->setChecked(false);
    }

    void theItemAndTheDialog();
    void defaultOrder_data();
    void defaultOrder();
    void insertPutsTheMatrixIn_data();
    void insertPutsTheMatrixIn();
    void cancelChangesNothing_data();
    void cancelChangesNothing();
    void noSuchMatrix();
    void computeThenTheExactView_data();
    void computeThenTheExactView();
    void everyInsertDrawsAfresh();
    void remembersTheLastDraw();

private:
    QTemporaryDir dir_;
    QTemporaryDir config_;
};

// The menu's last items, after a separator, the new exercise matrix and the
// worksheet, can be chosen before any matrix has been read; the first one's
// letter opens its dialog, modal over the window, with its four boxes, each
// label's letter taking the focus to its box, Tab going from the top down,
// the note under them, and Wstaw the default button.
void TestExerciseDialog::theItemAndTheDialog()
{
    QStringList captions;
    bool lastEnabled = false;
    PressInMenu(Qt::Key_Escape, &captions, &lastEnabled);
    QVERIFY(captions.size() > 2);
    QCOMPARE(captions.sliced(captions.size() - 3),
             (QStringList{QStringLiteral("-"), ExerciseItem, QStringLiteral("&Arkusz ćwiczeń…")}));
    QVERIFY(lastEnabled);
    QCOMPARE(LastReadMatrix.order, 0);

    struct Row {
        const char *box;
        QString label;
        int minimum, maximum, value;
        Qt::Key letter;
    };
    const std::vector<Row> rows{
        {"order", QStringLiteral("&Stopień:"), 1, 50, 3, Qt::Key_S},
        {"determinant", QStringLiteral("Wy&znacznik:"), -1000, 1000, 1, Qt::Key_Z},
        {"elementBound", QStringLiteral("Elementy macierzy co do &modułu najwyżej:"), 1, 1000, 9, Qt::Key_M},
        {"adjugateBound", QStringLiteral("Elementy macierzy &dołączonej co do modułu najwyżej:"), 1, 1'000'000, 9,
         Qt::Key_D},
    };
    Form2->Edit1->setText(QString());
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        QCOMPARE(dialog->windowTitle(), Title);
        QCOMPARE(dialog->parentWidget(), Form2);
        QCOMPARE(dialog->windowModality(), Qt::ApplicationModal);
        QVERIFY(TakesKeys(dialog));
        QCOMPARE(QApplication::focusWidget(), SpinBox(dialog, "order"));
        for (const Row &row : rows) {
            QSpinBox *box = SpinBox(dialog, row.box);
            QVERIFY2(box, row.box);
            QCOMPARE(QApplication::focusWidget(), box); // Tab from the box above
            QCOMPARE(box->minimum(), row.minimum);
            QCOMPARE(box->maximum(), row.maximum);
            QCOMPARE(box->value(), row.value);
            QLabel *label = nullptr;
            for (QLabel *candidate : dialog->findChildren<QLabel *>()) {
                if (candidate->buddy() == box)
                    label = candidate;
            }
            QVERIFY2(label, row.box);
            QCOMPARE(label->text(), row.label);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), Button(dialog, "insert"));
        for (const Row &row : rows) {
            QTest::keyClick(QApplication::focusWidget(), row.letter, Qt::AltModifier);
            QCOMPARE(QApplication::focusWidget(), SpinBox(dialog, row.box));
        }
        QCOMPARE(Label(dialog, "note")->text(), Note);
        QVERIFY(Label(dialog, "note")->isVisible());
        QVERIFY(!Label(dialog, "failure")->isVisible());
        QCOMPARE(Button(dialog, "insert")->text(), QStringLiteral("&Wstaw"));
        QVERIFY(Button(dialog, "insert")->isDefault());
        QCOMPARE(Button(dialog, "cancel")->text(), QStringLiteral("&Anuluj"));
        QTest::keyClick(dialog, Qt::Key_Escape);
        QVERIFY(!dialog->isVisible());
    }));
}

void TestExerciseDialog::defaultOrder_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("order");

    QTest::newRow("a valid order") << "7" << 7;
    QTest::newRow("leading spaces") << "  12" << 12;
    QTest::newRow("hexadecimal") << "$A" << 10;
    QTest::newRow("the largest") << "50" << 50;
    QTest::newRow("empty") << "" << 3;
    QTest::newRow("above 50") << "60" << 3;
    QTest::newRow("zero") << "0" << 3;
    QTest::newRow("negative") << "-4" << 3;
    QTest::newRow("not an order") << "4a" << 3;
}

// The order offered first is the order field's when Compute would read it
// as an order of 1 to 50, and 3 otherwise.
void TestExerciseDialog::defaultOrder()
{
    QFETCH(QString, field);
    QFETCH(int, order);

    Form2->Edit1->setText(field);
    int offered = 0;
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) { offered = SpinBox(dialog, "order")->value(); }));
    QCOMPARE(offered, order);
    QCOMPARE(Form2->Edit1->text(), field);
}

void TestExerciseDialog::insertPutsTheMatrixIn_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");
    QTest::addColumn<QString>("press"); // how Wstaw is pressed

    QTest::newRow("the defaults, clicked") << ExerciseBounds{3, 1, 9, 9} << "click";
    QTest::newRow("d = -12 at order 5, by Enter in a box") << ExerciseBounds{5, -12, 9, 9} << "Enter";
    QTest::newRow("order 1, by Alt+W") << ExerciseBounds{1, 5, 9, 9} << "Alt+W";
    QTest::newRow("order 2, the tightest bounds") << ExerciseBounds{2, 2, 1, 1} << "click";
    QTest::newRow("singular") << ExerciseBounds{4, 0, 9, 9} << "click";
    QTest::newRow("order 50") << ExerciseBounds{50, 1, 9, 9} << "click";
}

// Wstaw puts the rows into the editor and the order into its field, each as
// one undo step, under a busy cursor, with a seed taken once; nothing else
// changes: no command runs, no file is written. Ctrl+Z in the editor and in
// the field brings back what they held.
void TestExerciseDialog::insertPutsTheMatrixIn()
{
    QFETCH(ExerciseBounds, bounds);
    QFETCH(QString, press);

    Form2->Memo1->setPlainText(QStringLiteral("1,2,\ntyped"));
    Form2->Edit1->setText(QStringLiteral("7"));
    Form2->CheckBox1->setChecked(true);
    const WindowState before = WindowState::Now();

    int seeds = 0;
    bool busy = false;
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        QVERIFY(TakesKeys(dialog));
        SetBounds(dialog, bounds);
        dialog->SetSeedSource([&] {
            ++seeds;
            busy = QGuiApplication::overrideCursor() && QGuiApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return std::uint64_t(27);
        });
        if (press == QLatin1String("click"))
            QTest::mouseClick(Button(dialog, "insert"), Qt::LeftButton);
        else if (press == QLatin1String("Enter"))
            QTest::keyClick(SpinBox(dialog, "determinant"), Qt::Key_Return);
        else
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_W, Qt::AltModifier);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }));
    QCOMPARE(seeds, 1);
    QVERIFY(busy);
    QVERIFY(!QGuiApplication::overrideCursor());

    const auto matrix = EditorMatrix(bounds.order, bounds.elementBound);
    QVERIFY2(matrix, qPrintable(Form2->Memo1->toPlainText()));
    if (bounds.order == 1)
        QCOMPARE(Form2->Memo1->toPlainText(), QStringLiteral("5,\n"));
    QCOMPARE(Form2->Edit1->text(), QString::number(bounds.order));
    WindowState after = WindowState::Now();
    QCOMPARE(after.path, before.path);
    QCOMPARE(after.checked, before.checked);
    QCOMPARE(after.lastRead, before.lastRead);
    QCOMPARE(QDir(dir_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());

    Form2->Memo1->setFocus();
    QTest::keyClick(Form2->Memo1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form2->Memo1->toPlainText(), before.editor);
    Form2->Edit1->setFocus();
    QTest::keyClick(Form2->Edit1, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(Form2->Edit1->text(), before.order);
}

void TestExerciseDialog::cancelChangesNothing_data()
{
    QTest::addColumn<QString>("press");

    QTest::newRow("Anuluj") << "Anuluj";
    QTest::newRow("Alt+A") << "Alt+A";
    QTest::newRow("Escape") << "Escape";
}

// Anuluj and Escape close the dialog, whatever its boxes say, and change
// nothing in the window: neither a text nor an undo step.
void TestExerciseDialog::cancelChangesNothing()
{
    QFETCH(QString, press);

    Form2->Memo1->setPlainText(QStringLiteral("1,2,\n3,4,"));
    QTest::keyClicks(Form2->Memo1, "5");
    Form2->Edit1->setText(QStringLiteral("2"));
    const WindowState before = WindowState::Now();
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        QVERIFY(TakesKeys(dialog));
        SetBounds(dialog, {4, 6, 9, 9});
        if (press == QLatin1String("Anuluj"))
            QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);
        else if (press == QLatin1String("Alt+A"))
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
        else
            QTest::keyClick(SpinBox(dialog, "order"), Qt::Key_Escape);
        QTRY_VERIFY(!dialog->isVisible());
        QCOMPARE(dialog->result(), int(QDialog::Rejected));
    }));
    QVERIFY(WindowState::Now() == before);
}

// Order 1 with d = 12 and b = 9 has no matrix: Wstaw keeps the dialog open
// and says so, and every press changes nothing.
void TestExerciseDialog::noSuchMatrix()
{
    Form2->Memo1->setPlainText(QStringLiteral("1,"));
    Form2->Edit1->setText(QStringLiteral("1"));
    const WindowState before = WindowState::Now();
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        SetBounds(dialog, {1, 12, 9, 9});
        for (int press = 0; press < 2; ++press) {
            QTest::mouseClick(Button(dialog, "insert"), Qt::LeftButton);
            QVERIFY(dialog->isVisible());
            QVERIFY(Label(dialog, "failure")->isVisible());
            QCOMPARE(Label(dialog, "failure")->text(), NoSuchMatrix);
            QVERIFY(!dialog->Matrix());
            QVERIFY(WindowState::Now() == before);
        }
        QCOMPARE(SpinBox(dialog, "determinant")->value(), 12);
        QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);
    }));
    QVERIFY(WindowState::Now() == before);
}

void TestExerciseDialog::computeThenTheExactView_data()
{
    QTest::addColumn<ExerciseBounds>("bounds");

    QTest::newRow("the defaults") << ExerciseBounds{3, 1, 9, 9};
    QTest::newRow("d = -12 at order 4") << ExerciseBounds{4, -12, 9, 9};
    QTest::newRow("d = 6 at order 6, wide adjugate") << ExerciseBounds{6, 6, 5, 100};
}

// Licz after Wstaw goes as for a typed matrix: it writes the file and the
// report of that matrix, and the exact view of it gives the determinant
// asked for.
void TestExerciseDialog::computeThenTheExactView()
{
    QFETCH(ExerciseBounds, bounds);

    const QString path = dir_.filePath(QStringLiteral("wynik.txt"));
    QFile::remove(path);
    QVERIFY(InsertWith(bounds, 5));
    const auto matrix = EditorMatrix(bounds.order, bounds.elementBound);
    QVERIFY2(matrix, qPrintable(Form2->Memo1->toPlainText()));

    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    QCOMPARE(recorder.texts(), QStringList());
    QStringList entered;
    for (const std::vector<int> &row : *matrix) {
        QString line;
        for (int element : row)
            line += QStringLiteral("%1.00").arg(element).prepend(QString(element < 0 ? 5 : 6, u' '));
        entered << line;
    }
    const auto report = ReportInEditor(bounds.order);
    QVERIFY2(report, qPrintable(Form2->Memo1->toPlainText()));
    QCOMPARE(report->entered, entered);
    QCOMPARE(ReadFileBytes(path).count("\r\n"), bounds.order);

    const QStringList exact = ExactViewText().split(u'\n');
    QVERIFY2(exact.contains(QStringLiteral("Wyznacznik: %1").arg(bounds.determinant)), qPrintable(exact.join(u'\n')));
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

// Each Wstaw takes a seed of its own: different seeds give different
// matrices, the same seed the same one, and the system's source, which the
// dialog uses unless told otherwise, differs from press to press.
void TestExerciseDialog::everyInsertDrawsAfresh()
{
    const ExerciseBounds bounds{3, 1, 9, 9};
    QVERIFY(InsertWith(bounds, 1));
    const QString first = Form2->Memo1->toPlainText();
    QVERIFY(InsertWith(bounds, 2));
    const QString second = Form2->Memo1->toPlainText();
    QVERIFY(InsertWith(bounds, 1));
    QCOMPARE(Form2->Memo1->toPlainText(), first);
    QVERIFY(first != second);

    QStringList drawn;
    for (int press = 0; press < 2; ++press) {
        QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
            SetBounds(dialog, {5, 1, 9, 9});
            QTest::mouseClick(Button(dialog, "insert"), Qt::LeftButton);
        }));
        QVERIFY(EditorMatrix(5, 9));
        drawn << Form2->Memo1->toPlainText();
    }
    QVERIFY(drawn[0] != drawn[1]);
}

// The dialog opens with the determinant and both bounds of the last Wstaw
// that put a matrix in, and the order field's order; Anuluj and a Wstaw that
// finds nothing leave them. Nothing of it goes to disk. (The first test saw
// the defaults before any draw.)
void TestExerciseDialog::remembersTheLastDraw()
{
    const auto boxes = [] {
        ExerciseBounds shown;
        if (!WithDialog([&](ExerciseDialog *dialog) { shown = dialog->Bounds(); }))
            shown.order = -1;
        return shown;
    };
    const auto equal = [](const ExerciseBounds &left, const ExerciseBounds &right) {
        return left.order == right.order && left.determinant == right.determinant
               && left.elementBound == right.elementBound && left.adjugateBound == right.adjugateBound;
    };

    QVERIFY(InsertWith({4, -7, 20, 500}, 3));
    QCOMPARE(Form2->Edit1->text(), QStringLiteral("4"));
    Form2->Edit1->setText(QStringLiteral("6"));
    QVERIFY(equal(boxes(), {6, -7, 20, 500}));

    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        SetBounds(dialog, {5, 3, 4, 40});
        QTest::mouseClick(Button(dialog, "cancel"), Qt::LeftButton);
    }));
    QVERIFY(WithDialog([&](ExerciseDialog *dialog) {
        SetBounds(dialog, {1, 12, 9, 9});
        QTest::mouseClick(Button(dialog, "insert"), Qt::LeftButton);
        QVERIFY(Label(dialog, "failure")->isVisible());
    }));
    Form2->Edit1->setText(QStringLiteral("x"));
    QVERIFY(equal(boxes(), {3, -7, 20, 500}));

    QVERIFY(InsertWith({2, 0, 9, 1}, 4));
    QVERIFY(equal(boxes(), {2, 0, 9, 1}));
    QCOMPARE(QDir(config_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

QTEST_MAIN(TestExerciseDialog)
#include "tst_exercise_dialog.moc"

// Opens the window, runs Example 1 and saves the window's picture to the
// file named by the first argument, the exact view of Example 1 to the
// second and its steps view to the third, if given, and the worksheet's
// dialog with the sample sheet that it writes to the fourth and the fifth:
// the README's screenshots (`make screenshot`). The exact helper is looked for beside
// this program.
#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>

#include <cstdint>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "app/worksheet_dialog.h"
#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"
#include "view_texts/steps_text.h"
#include "views/answer_view.h"
#include "views/exact_view.h"
#include "views/steps_view.h"

namespace {

// The worksheet's dialog writing a sheet of six exercises of order 3 with
// the steps, drawn from fixed seeds, into `tex` (and its PDF beside it,
// where pdflatex is installed); its picture, with the line that says so, to
// `picture`.
bool WriteSampleSheet(QWidget *window, const char *picture, const char *tex)
{
    WorksheetDialog dialog(window, QStringLiteral("3"), QString(), ExactHelperPath());
    dialog.SetSeedSource([seed = std::uint64_t(0)]() mutable { return ++seed; });
    dialog.findChild<QSpinBox *>(QStringLiteral("determinant"))->setValue(-12);
    dialog.findChild<QCheckBox *>(QStringLiteral("steps"))->setChecked(true);
    dialog.findChild<QLineEdit *>(QStringLiteral("file"))->setText(QString::fromLocal8Bit(tex));
    dialog.show();
    if (!QTest::qWaitForWindowExposed(&dialog))
        return false;
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("save")), Qt::LeftButton);
    if (!QTest::qWaitFor([&dialog] { return !dialog.working(); }, 120'000))
        return false;
    QTest::qWait(50);
    return dialog.grab().save(QString::fromLocal8Bit(picture));
}

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: screenshot <window.png> [<exact-view.png> [<steps-view.png> "
                  "[<worksheet-dialog.png> <worksheet.tex>]]]");
        return 2;
    }
    TForm2 window;
    Form2 = &window;
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        return 1;
    QTest::mouseClick(window.BitBtn2, Qt::LeftButton);
    QTest::qWait(50);
    if (!window.grab().save(QString::fromLocal8Bit(argv[1])))
        return 1;
    if (argc < 3)
        return 0;
    // A view of the last read matrix, as its menu item opens it.
    const auto grabView = [&window](AnswerText &text, const QString &title, const char *file) {
        AnswerView view(&window, title, text, ExactHelperPath());
        view.show();
        if (!QTest::qWaitFor([&view] { return !view.working(); }, 10000))
            return false;
        QTest::qWait(50);
        return view.grab().save(QString::fromLocal8Bit(file));
    };
    ExactText exact(LastReadMatrix, DecimalSeparator());
    if (!grabView(exact, ExactViewTitle(), argv[2]))
        return 1;
    if (argc < 4)
        return 0;
    StepsText steps(LastReadMatrix);
    if (!grabView(steps, StepsViewTitle(), argv[3]))
        return 1;
    if (argc < 6)
        return 0;
    return WriteSampleSheet(&window, argv[4], argv[5]) ? 0 : 1;
}

// Opens the window, runs Example 1 and saves the window's picture to the
// file named by the first argument, the exact view of Example 1 to the
// second and its steps view to the third, if given: the README's
// screenshots (`make screenshot`). The exact helper is looked for beside
// this program.
#include <QApplication>
#include <QPixmap>
#include <QTest>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "text/decimal_separator.h"
#include "view_texts/exact_text.h"
#include "view_texts/steps_text.h"
#include "views/answer_view.h"
#include "views/exact_view.h"
#include "views/steps_view.h"

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    if (argc < 2) {
        qCritical("usage: screenshot <window.png> [<exact-view.png> [<steps-view.png>]]");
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
    return grabView(steps, StepsViewTitle(), argv[3]) ? 0 : 1;
}

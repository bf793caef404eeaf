// The Compute command: order, line count, then the matrix procedures in turn.
#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "app/read_matrix.h"
#include "app/save_result.h"
#include "app/show_result.h"
#include "matrix/workspace.h"
#include "platform/announce.h"
#include "platform/error_box.h"
#include "platform/memo_lines.h"
#include "text/order_text.h"
#include "text/path_parts.h"

namespace {

// Step 7 on every way out, also when a step throws to the safety net: a
// stale order would carry into the next command.
struct BackToIdle {
    ~BackToIdle() { MatrixOrder = 0; }
};

// What a screen reader hears once SaveResult has run: the report or the
// singular line, and the name of the file written, when it wrote one.
// Otherwise an error box has said what went wrong, and nothing is added.
void AnnounceSaved(QWidget *window, bool reported)
{
    const QString &path = SavedResultFile();
    if (path.isEmpty())
        return;
    const QString name = path.mid(ExtractFileDir(path).size());
    if (reported) {
        Announce(window, QStringLiteral("Obliczono macierz odwrotną stopnia ") + QString::number(MatrixOrder)
                             + QStringLiteral(" i zapisano ją w pliku ") + name
                             + QStringLiteral(". Raport jest w polu Macierz."));
    } else {
        Announce(window, QStringLiteral("Macierz osobliwa !!! Zapisano to w pliku ") + name + QLatin1Char('.'));
    }
}

} // namespace

void TForm2::Button1Click(QObject *)
{
    const BackToIdle idle;
    TMatrix local; // not cleared: ReadMatrix fills what is read
    // Undo reaches back to the editor as this command finds it, once the
    // command changes it; a command that stops at a check takes nothing.
    const MemoFreshHistory fresh(Memo1);

    // 1. Order.
    const auto order = OrderTextToInt(Edit1->text());
    if (order)
        MatrixOrder = *order;
    else
        ShowErrorBox(QStringLiteral("Źle podany stopień macierzy !!!"));

    // 2. An order of 0 or less ends the command without a message.
    if (MatrixOrder > 0) {
        // 3. Line count.
        if (MemoLineCount(Memo1) != MatrixOrder) {
            ShowErrorBox(QStringLiteral("Źle podane elementy do macierz !!!") + QChar(u'\r')
                         + QStringLiteral("Stopień macierzy wynosi '") + Edit1->text()
                         + QStringLiteral("' więc podaj tyle wierszy i po tyle elemetnów w każdym wierszu !!!"));
        } else if (MatrixOrder > MaxOrder) {
            // The workspace holds no larger matrix.
            ShowErrorBox(QStringLiteral("Stopień macierzy nie może być większy niż 50 !!!"));
        } else {
            // 4. Read; 5. copy whole, whatever the verdict.
            ReadMatrix(local);
            WorkMatrix = local;
            // What the exact view will show of this command.
            if (DataValid)
                RecordReadMatrix();
            // 6. The result file, then the report, while the data hold.
            const bool saving = DataValid;
            if (DataValid)
                SaveResult();
            if (DataValid)
                ShowResult();
            if (saving)
                AnnounceSaved(this, DataValid);
        }
    } else if (order) {
        // Silent on screen; a screen reader is told why nothing happened.
        Announce(this, QStringLiteral("Stopień macierzy wynosi ") + Edit1->text()
                           + QStringLiteral(", więc nic nie obliczono."));
    }

    // 7. Back to idle: `idle` sets the order to 0.
}

#include "app/read_matrix.h"

#include "app/form2.h"
#include "platform/error_box.h"
#include "platform/memo_lines.h"
#include "text/element_text.h"

namespace {

bool IsMatrixCharacter(QChar ch)
{
    const char16_t c = ch.unicode();
    return (c >= u'0' && c <= u'9') || c == u',' || c == u'-';
}

} // namespace

void ReadMatrix(TMatrix &local)
{
    // 1. Start.
    DataValid = true;

    // 2. Character check: one box for each line holding a bad character.
    const int lines = MemoLineCount(Form2->Memo1);
    for (int r = 0; r < lines; ++r) {
        const QString line = MemoReadLine(Form2->Memo1, r);
        for (const QChar ch : line) {
            if (!IsMatrixCharacter(ch)) {
                DataValid = false;
                ShowErrorBox(QStringLiteral("Źle podane dane w macierzy !!!"));
                break;
            }
        }
    }
    if (!DataValid)
        return;

    // 3. Comma completion, in the editor itself. An empty line gets its comma
    // too: it is an empty element, and the row-length check judges it. The
    // completions form one undo step, closed before any box of step 4.
    {
        const MemoUndoStep step(Form2->Memo1);
        for (int r = 0; r < MatrixOrder; ++r) {
            const QString line = MemoReadLine(Form2->Memo1, r);
            if (!line.endsWith(QLatin1Char(',')))
                MemoReplaceLine(Form2->Memo1, r, line + QLatin1Char(','));
        }
    }

    // 4. Row-length check: the first line with a wrong comma count stops it.
    for (int r = 0; r < MatrixOrder; ++r) {
        if (MemoReadLine(Form2->Memo1, r).count(QLatin1Char(',')) != MatrixOrder) {
            DataValid = false;
            ShowErrorBox(QStringLiteral(
                "Źle podane dane w macierzy, liczba wierszy i kolumn (elementów w wierszu musi być taka sama) !!!"));
            break;
        }
    }
    if (!DataValid)
        return;

    // 5. Element parse; 6. element conversion.
    for (int r = 0; r < MatrixOrder; ++r) {
        const QString line = MemoReadLine(Form2->Memo1, r);
        QString element;
        int k = 1;
        for (const QChar ch : line) {
            if (ch != QLatin1Char(',')) {
                element += ch;
                continue;
            }
            const double value = ElementTextToDouble(element);
            local(r + 1, k) = value;
            EnteredMatrix(r + 1, k) = value;
            element.clear();
            ++k;
        }
    }
}

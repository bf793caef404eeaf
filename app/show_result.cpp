#include "app/show_result.h"

#include <QStringList>

#include "app/form2.h"
#include "matrix/workspace.h"
#include "platform/memo_lines.h"
#include "text/decimal_separator.h"
#include "text/report_number.h"

namespace {

// One row: each element is a lead of 6 spaces, 5 for a negative value (so
// that its minus sign lines up), then its number text.
QString RowLine(const TMatrix &m, int row, int decimals, QChar separator)
{
    QString line;
    line.reserve(MatrixOrder * 12); // one-digit elements, 10 or 11 characters
    for (int j = 1; j <= MatrixOrder; ++j) {
        const double value = m(row, j);
        line += QLatin1StringView("      ", value < 0 ? 5 : 6);
        AppendReportNumber(line, value, decimals, separator);
    }
    return line;
}

} // namespace

void ShowResult()
{
    const QChar separator = DecimalSeparator();
    QStringList lines;

    // 1.-2. Clear (by setting all at once below); the heading.
    lines << QStringLiteral("Macierz wprowadzona:") << QString();
    // 3. The entered matrix, two decimals.
    for (int i = 1; i <= MatrixOrder; ++i)
        lines << RowLine(EnteredMatrix, i, 2, separator);
    // 4. Three empty lines, the second heading.
    lines << QString() << QString() << QString() << QStringLiteral("Macierz odwrotna do niej:") << QString();
    // 5. The inverse, three decimals.
    for (int i = 1; i <= MatrixOrder; ++i)
        lines << RowLine(WorkMatrix, i, 3, separator);

    // In one go: 107 separate appends would cost an order-50 report ten times
    // as much, for the same text.
    MemoSetLines(Form2->Memo1, lines);
}

#include "app/save_result.h"

#include <exception>

#include "app/form2.h"
#include "app/last_read_matrix.h"
#include "matrix/invert_matrix.h"
#include "matrix/workspace.h"
#include "platform/app_dir.h"
#include "platform/error_box.h"
#include "platform/memo_lines.h"
#include "platform/text_file.h"
#include "text/path_parts.h"
#include "text/result_field.h"

namespace {

const QString Singular = QStringLiteral("Macierz osobliwa !!!");

QString Saved;

void Refuse(const QString &message)
{
    ShowErrorBox(message);
    DataValid = false;
}

} // namespace

void SaveResult()
{
    Saved.clear();
    const QString path = Form2->Edit2->text();

    // 1. Empty path. A path of blanks goes on, to fail on its directory.
    if (path.isEmpty())
        return Refuse(QStringLiteral("Nie podano ścieżki i nazwy pliku, do którego mam zapisać wynik !!!"));
    // 2. Directory.
    if (!DirectoryExists(ExtractFileDir(path)))
        return Refuse(QStringLiteral("Podano błędną lokalizację określającą miejsce zapisania pliku z wynikiem !!!"));
    // 3. Extension.
    if (ExtractFileExt(path).toUpper() != QStringLiteral(".TXT"))
        return Refuse(QStringLiteral("Źle podane rozszerzenie pliku, plik wynikowy jest typu TXT !!!"));

    // 4. to 8.: one guarded stretch; any error in it goes to step 9.
    bool inverted = false;
    try {
        // 4. File name; a number is used up even when the creation fails.
        // The count starts at 0 in every run, so the names that earlier runs
        // wrote are passed over (and used up) rather than emptied.
        QString name = path;
        if (Form2->CheckBox1->isChecked()) {
            do {
                name = path.left(path.size() - 4) + QLatin1Char('_') + QString::number(ResultFileNo)
                       + QStringLiteral(".txt");
                ++ResultFileNo;
            } while (NameTaken(name));
        }
        // 5. Create, or empty.
        TextFile file(name);
        // 6. Invert.
        inverted = InvertMatrix();
        RecordInversion(inverted); // for the exact view
        // 7. Write.
        if (inverted) {
            for (int i = 1; i <= MatrixOrder; ++i) {
                QByteArray line;
                line.reserve(9 * MatrixOrder); // fields of 8 and their spaces
                for (int j = 1; j <= MatrixOrder; ++j) {
                    AppendResultField(line, WorkMatrix(i, j));
                    line += ' ';
                }
                file.Write(line);
                file.WriteLineEnd();
            }
        } else {
            file.Write(Singular.toLatin1());
            file.WriteLineEnd();
            DataValid = false;
            const MemoUndoStep step(Form2->Memo1);
            MemoClear(Form2->Memo1);
            MemoAppendLine(Form2->Memo1, Singular);
        }
        // 8. Close.
        file.Close();
        Saved = name;
    } catch (const std::exception &) {
        // 9. The file is closed by now; an inverse already computed is still
        // shown.
        ShowErrorBox(QStringLiteral("Nie można utworzyć pliku !!!"));
        if (!inverted)
            DataValid = false;
    }
}

const QString &SavedResultFile()
{
    return Saved;
}

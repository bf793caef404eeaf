/*
 * Drives the single Form2 window for tests: it is created once, reactivated on demand, and its
 * controls are found by object name. Compute is run by setting the fields and clicking, while
 * message boxes are recorded. Report rows are read back from the editor.
 */
#include "support/window_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/form2.h"
#include "platform/app_dir.h"
#include "support/expected_texts.h"

bool OpenForm2()
{
    // A non-null Form2 is reused for the rest of the process.
    if (Form2)
        return true;
    Form2 = new TForm2;
    Form2->show();
    return QTest::qWaitForWindowExposed(Form2);
}

bool OpenActiveForm2()
{
    return OpenForm2() && QTest::qWaitForWindowActive(Form2);
}

bool ActivateForm2()
{
    Form2->activateWindow();
    return QTest::qWaitForWindowActive(Form2);
}

QWidget *Control(const QString &name)
{
    return Form2->findChild<QWidget *>(name);
}

void CleanExampleFiles()
{
    QFile::remove(ExampleResultPath());
    QFile::remove(ApplicationDir() + QStringLiteral("przyklad_0.txt"));
}

QStringList EditorLines()
{
    return Form2->Memo1->toPlainText().split(QLatin1Char('\n'));
}

std::optional<ReportRows> ReportInEditor(int n)
{
    // Where the rows stand in a report: after a heading and an empty line,
    // and after three empty lines, a heading and an empty line.
    const QStringList lines = EditorLines();
    const ReportRows rows{lines.mid(2, n), lines.mid(n + 7, n)};
    // Rebuilding the full text rejects any editor whose other lines differ, so mid() on short
    // lists cannot match by accident.
    if (Form2->Memo1->toPlainText() != ReportText(rows.entered, rows.inverse))
        return std::nullopt;
    return rows;
}

BoxList RunCompute(const QString &order, const QString &editorText)
{
    Form2->Edit1->setText(order);
    Form2->Memo1->setPlainText(editorText);
    // Created before the click so boxes shown during Compute are recorded.
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    return recorder.boxes;
}

QByteArray ReadFileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

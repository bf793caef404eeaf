#include "support/window_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/form2.h"
#include "platform/app_dir.h"

void OpenForm2()
{
    if (Form2)
        return;
    Form2 = new TForm2;
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
}

void OpenActiveForm2()
{
    OpenForm2();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
}

void ActivateForm2()
{
    Form2->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form2));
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

QList<RecordedBox> RunCompute(const QString &order, const QString &editorText)
{
    Form2->Edit1->setText(order);
    Form2->Memo1->setPlainText(editorText);
    BoxRecorder recorder;
    QTest::mouseClick(Form2->Button1, Qt::LeftButton);
    return recorder.boxes;
}

QStringList TextsOf(const QList<RecordedBox> &boxes)
{
    QStringList result;
    for (const RecordedBox &box : boxes)
        result.append(box.text);
    return result;
}

QByteArray ReadFileBytes(const QString &name)
{
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArrayLiteral("<missing>");
    return file.readAll();
}

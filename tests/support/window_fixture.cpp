#include "support/window_fixture.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QTest>

#include "app/form2.h"

void OpenForm2()
{
    if (Form2)
        return;
    Form2 = new TForm2;
    Form2->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form2));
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

// What assistive technology is told: each control's name, and the error
// box's caption and text.
#include <QAccessible>
#include <QTest>
#include <QTimer>

#include "app/form2.h"
#include "platform/error_box.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

class TestAccessibility : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void controlNames_data();
    void controlNames();
    void errorBox();
};

void TestAccessibility::controlNames_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("role");

    // Inputs are named by their labels, buttons by their captions.
    // clang-format off
    QTest::newRow("Memo1") << "Memo1" << "Macierz: (między liczbami wstawiaj przecinki)" << int(QAccessible::EditableText);
    QTest::newRow("Edit1") << "Edit1" << "Stopien macierzy (macierz musi być kwadratowa):" << int(QAccessible::EditableText);
    QTest::newRow("Edit2") << "Edit2" << "Ścieżka do pliku wynikowego" << int(QAccessible::EditableText);
    QTest::newRow("CheckBox1") << "CheckBox1" << "Każdy wynik w osobnym pliku" << int(QAccessible::CheckBox);
    QTest::newRow("Button1") << "Button1" << "Licz" << int(QAccessible::Button);
    QTest::newRow("BitBtn1") << "BitBtn1" << "Zamknij" << int(QAccessible::Button);
    QTest::newRow("BitBtn2") << "BitBtn2" << "Przykład 1" << int(QAccessible::Button);
    QTest::newRow("BitBtn3") << "BitBtn3" << "Czyść" << int(QAccessible::Button);
    QTest::newRow("BitBtn4") << "BitBtn4" << "Przykład 2" << int(QAccessible::Button);
    // clang-format on
}

void TestAccessibility::controlNames()
{
    QFETCH(QString, control);
    QFETCH(QString, name);
    QFETCH(int, role);

    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(Form2->findChild<QWidget *>(control));
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(int(accessible->role()), role);
}

void TestAccessibility::errorBox()
{
    QString boxName, labelText;
    QTimer::singleShot(0, [&] {
        QWidget *box = QApplication::activeModalWidget();
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(box);
        boxName = accessible->text(QAccessible::Name);
        for (int i = 0; i < accessible->childCount(); ++i) {
            if (accessible->child(i)->role() == QAccessible::StaticText)
                labelText = accessible->child(i)->text(QAccessible::Name);
        }
        box->close();
    });
    ShowErrorBox(CannotCreateBox);
    QCOMPARE(boxName, QStringLiteral("BŁĄD !!!"));
    QCOMPARE(labelText, CannotCreateBox);
}

QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"

// Qt's own texts: English while no translation is found, Polish once Qt's
// Polish translation is installed; the error box's button reads "OK" in both.
// A translation once installed stays for the process, so CTest runs each
// function in a process of its own (tests/CMakeLists.txt).
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

#include "app/form2.h"
#include "platform/error_box.h"
#include "platform/toolkit_translation.h"
#include "support/expected_texts.h"
#include "support/window_fixture.h"

namespace {

QStringList MenuTexts(QMenu *menu)
{
    QStringList texts;
    for (QAction *action : menu->actions()) {
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    }
    return texts;
}

QStringList ErrorBoxButtons()
{
    BoxRecorder recorder;
    ShowErrorBox(CannotCreateBox);
    return recorder.boxes.value(0).buttonTexts;
}

} // namespace

class TestToolkitTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(OpenForm2()); }
    void withoutTranslationTheProgramStillWorks(); // nothing installed in this process
    void polishTranslation();
};

void TestToolkitTexts::withoutTranslationTheProgramStillWorks()
{
    QTemporaryDir empty;
    QVERIFY(!InstallToolkitTranslation(empty.path()));
    std::unique_ptr<QMenu> menu(Form2->Memo1->createStandardContextMenu());
    QVERIFY(MenuTexts(menu.get()).contains(QStringLiteral("&Paste")));
    QCOMPARE(ErrorBoxButtons(), QStringList{QStringLiteral("OK")});
    QCOMPARE(RunCompute(QStringLiteral("x"), QString()).texts(), QStringList{BadOrderBox});
}

void TestToolkitTexts::polishTranslation()
{
    QVERIFY2(QDir(ToolkitTranslationsDir()).exists(QStringLiteral("qtbase_pl.qm")),
             "Qt's Polish translation is part of the set-up (qt6-translations-l10n)");
    QVERIFY(InstallToolkitTranslation(ToolkitTranslationsDir()));

    std::unique_ptr<QMenu> editorMenu(Form2->Memo1->createStandardContextMenu());
    const QStringList editor = MenuTexts(editorMenu.get());
    for (const char *entry : {"&Cofnij", "&Przywróć", "W&ytnij", "S&kopiuj", "&Wklej", "Usuń", "Zaznacz wszystko"})
        QVERIFY2(editor.contains(QString::fromUtf8(entry)), qPrintable(editor.join(" | ")));

    std::unique_ptr<QMenu> fieldMenu(Form2->Edit1->createStandardContextMenu());
    QVERIFY2(MenuTexts(fieldMenu.get()).contains(QStringLiteral("&Wklej")),
             qPrintable(MenuTexts(fieldMenu.get()).join(" | ")));

    QCOMPARE(ErrorBoxButtons(), QStringList{QStringLiteral("OK")});
}

QTEST_MAIN(TestToolkitTexts)
#include "tst_toolkit_texts.moc"

// The buttons' stock pictures under small icon themes built for each case:
// always the pictures Qt's own theme look-up gives, and the theme's index is
// spared exactly when the theme holds none of them.
#include <QApplication>
#include <QColor>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>

#include "platform/icon_theme.h"
#include "platform/stock_pictures.h"

namespace {

// Each entry pairs a theme icon name with the style's standard pixmap; the test expects
// StockPictures to give the same picture as QIcon::fromTheme on that name with the standard icon
// as the fallback.
const QList<StockPicture> Wanted{{QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton},
                                 {QStringLiteral("help-contents"), QStyle::SP_MessageBoxQuestion},
                                 {QStringLiteral("view-refresh"), QStyle::SP_BrowserReload}};

// The names the program and the style look for.
const QStringList Names{QStringLiteral("application-exit"), QStringLiteral("help-contents"),
                        QStringLiteral("view-refresh"),     QStringLiteral("window-close"),
                        QStringLiteral("dialog-question"),  QStringLiteral("help")};

// "t/index.theme" is an index with two folders of 16 px pictures,
// "t/index.theme<a,b" one that inherits a and b; any other path is a
// picture in a colour of its own.
void MakeFile(const QString &root, const QString &entry)
{
    // This is -1 when there is no '<'. QString::left with a negative count returns the whole
    // string, so "t/index.theme<p" gives the path t/index.theme and the parent p, while
    // "t/16x16/apps/x.png" stays whole.
    const qsizetype inherits = entry.indexOf(QLatin1Char('<'));
    const QString path = root + QLatin1Char('/') + entry.left(inherits);
    // A failed QVERIFY here returns only from MakeFile, so the caller has to check
    // QTest::currentTestFailed itself.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    if (path.endsWith(QStringLiteral("/index.theme"))) {
        QFile index(path);
        QVERIFY(index.open(QIODevice::WriteOnly));
        index.write("[Icon Theme]\nName=Test\n");
        if (inherits >= 0)
            index.write("Inherits=" + entry.mid(inherits + 1).toUtf8() + '\n');
        // Both folders are fixed at 16 px, so a picture is found only under t/16x16/actions or
        // t/16x16/apps. A picture anywhere else in the theme is invisible to the look-up.
        index.write("Directories=16x16/actions,16x16/apps\n\n"
                    "[16x16/actions]\nSize=16\nType=Fixed\n\n"
                    "[16x16/apps]\nSize=16\nType=Fixed\n");
        return;
    }
    QImage picture(16, 16, QImage::Format_ARGB32);
    // The colour comes from the entry's hash, with alpha forced opaque. Different files therefore
    // give different pixels, and the pixmap comparison shows which file was chosen.
    picture.fill(QColor::fromRgb(QRgb(qHash(entry)) | 0xff000000u));
    QVERIFY(picture.save(path, "PNG"));
}

} // namespace

class TestIconTheme : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void picturesAsQtFindsThem_data();
    void picturesAsQtFindsThem();

private:
    QStringList searchPaths_;
    QStringList fallbackPaths_;
};

// Saves the process's search paths before each row so that cleanup can put them back.
void TestIconTheme::init()
{
    searchPaths_ = QIcon::themeSearchPaths();
    fallbackPaths_ = QIcon::fallbackSearchPaths();
}

void TestIconTheme::cleanup()
{
    // The theme name is cleared as well, so no row's theme carries over into the next row.
    QIcon::setThemeName(QString());
    QIcon::setThemeSearchPaths(searchPaths_);
    QIcon::setFallbackSearchPaths(fallbackPaths_);
}

void TestIconTheme::picturesAsQtFindsThem_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<QStringList>("cached");   // themes given an icon-theme.cache
    QTest::addColumn<QStringList>("added");    // files added after the cache, which then looks older
    QTest::addColumn<QString>("theme");
    QTest::addColumn<QStringList>("fromTheme"); // the icon name Qt finds for each picture
    QTest::addColumn<bool>("mayHave");

    // Each list holds one entry per element of Wanted, in the same order. An empty name means
    // fromTheme returned the style's unnamed fallback.
    const QStringList none{QString(), QString(), QString()};
    const QStringList refresh{QString(), QString(), QStringLiteral("view-refresh")};
    const QStringList lacking{QStringLiteral("t/index.theme"), QStringLiteral("t/16x16/apps/other.png")};
    const QStringList having{QStringLiteral("t/index.theme"), QStringLiteral("t/16x16/actions/view-refresh.png")};

    QTest::newRow("theme lacks them") << lacking << QStringList() << QStringList() << "t" << none << false;
    QTest::newRow("theme lacks them, cached") << lacking << QStringList{"t"} << QStringList() << "t" << none << false;
    QTest::newRow("theme has one") << having << QStringList() << QStringList() << "t" << refresh << true;
    QTest::newRow("theme has one, cached") << having << QStringList{"t"} << QStringList() << "t" << refresh << true;
    // The picture is added after the cache is built, and the cache is then dated back. The
    // expected result is that Qt ignores the stale cache and finds the picture.
    QTest::newRow("cache older than the picture")
        << lacking << QStringList{"t"} << QStringList{"t/16x16/actions/view-refresh.png"} << "t" << refresh << true;
    // The theme holds only "view", which Qt reaches by dropping the dash suffix of "view-refresh".
    // IconThemeMayHave must also report true for this dash-shortened form.
    QTest::newRow("shorter name") << QStringList{"t/index.theme", "t/16x16/actions/view.png"} << QStringList()
                                  << QStringList() << "t" << QStringList{QString(), QString(), "view"} << true;
    // The picture comes through the style's own standard icon, which Qt looks up in the theme as
    // "window-close".
    QTest::newRow("only the style's own name")
        << QStringList{"t/index.theme", "t/16x16/actions/window-close.png"} << QStringList{"t"} << QStringList() << "t"
        << QStringList{"window-close", QString(), QString()} << true;
    QTest::newRow("inherited") << QStringList{"t/index.theme<p", "p/index.theme", "p/16x16/apps/help-contents.png"}
                               << QStringList{"t", "p"} << QStringList() << "t"
                               << QStringList{QString(), "help-contents", QString()} << true;
    // hicolor is not listed in any Inherits line, yet it is searched after t and p.
    QTest::newRow("always hicolor after the rest")
        << QStringList{"t/index.theme<p", "p/index.theme", "hicolor/index.theme",
                       "hicolor/16x16/actions/view-refresh.png"}
        << QStringList() << QStringList() << "t" << refresh << true;
    QTest::newRow("inherited theme not installed")
        << QStringList{"t/index.theme<gone", "t/16x16/apps/other.png"} << QStringList() << QStringList() << "t"
        << none << false;
    // Without index.theme, t is not treated as a theme, so the picture inside it goes unseen.
    QTest::newRow("theme without an index")
        << QStringList{"t/16x16/actions/view-refresh.png"} << QStringList() << QStringList() << "t" << none << false;
    // The picture is found only through the fallback search path set below.
    QTest::newRow("unthemed picture") << QStringList{"t/index.theme", "pixmaps/application-exit.png"}
                                      << QStringList() << QStringList() << "t"
                                      << QStringList{"application-exit", QString(), QString()} << true;
}

void TestIconTheme::picturesAsQtFindsThem()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, cached);
    QFETCH(QStringList, added);
    QFETCH(QString, theme);
    QFETCH(QStringList, fromTheme);
    QFETCH(bool, mayHave);

    // The directory and everything made in it are removed when this row ends.
    QTemporaryDir root;
    QVERIFY(root.isValid());
    for (const QString &file : files)
        MakeFile(root.path(), file);
    if (QTest::currentTestFailed())
        return;
    if (!cached.isEmpty()) {
        const QString tool = QStandardPaths::findExecutable(QStringLiteral("gtk-update-icon-cache"));
        if (tool.isEmpty())
            QSKIP("gtk-update-icon-cache is part of the set-up");
        for (const QString &cachedTheme : cached)
            QCOMPARE(QProcess::execute(tool, {"--force", "--quiet", root.filePath(cachedTheme)}), 0);
    }
    for (const QString &file : added)
        MakeFile(root.path(), file);
    if (!added.isEmpty()) {
        for (const QString &cachedTheme : cached) {
            QFile cache(root.filePath(cachedTheme + "/icon-theme.cache"));
            // setFileTime works only on an open file. The cache is dated a day back, so it looks
            // older than the pictures added after it.
            QVERIFY(cache.open(QIODevice::ReadWrite));
            QVERIFY(cache.setFileTime(QDateTime::currentDateTime().addDays(-1), QFileDevice::FileModificationTime));
        }
    }
    QIcon::setThemeSearchPaths({root.path()});
    QIcon::setFallbackSearchPaths({root.filePath("pixmaps")});
    // The theme name is set last, after both search paths, so that look-ups use the temporary
    // directory.
    QIcon::setThemeName(theme);

    // The names include those the style looks for, so a theme holding only "window-close" still
    // counts.
    QCOMPARE(IconThemeMayHave(Names), mayHave);
    const QList<QIcon> pictures = StockPictures(Wanted, QApplication::style());
    QVERIFY(QGuiApplication::desktopSettingsAware());
    QCOMPARE(pictures.size(), Wanted.size());
    for (qsizetype i = 0; i < Wanted.size(); ++i) {
        const QIcon expected
            = QIcon::fromTheme(Wanted[i].themeName, QApplication::style()->standardIcon(Wanted[i].standard));
        // A non-empty name shows the picture came from the theme or a fallback path, not from the
        // style.
        QCOMPARE(expected.name(), fromTheme[i]);
        QVERIFY(!pictures[i].isNull());
        // Comparing images in both Normal and Disabled modes at 16 px checks the pixels and how
        // the disabled state is drawn.
        for (QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled})
            QCOMPARE(pictures[i].pixmap(16, mode).toImage(), expected.pixmap(16, mode).toImage());
    }
}

// QTEST_MAIN creates a QApplication, which QApplication::style() needs.
QTEST_MAIN(TestIconTheme)
#include "tst_icon_theme.moc"

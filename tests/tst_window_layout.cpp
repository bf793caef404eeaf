// The window's look: its state at start-up, its frame, each control's place
// and caption, the pictures and the stand-in fonts.
#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <algorithm>
#include <utility>

#include "app/form2.h"
#include "platform/app_dir.h"
#include "support/window_fixture.h"

class TestWindowLayout : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void init() { QVERIFY(ActivateForm2()); }

    void startUpState();
    void window();
    void controls_data();
    void controls();
    void captionsOverlapNothing();
    void pictures_data();
    void pictures();
    void pictureSizes_data();
    void pictureSizes();
    void standInFonts_data();
    void standInFonts();

private:
    // What the window showed once it was first shown and active, before any
    // test function ran.
    struct {
        QWidget *focus;
        QString editor;
        QString order;
        QString path;
        bool checked;
    } start_{};
};

void TestWindowLayout::initTestCase()
{
    QVERIFY(OpenActiveForm2());
    start_ = {QApplication::focusWidget(), Form2->Memo1->toPlainText(), Form2->Edit1->text(), Form2->Edit2->text(),
              Form2->CheckBox1->isChecked()};
}

void TestWindowLayout::startUpState()
{
    QCOMPARE(start_.focus, Form2->Memo1);
    QCOMPARE(start_.editor, QString());
    QCOMPARE(start_.order, QString());
    QCOMPARE(start_.path, QCoreApplication::applicationDirPath() + QStringLiteral("/wynik.txt"));
    QVERIFY(ApplicationDir().endsWith(QLatin1Char('/')));
    QVERIFY(!start_.checked);
}

void TestWindowLayout::window()
{
    QCOMPARE(Form2->windowTitle(), QStringLiteral("Wyznaczanie macierzy odwrotnej"));
    QCOMPARE(Form2->size(), QSize(346, 358));
    QCOMPARE(Form2->minimumSize(), QSize(346, 358));
    QCOMPARE(Form2->maximumSize(), QSize(346, 358));
    QVERIFY(!(Form2->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(Form2->windowFlags() & Qt::WindowMinimizeButtonHint);
    QVERIFY(Form2->windowFlags() & Qt::WindowCloseButtonHint);
    QCOMPARE(Form2->frameGeometry().topLeft(), QPoint(413, 174));
    QCOMPARE(
        Form2->windowIcon().pixmap(48, 48).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
        QImage(QStringLiteral(":/icons/macierz-odwrotna.png")).convertToFormat(QImage::Format_ARGB32_Premultiplied));
    QCOMPARE(Form2->backgroundRole(), QPalette::Button);
    QCOMPARE(Form2->font().pointSize(), 8);
}

void TestWindowLayout::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<QString>("caption");

    QTest::newRow("Label2") << "Label2" << QRect(0, 4, 212, 13) << "&Macierz: (między liczbami wstawiaj przecinki)";
    QTest::newRow("Memo1") << "Memo1" << QRect(0, 23, 345, 186) << "";
    QTest::newRow("Label3") << "Label3" << QRect(0, 214, 238, 13) << "&Stopien macierzy (macierz musi być kwadratowa):";
    QTest::newRow("Edit1") << "Edit1" << QRect(8, 233, 57, 21) << "";
    QTest::newRow("Label1") << "Label1" << QRect(3, 260, 136, 13) << "Ścieżka &do pliku wynikowego";
    QTest::newRow("Edit2") << "Edit2" << QRect(7, 279, 234, 21) << "";
    QTest::newRow("CheckBox1") << "CheckBox1" << QRect(24, 304, 169, 17) << "&Każdy wynik w osobnym pliku";
    QTest::newRow("Button1") << "Button1" << QRect(7, 327, 75, 25) << "&Licz";
    QTest::newRow("BitBtn3") << "BitBtn3" << QRect(104, 329, 75, 25) << "&Czyść";
    QTest::newRow("BitBtn2") << "BitBtn2" << QRect(256, 256, 83, 25) << "Przykład &1";
    QTest::newRow("BitBtn4") << "BitBtn4" << QRect(255, 288, 83, 25) << "Przykład &2";
    QTest::newRow("BitBtn1") << "BitBtn1" << QRect(264, 328, 75, 25) << "&Zamknij";
}

void TestWindowLayout::controls()
{
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QFETCH(QString, caption);

    QWidget *control = Control(name);
    QVERIFY(control);
    if (qobject_cast<QLabel *>(control) || qobject_cast<QCheckBox *>(control)) {
        // A stand-in font may need more width; the caption is never cut.
        QCOMPARE(control->pos(), geometry.topLeft());
        QCOMPARE(control->height(), geometry.height());
        QVERIFY(control->width() >= geometry.width());
        QVERIFY(control->width() >= control->sizeHint().width());
    } else {
        QCOMPARE(control->geometry(), geometry);
    }
    if (auto *label = qobject_cast<QLabel *>(control))
        QCOMPARE(label->text(), caption);
    if (auto *button = qobject_cast<QAbstractButton *>(control)) {
        QCOMPARE(button->text(), caption);
        if (auto *push = qobject_cast<QPushButton *>(button)) {
            QVERIFY(!push->autoDefault());
            QVERIFY(!push->isDefault());
            QCOMPARE(push->icon().isNull(), name == "Button1");
        }
    }
}

// Widened captions must not run into a neighbour or out of the window.
void TestWindowLayout::captionsOverlapNothing()
{
    const QList<QWidget *> controls = Form2->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget *a : controls) {
        QVERIFY2(Form2->rect().contains(a->geometry()), qPrintable(a->objectName()));
        for (QWidget *b : controls) {
            if (a != b && (qobject_cast<QLabel *>(a) || qobject_cast<QCheckBox *>(a)))
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
        }
    }
}

namespace {

// Where `picture` stands in `image`, drawn unscaled: the top-left corner at
// which every opaque pixel of the picture is in the image as it is. Null when
// it is nowhere.
QRect FindPicture(const QImage &image, const QImage &picture)
{
    const QImage in = image.convertToFormat(QImage::Format_ARGB32);
    const QImage pic = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y + pic.height() <= in.height(); ++y) {
        for (int x = 0; x + pic.width() <= in.width(); ++x) {
            bool found = true;
            for (int py = 0; found && py < pic.height(); ++py) {
                for (int px = 0; found && px < pic.width(); ++px) {
                    const QRgb p = pic.pixel(px, py);
                    found = qAlpha(p) < 255 || in.pixel(x + px, y + py) == p;
                }
            }
            if (found)
                return QRect(QPoint(x, y), pic.size());
        }
    }
    return QRect();
}

// The largest difference between the colour channels of a pixel in `area`:
// near 0 for shades of grey.
int MostColour(const QImage &image, const QRect &area)
{
    int most = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            most = std::max(most, std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()}));
        }
    }
    return most;
}

} // namespace

void TestWindowLayout::pictures_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("picture"); // its file at 16 px

    // clang-format off
    QTest::newRow("Zamknij: a door ajar") << "BitBtn1" << ":/pictures/close-16.png";
    QTest::newRow("Przykład 1: a question mark") << "BitBtn2" << ":/pictures/help-16.png";
    QTest::newRow("Przykład 2: a question mark") << "BitBtn4" << ":/pictures/help-16.png";
    QTest::newRow("Czyść: two green arrows") << "BitBtn3" << ":/pictures/retry-16.png";
    // clang-format on
}

// What the button draws: its own picture at 16 px, left of the caption; and
// when disabled, the same shape in grey.
void TestWindowLayout::pictures()
{
    QFETCH(QString, button);
    QFETCH(QString, picture);

    auto *pushButton = qobject_cast<QPushButton *>(Control(button));
    QVERIFY(pushButton);
    const QImage file(picture);
    QCOMPARE(file.size(), QSize(16, 16));
    const QImage drawn = pushButton->grab().toImage();
    const QRect place = FindPicture(drawn, file);
    QVERIFY2(!place.isNull(), "the picture is not on the button");

    // The caption's dark strokes, in the picture's rows, all stand to its right.
    int captionLeft = drawn.width();
    for (int y = place.top(); y <= place.bottom(); ++y) {
        for (int x = 3; x < drawn.width() - 3; ++x) {
            if (!place.contains(x, y) && qGray(drawn.pixel(x, y)) < 100)
                captionLeft = std::min(captionLeft, x);
        }
    }
    QVERIFY2(captionLeft < drawn.width(), "no caption in the picture's rows");
    QVERIFY(captionLeft > place.right());
    QVERIFY(MostColour(drawn, place) > 60);

    pushButton->setEnabled(false);
    const QImage disabled = pushButton->grab().toImage();
    pushButton->setEnabled(true);
    QVERIFY(FindPicture(disabled, file).isNull());
    QVERIFY(disabled.copy(place) != drawn.copy(place));
    QVERIFY(MostColour(disabled, place) < 16);
}

void TestWindowLayout::pictureSizes_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("stem");
    QTest::addColumn<int>("size");  // in device-independent pixels
    QTest::addColumn<int>("ratio"); // device pixels per one of them

    const QList<std::pair<const char *, const char *>> buttons{
        {"BitBtn1", "close"}, {"BitBtn2", "help"}, {"BitBtn4", "help"}, {"BitBtn3", "retry"}};
    const QList<std::pair<int, int>> sizes{{16, 1}, {24, 1}, {32, 1}, {48, 1}, {16, 2}, {24, 2}};
    for (const auto &[button, stem] : buttons) {
        for (const auto &[size, ratio] : sizes)
            QTest::addRow("%s, %d px at ratio %d", button, size, ratio) << button << stem << size << ratio;
    }
}

// Scaled screens and larger styles ask the icon for other sizes: each one
// bundled is drawn from its own file, not scaled from another.
void TestWindowLayout::pictureSizes()
{
    QFETCH(QString, button);
    QFETCH(QString, stem);
    QFETCH(int, size);
    QFETCH(int, ratio);

    const auto *pushButton = qobject_cast<QPushButton *>(Control(button));
    QVERIFY(pushButton);
    const QIcon icon = pushButton->icon();
    QVERIFY(icon.availableSizes().contains(QSize(size, size)));
    // A pixmap holds premultiplied pixels: the file's are compared so too.
    QImage file = QImage(QStringLiteral(":/pictures/%1-%2.png").arg(stem).arg(size * ratio))
                      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(file.size(), QSize(size * ratio, size * ratio));
    file.setDevicePixelRatio(ratio);
    const QImage drawn = icon.pixmap(QSize(size, size), ratio).toImage();
    QCOMPARE(drawn.convertToFormat(QImage::Format_ARGB32_Premultiplied), file);
}

// The window is drawn in the font that substituting for the layout's
// families gives.
void TestWindowLayout::standInFonts_data()
{
    QTest::addColumn<QString>("control"); // empty for the window
    QTest::addColumn<QString>("family");
    QTest::addColumn<QStringList>("standIns");

    const QStringList sans{"Liberation Sans", "DejaVu Sans"};
    // clang-format off
    QTest::newRow("window") << "" << "Tahoma" << sans;
    QTest::newRow("caption") << "Label2" << "Tahoma" << sans;
    QTest::newRow("button") << "BitBtn1" << "Tahoma" << sans;
    QTest::newRow("editor") << "Memo1" << "Courier New" << QStringList{"Liberation Mono", "DejaVu Sans Mono"};
    // clang-format on
}

void TestWindowLayout::standInFonts()
{
    QFETCH(QString, control);
    QFETCH(QString, family);
    QFETCH(QStringList, standIns);

    QFont::insertSubstitutions(family, standIns);
    const QFont substituted(family, 8);
    const QFontInfo expected(substituted);
    const QFontInfo actual((control.isEmpty() ? static_cast<QWidget *>(Form2) : Control(control))->font());
    QCOMPARE(actual.family(), expected.family());
    QCOMPARE(actual.styleName(), expected.styleName());
    QCOMPARE(actual.pointSize(), 8);
    QCOMPARE(actual.fixedPitch(), expected.fixedPitch());
    QFont::removeSubstitutions(family);
}

QTEST_MAIN(TestWindowLayout)
#include "tst_window_layout.moc"

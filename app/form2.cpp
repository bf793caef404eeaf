#include "app/form2.h"

#include <QFont>
#include <QCoreApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStyle>

#include <initializer_list>

#include "app/guarded_handler.h"
#include "platform/decimal_separator.h"
#include "platform/stand_in_fonts.h"
#include "platform/stock_pictures.h"

TForm2 *Form2 = nullptr;

namespace {

// The layout was drawn in Tahoma 8 pt, its editor in Courier New 8 pt; where
// they are missing the closest installed family takes their place.
QFont LayoutFont()
{
    return StandInFont(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")},
                       8);
}

QFont EditorFont()
{
    return StandInFont(QStringLiteral("Courier New"),
                       {QStringLiteral("Liberation Mono"), QStringLiteral("DejaVu Sans Mono")}, 8);
}

// A caption drawn in a wider stand-in font would be cut at the width laid
// out for the original; let it grow to the right, where nothing stands.
void WidenToCaption(QWidget *control)
{
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

} // namespace

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    // Before the controls exist, so that they are laid out in it from the start.
    setFont(LayoutFont());
    setupUi(this);
    Memo1->setFont(EditorFont());
    ReadDecimalSeparator();

    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(346, 358);
    move(413, 174);
    setBackgroundRole(QPalette::Button);
    setAutoFillBackground(true);
    for (QWidget *captioned : std::initializer_list<QWidget *>{Label1, Label2, Label3, CheckBox1})
        WidenToCaption(captioned);
    setWindowIcon(QIcon(QStringLiteral(":/icons/macierz-odwrotna.png")));

    // Stock pictures: the desktop's icon theme where there is one.
    const QList<QIcon> pictures = StockPictures({{QStringLiteral("application-exit"), QStyle::SP_DialogCloseButton},
                                                 {QStringLiteral("help-contents"), QStyle::SP_MessageBoxQuestion},
                                                 {QStringLiteral("view-refresh"), QStyle::SP_BrowserReload}},
                                                style());
    BitBtn1->setIcon(pictures[0]);
    BitBtn2->setIcon(pictures[1]);
    BitBtn4->setIcon(pictures[1]);
    BitBtn3->setIcon(pictures[2]);

    Memo1->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(Button1); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn2Click(BitBtn2); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn3Click(BitBtn3); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn4Click(BitBtn4); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored from minimised is shown again spontaneously; the
    // user's fields must stay as they are then.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        RunGuarded([this] { FormShow(); });
    }
}

void TForm2::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // Where the platform reports a change of the regional settings, the
    // report follows it.
    if (event->type() == QEvent::LocaleChange)
        ReadDecimalSeparator();
}

bool TForm2::eventFilter(QObject *watched, QEvent *event)
{
    // Shift+Enter would put a line separator inside a line: it looks like a
    // new line but is not one, and the matrix check would reject it. Every
    // Enter starts a real new line.
    if (watched == Memo1 && event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
            && (key->modifiers() & Qt::ShiftModifier)) {
            QKeyEvent plain(QEvent::KeyPress, key->key(), key->modifiers() & ~Qt::ShiftModifier, key->text(),
                            key->isAutoRepeat(), key->count());
            QCoreApplication::sendEvent(Memo1, &plain);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

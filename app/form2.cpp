#include "app/form2.h"

#include <QFont>
#include <QGuiApplication>
#include <QIcon>
#include <QKeyEvent>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include <initializer_list>

#include "app/guarded_handler.h"
#include "platform/button_pictures.h"
#include "platform/error_box.h"
#include "platform/stand_in_fonts.h"
#include "platform/window_placement.h"
#include "text/decimal_separator.h"

TForm2 *Form2 = nullptr;

namespace {

// Where the window's outer top-left corner first stands. The stored layout
// gives the window's size; uic takes no position from it.
const QPoint FirstPosition(413, 174);

// The layout is drawn for Tahoma 8 pt, its editor for Courier New 8 pt
// (EditorFont()); where they are missing the closest installed family takes
// their place.
QFont LayoutFont()
{
    return StandInFont(QStringLiteral("Tahoma"), {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")}, 8);
}

// A caption drawn in a wider stand-in font would be cut at the width laid
// out for Tahoma; let it grow to the right, where nothing stands.
void WidenToCaption(QWidget *control)
{
    const int needed = control->sizeHint().width();
    if (needed > control->width())
        control->resize(needed, control->height());
}

// A small or scaled screen would cut off the right and the bottom, with
// Compute and Close: the frame, which wants to stand at `wanted`, is moved
// left and up as far as it must. Before the window is mapped the platform may
// not know the frame's margins yet (X11 learns them once the window manager
// has framed the window) and gives none.
void KeepOnScreen(QWidget *window, QPoint wanted)
{
    const QScreen *screen = QGuiApplication::screenAt(wanted);
    if (!screen)
        screen = window->screen();
    const QMargins frame = window->windowHandle() ? window->windowHandle()->frameMargins() : QMargins();
    const QPoint place = PlaceOnScreen(wanted, window->size(), frame, screen->availableGeometry());
    if (place != wanted)
        window->move(place);
}

bool IsEnter(const QKeyEvent *key)
{
    return (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)
           && (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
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
    SetErrorBoxOwner(this);

    // Fixed single border: no resizing, no maximise button.
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint);
    setFixedSize(size()); // the stored layout's
    move(FirstPosition);
    setBackgroundRole(QPalette::Button); // filled, as the stored layout says
    for (QWidget *captioned : std::initializer_list<QWidget *>{Label1, Label2, Label3, CheckBox1})
        WidenToCaption(captioned);

    BitBtn1->setIcon(LoadButtonPicture(ButtonPicture::Close));
    const QIcon help = LoadButtonPicture(ButtonPicture::Help);
    BitBtn2->setIcon(help);
    BitBtn4->setIcon(help);
    BitBtn3->setIcon(LoadButtonPicture(ButtonPicture::Retry));

    for (QPushButton *button : {Button1, BitBtn1, BitBtn2, BitBtn3, BitBtn4})
        button->installEventFilter(this);

    connect(Button1, &QPushButton::clicked, this, [this] { RunGuarded([this] { Button1Click(Button1); }); });
    connect(BitBtn2, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn2Click(BitBtn2); }); });
    connect(BitBtn3, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn3Click(BitBtn3); }); });
    connect(BitBtn4, &QPushButton::clicked, this, [this] { RunGuarded([this] { BitBtn4Click(BitBtn4); }); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);
    connect(Memo1, &MatrixEditor::ExactViewRequested, this, [this] { RunGuarded([this] { Memo1ExactView(Memo1); }); });
    connect(Memo1, &MatrixEditor::StepsViewRequested, this, [this] { RunGuarded([this] { Memo1StepsView(Memo1); }); });
    connect(Memo1, &MatrixEditor::RowOperationsRequested, this,
            [this] { RunGuarded([this] { Memo1RowOperations(Memo1); }); });
    connect(Memo1, &MatrixEditor::ExerciseMatrixRequested, this,
            [this] { RunGuarded([this] { Memo1ExerciseMatrix(Memo1); }); });
    connect(Memo1, &MatrixEditor::WorksheetRequested, this, [this] { RunGuarded([this] { Memo1Worksheet(Memo1); }); });
}

void TForm2::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored from minimised is shown again spontaneously; the
    // user's fields must stay as they are then.
    if (!shown_ && !event->spontaneous()) {
        shown_ = true;
        KeepOnScreen(this, FirstPosition);
        framePending_ = true;
        placedAt_ = geometry().topLeft();
        RunGuarded([this] { FormShow(); });
    }
}

bool TForm2::event(QEvent *event)
{
    const bool handled = QWidget::event(event);
    // The frame becomes known once the window is mapped: by its first paint
    // or activation, or a move or resize by the window manager.
    if (framePending_
        && (event->type() == QEvent::Paint || event->type() == QEvent::WindowActivate || event->type() == QEvent::Move
            || event->type() == QEvent::Resize))
        PlaceOnceFramed();
    return handled;
}

void TForm2::PlaceOnceFramed()
{
    // Not yet while the frame is unknown, nor while the window stands
    // elsewhere: the window manager reports it inside its new frame, at
    // (0, 0), while framing it, and a window that the user has moved stays
    // where they put it.
    if (frameGeometry() == geometry() || geometry().topLeft() != placedAt_)
        return;
    framePending_ = false;
    KeepOnScreen(this, frameGeometry().topLeft());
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
    if (event->type() != QEvent::KeyPress)
        return QWidget::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);

    // Enter presses the focused button, as Space does. No button becomes a
    // default one: Enter in the fields still presses nothing.
    if (auto *button = qobject_cast<QPushButton *>(watched); button && IsEnter(key)) {
        if (!key->isAutoRepeat())
            button->click();
        return true;
    }

    return QWidget::eventFilter(watched, event);
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_form2.cpp"

#include "app/form2.h"

#include <QShowEvent>

#include "app/guarded_handler.h"
#include "platform/decimal_separator.h"

TForm2 *Form2 = nullptr;

TForm2::TForm2(QWidget *parent)
    : QWidget(parent)
{
    setupUi(this);
    ReadDecimalSeparator();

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

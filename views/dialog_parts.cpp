#include "views/dialog_parts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "platform/announce.h"
#include "platform/stand_in_fonts.h"

QPushButton *DialogButton(const QString &caption, const QString &name)
{
    auto *button = new QPushButton(caption);
    button->setObjectName(name);
    return button;
}

QPlainTextEdit *NewMatrixTextView(const QString &accessibleName)
{
    auto *view = new QPlainTextEdit;
    view->setObjectName(QStringLiteral("text"));
    view->setReadOnly(true);
    // A caret that the keys move, so that a screen reader reads the line
    // at it.
    view->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    view->setTabChangesFocus(true);
    // A row of the matrix stays one line; the view scrolls sideways.
    view->setLineWrapMode(QPlainTextEdit::NoWrap);
    // The matrices' columns line up in it.
    view->setFont(EditorFont());
    view->setAccessibleName(accessibleName);
    return view;
}

void CopyWhole(QWidget *from, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    Announce(from, QStringLiteral("Skopiowano."));
}

void CopyAsLatex(QWidget *from, const QString &latex)
{
    QGuiApplication::clipboard()->setText(latex);
    Announce(from, QStringLiteral("Skopiowano jako LaTeX."));
}

#include "platform/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QShortcut>

namespace {

// Owned by the main window, not by "the active one": right after a box
// closes there is none, and the next box of a series would land anywhere on
// the screen, without the program's icon.
QPointer<QWidget> Owner;

// Qt's message box copies its text on Ctrl+C only on Windows; users quote
// error messages, so this one copies it everywhere. A shortcut rather than
// keyPressEvent: once a click has given the message label the focus, the
// label takes Ctrl+C for its own selection, empty or not, before the box
// sees the key; a shortcut of the box and its children comes first.
class ErrorBox : public QMessageBox {
    Q_OBJECT

public:
    ErrorBox(const QString &text, QWidget *owner)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("BŁĄD !!!"), text, QMessageBox::Ok, owner)
    {
        new QShortcut(QKeySequence::Copy, this, this, &ErrorBox::Copy, Qt::WidgetWithChildrenShortcut);
        // A screen reader runs the lines of a message together, the "!!!"
        // ending one into the first word of the next: it is given them with
        // a space between. The label that shows the message is found by its
        // text; what it shows stays as it is.
        for (QLabel *label : findChildren<QLabel *>()) {
            if (label->text() == text)
                label->setAccessibleName(SpokenText(text));
        }
    }

private:
    void Copy()
    {
        // A label keeps its selection only while it has the focus, so a
        // selected part is always in the focused widget of the box. Qt does
        // not document that a label drops it on losing the focus; a test
        // pins it.
        const auto *label = qobject_cast<const QLabel *>(focusWidget());
        QApplication::clipboard()->setText(label && label->hasSelectedText() ? label->selectedText()
                                                                             : CopiedText(text()));
    }

    // The message as a screen reader speaks it: each line break (a lone CR,
    // which breaks the line in the box, LF or CR LF) a space.
    static QString SpokenText(QString text)
    {
        text.replace(QLatin1String("\r\n"), QLatin1String(" "));
        text.replace(QLatin1Char('\r'), QLatin1Char(' '));
        text.replace(QLatin1Char('\n'), QLatin1Char(' '));
        return text;
    }

    // The message as a text to paste elsewhere: its lone CRs, which break
    // the line in the box, become LFs.
    static QString CopiedText(QString text)
    {
        for (qsizetype i = 0; i < text.size(); ++i) {
            if (text[i] == QLatin1Char('\r') && (i + 1 == text.size() || text[i + 1] != QLatin1Char('\n')))
                text[i] = QLatin1Char('\n');
        }
        return text;
    }
};

} // namespace

void SetErrorBoxOwner(QWidget *owner)
{
    Owner = owner;
}

void ShowErrorBox(const QString &text)
{
    ErrorBox box(text, Owner ? Owner.data() : QApplication::activeWindow());
    box.exec();
}

// moc's output for ErrorBox, which this file declares.
#include "error_box.moc"

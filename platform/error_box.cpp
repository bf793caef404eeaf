#include "platform/error_box.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>

namespace {

// Owned by the main window, not by "the active one": right after a box
// closes there is none, and the next box of a series would land anywhere on
// the screen, without the program's icon.
QPointer<QWidget> Owner;

// Qt's message box copies its text on Ctrl+C only on Windows; users quote
// error messages, so this one copies it everywhere.
class ErrorBox : public QMessageBox {
public:
    ErrorBox(const QString &text, QWidget *owner)
        : QMessageBox(QMessageBox::Critical, QStringLiteral("BŁĄD !!!"), text, QMessageBox::Ok, owner)
    {
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (!event->matches(QKeySequence::Copy)) {
            QMessageBox::keyPressEvent(event);
            return;
        }
        const auto *label = findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QApplication::clipboard()->setText(label && label->hasSelectedText() ? label->selectedText()
                                                                             : CopiedText(text()));
        event->accept();
    }

private:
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

/*
 * Gives every SingleLineEdit an accessible interface built only on QLineEdit's public functions,
 * through a factory that InstallSingleLineEditAccessible registers with Qt. Reads go straight to
 * the field's text, caret and selection, and a password field's characters are withheld: the
 * offset readers answer with nothing, and its Value is asterisks. Every edit that assistive
 * technology asks for (setting the Value, deleting, inserting, replacing) builds the field's whole
 * new text and hands it to ReplaceText through Edited. Each edit is therefore one undo step, and a
 * read-only field refuses it.
 */
#include "platform/single_line_edit_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QTextLayout>

#include "platform/single_line_edit.h"

namespace {

// Qt's interface of a QLineEdit is private: this one answers alike over
// QLineEdit's public functions, text attributes aside.
class SingleLineEditAccessible : public QAccessibleWidget,
                                 public QAccessibleTextInterface,
                                 public QAccessibleEditableTextInterface {
public:
    explicit SingleLineEditAccessible(SingleLineEdit *edit)
        : QAccessibleWidget(edit, QAccessible::EditableText)
    {
        addControllingSignal(QStringLiteral("textChanged(const QString&)"));
        addControllingSignal(QStringLiteral("returnPressed()"));
    }

    // Both text interfaces are this same object; any other kind is left to QAccessibleWidget, as
    // for a plain widget.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;
    QAccessible::State state() const override;

    // The text: no attributes, in one run over the whole of it.
    QString attributes(int, int *startOffset, int *endOffset) const override
    {
        *startOffset = 0;
        *endOffset = characterCount();
        return QString();
    }
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override { return int(Edit()->text().size()); }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        // Qt's generic boundary search runs over this interface's own text(int, int). A password
        // field answers every boundary with nothing at -1, -1, so no word or line of it can be
        // read out.
        return Shown() ? QAccessibleTextInterface::textBeforeOffset(At(offset), type, start, end) : None(start, end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return Shown() ? QAccessibleTextInterface::textAfterOffset(At(offset), type, start, end) : None(start, end);
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        return Shown() ? QAccessibleTextInterface::textAtOffset(At(offset), type, start, end) : None(start, end);
    }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override
    {
        // The point comes in screen coordinates; mapped into the field, QLineEdit's own hit test
        // gives the offset.
        return Edit()->cursorPositionAt(Edit()->mapFromGlobal(point));
    }
    void scrollToSubstring(int startIndex, int endIndex) override
    {
        // Moving the caret to the end first and then to the start makes the field scroll both into
        // view where they fit, and the start where they do not. The caret is left at startIndex
        // with no selection.
        Edit()->setCursorPosition(endIndex);
        Edit()->setCursorPosition(startIndex);
    }

    // The caret and the selection.
    int cursorPosition() const override { return Edit()->cursorPosition(); }
    void setCursorPosition(int position) override { Edit()->setCursorPosition(position); }
    // A QLineEdit holds at most one selection, so index 0 is the only one, and adding a selection
    // replaces it.
    int selectionCount() const override { return Edit()->hasSelectedText() ? 1 : 0; }
    void selection(int index, int *startOffset, int *endOffset) const override;
    void addSelection(int startOffset, int endOffset) override { setSelection(0, startOffset, endOffset); }
    void removeSelection(int index) override;
    void setSelection(int index, int startOffset, int endOffset) override;

    // Editing, each as one undo step of the field's.
    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    // Only SingleLineEditInterface creates this class, after its qobject_cast, so the widget is
    // always a SingleLineEdit.
    SingleLineEdit *Edit() const { return static_cast<SingleLineEdit *>(widget()); }
    // Whether the text is shown as it is, not as a password's.
    bool Shown() const { return Edit()->echoMode() == QLineEdit::Normal; }
    // Offset -2 means the caret.
    int At(int offset) const { return offset == -2 ? cursorPosition() : offset; }
    // What a password's text is read as: nothing, nowhere.
    static QString None(int *start, int *end)
    {
        *start = *end = -1;
        return QString();
    }
    void Edited(const QString &text);
};

QString SingleLineEditAccessible::text(QAccessible::Text t) const
{
    QString text;
    // NoEcho leaves the Value empty. PasswordEchoOnEdit, like Password, counts as not shown and
    // gives one '*' per character, so "50" reads as "**".
    if (t == QAccessible::Value && Edit()->echoMode() != QLineEdit::NoEcho)
        text = Shown() ? Edit()->text() : QString(Edit()->text().size(), QLatin1Char('*'));
    // An empty Value, or any other kind of text, falls back to what QAccessibleWidget gives. For a
    // Description that is still empty, the field's placeholder is read instead.
    if (text.isEmpty())
        text = QAccessibleWidget::text(t);
    if (text.isEmpty() && t == QAccessible::Description)
        text = Edit()->placeholderText();
    return text;
}

void SingleLineEditAccessible::setText(QAccessible::Text t, const QString &text)
{
    if (t == QAccessible::Value)
        Edited(text);
    else
        QAccessibleWidget::setText(t, text);
}

QAccessible::State SingleLineEditAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.editable = !Edit()->isReadOnly();
    state.readOnly = Edit()->isReadOnly();
    state.passwordEdit = !Shown();
    state.selectableText = true;
    return state;
}

QString SingleLineEditAccessible::text(int startOffset, int endOffset) const
{
    // mid clips a range that runs past the text: on "50", text(1, 10) gives "0" and text(3, 5)
    // gives nothing.
    if (startOffset > endOffset || !Shown())
        return QString();
    return Edit()->text().mid(startOffset, endOffset - startOffset);
}

QRect SingleLineEditAccessible::characterRect(int offset) const
{
    const SingleLineEdit *edit = Edit();
    // An offset outside the text, or any offset of a password field, has no character and so no
    // box.
    const QString character = text(offset, offset + 1);
    if (character.isEmpty())
        return QRect();
    // Where the character is drawn, its frame and the field's scrolling
    // included, which QLineEdit keeps private: placed from the caret, as the
    // field lays out its text. The caret's line stands in the middle of
    // cursorRect(), which Qt does not document; tst_accessibility pins it
    // against QLineEdit's own hit test. (Qt's own interface places the boxes
    // from the text's start at the field's corner.)
    QTextLayout layout(edit->displayText(), edit->font());
    QTextOption option;
    option.setTextDirection(edit->layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QRect caret = edit->CaretRect();
    // Example: with the caret after "50" at x 40 and width 2, and cursorToX(0) = 0 and
    // cursorToX(2) = 14, the box for offset 0 starts at 41 + 0 − 14 = 27 in the field's
    // coordinates.
    const int x = caret.x() + caret.width() / 2 + qRound(line.cursorToX(offset))
                  - qRound(line.cursorToX(edit->cursorPosition()));
    const QFontMetrics metrics(edit->font());
    return QRect(edit->mapToGlobal(QPoint(x, caret.y())),
                 QSize(metrics.horizontalAdvance(character), metrics.height()));
}

void SingleLineEditAccessible::selection(int index, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = 0;
    if (index != 0)
        return;
    // -1 and -1 without a selection, as Qt's own interface answers.
    *startOffset = Edit()->selectionStart();
    *endOffset = *startOffset + int(Edit()->selectedText().size());
}

void SingleLineEditAccessible::removeSelection(int index)
{
    if (index == 0)
        Edit()->deselect();
}

void SingleLineEditAccessible::setSelection(int index, int startOffset, int endOffset)
{
    if (index == 0)
        Edit()->setSelection(startOffset, endOffset - startOffset);
}

void SingleLineEditAccessible::Edited(const QString &text)
{
    if (!Edit()->isReadOnly())
        Edit()->ReplaceText(text);
}

void SingleLineEditAccessible::deleteText(int startOffset, int endOffset)
{
    // text() returns the field's text by value, so remove, insert and replace change that copy,
    // and the whole result goes in. For example, deleteText(1, 3) on "1234" gives "14".
    Edited(Edit()->text().remove(startOffset, endOffset - startOffset));
}

void SingleLineEditAccessible::insertText(int offset, const QString &text)
{
    Edited(Edit()->text().insert(offset, text));
}

void SingleLineEditAccessible::replaceText(int startOffset, int endOffset, const QString &text)
{
    // For example, replaceText(0, 1, "7") on "50" gives "70".
    Edited(Edit()->text().replace(startOffset, endOffset - startOffset, text));
}

QAccessibleInterface *SingleLineEditInterface(const QString &, QObject *object)
{
    // Qt asks each installed factory about every object that needs an interface. A null answer
    // here leaves anything that is not a SingleLineEdit to Qt's own interfaces.
    if (auto *edit = qobject_cast<SingleLineEdit *>(object))
        return new SingleLineEditAccessible(edit);
    return nullptr;
}

} // namespace

void InstallSingleLineEditAccessible()
{
    // A function-local static is initialised on the first call only, so later calls install
    // nothing more.
    static const bool installed = [] {
        QAccessible::installFactory(SingleLineEditInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

/*
 * Keeps a read-only view of the record in step with the RowOperationsText it edits. Wykonaj,
 * Cofnij and Podpowiedź go through the text's Do, Undo and Hint. A change reports its first
 * changed unit, and ShowUnits rewrites the view only from there, using unitStarts_ as the map of
 * each unit's character offset. Every action sets the message line and gives a screen reader a
 * sentence, and Cofnij's state is refreshed from the text after each change.
 */
#include "views/row_operations_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QVBoxLayout>

#include "platform/announce.h"
#include "platform/single_line_edit.h"
#include "view_texts/row_operations_text.h"
#include "views/dialog_parts.h"

QString RowOperationsTitle()
{
    return QStringLiteral("Działania na wierszach");
}

RowOperationsDialog::RowOperationsDialog(QWidget *owner, RowOperationsText &text)
    : QDialog(owner)
    , text_(text)
{
    setWindowTitle(RowOperationsTitle());
    view_ = NewMatrixTextView(RowOperationsTitle());

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(view_);
    layout->addWidget(MakeField());
    layout->addLayout(MakeButtons());
    resize(ViewDialogSize);

    // This seeds the offsets with the empty document's only start, 0, so ShowUnits(0) can index it
    // and append every unit.
    unitStarts_.push_back(0);
    ShowUnits(0);
    UpdateUndo();
    // A text that is too large leaves only the copies and Zamknij usable; UpdateUndo has already
    // disabled Cofnij for the same reason.
    const bool operable = !text_.tooLarge();
    field_->setEnabled(operable);
    execute_->setEnabled(operable);
    hint_->setEnabled(operable);
    (operable ? static_cast<QWidget *>(field_) : view_)->setFocus();
}

QWidget *RowOperationsDialog::MakeField()
{
    field_ = new SingleLineEdit;
    field_->setObjectName(QStringLiteral("operation"));
    auto *label = new QLabel(QStringLiteral("&Działanie:"));
    label->setBuddy(field_);
    // The last refusal is one long sentence: it wraps.
    message_ = new QLabel;
    message_->setObjectName(QStringLiteral("message"));
    // Plain text, so a refusal or hint that contains markup-like characters is shown exactly as
    // written.
    message_->setTextFormat(Qt::PlainText);
    message_->setWordWrap(true);
    message_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto *row = new QHBoxLayout;
    row->setContentsMargins(QMargins());
    row->addWidget(label);
    row->addWidget(field_, 1);
    auto *part = new QWidget;
    auto *partLayout = new QVBoxLayout(part);
    partLayout->setContentsMargins(QMargins());
    partLayout->addLayout(row);
    partLayout->addWidget(message_);
    return part;
}

QLayout *RowOperationsDialog::MakeButtons()
{
    // Every button of a dialog is an auto-default one: Enter presses the
    // focused button, and in the field the default, Wykonaj.
    execute_ = DialogButton(QStringLiteral("&Wykonaj"), QStringLiteral("execute"));
    execute_->setDefault(true);
    undo_ = DialogButton(QStringLiteral("&Cofnij"), QStringLiteral("undo"));
    hint_ = DialogButton(QStringLiteral("&Podpowiedź"), QStringLiteral("hint"));
    copy_ = DialogButton(QStringLiteral("&Kopiuj"), QStringLiteral("copy"));
    copyLatex_ = DialogButton(QStringLiteral("Kopiuj jako &LaTeX"), QStringLiteral("latex"));
    close_ = DialogButton(QStringLiteral("&Zamknij"), QStringLiteral("close"));
    connect(execute_, &QPushButton::clicked, this, &RowOperationsDialog::Execute);
    connect(undo_, &QPushButton::clicked, this, &RowOperationsDialog::TakeBack);
    connect(hint_, &QPushButton::clicked, this, &RowOperationsDialog::ShowHint);
    connect(copy_, &QPushButton::clicked, this, &RowOperationsDialog::Copy);
    connect(copyLatex_, &QPushButton::clicked, this, &RowOperationsDialog::CopyLatex);
    connect(close_, &QPushButton::clicked, this, &QDialog::accept);
    auto *buttons = new QHBoxLayout;
    for (QPushButton *button : {execute_, undo_, hint_})
        buttons->addWidget(button);
    // The stretch separates the editing buttons on the left from the copies and Zamknij on the
    // right.
    buttons->addStretch();
    for (QPushButton *button : {copy_, copyLatex_, close_})
        buttons->addWidget(button);
    return buttons;
}

void RowOperationsDialog::ShowUnits(int first)
{
    // Only the units from `first` on are replaced, so that a step costs its
    // own paragraphs, not the whole record.
    Q_ASSERT(first >= 0 && first < static_cast<int>(unitStarts_.size()));
    // Example: with starts {0, 40, 95} for two units and first 1, from is 40 and the list is cut
    // to {0}; it then gets each new unit's start and the end offset.
    const int from = unitStarts_[static_cast<std::size_t>(first)];
    unitStarts_.resize(static_cast<std::size_t>(first));
    QString appended;
    for (int unit = first; unit < text_.units(); ++unit) {
        unitStarts_.push_back(from + static_cast<int>(appended.size()));
        appended += text_.shown(unit);
    }
    // The end offset is kept, so a later call with first equal to units() still knows where to
    // append.
    unitStarts_.push_back(from + static_cast<int>(appended.size()));
    QTextCursor cursor(view_->document());
    cursor.setPosition(from);
    // Selecting from `from` to the end and inserting replaces the old tail in one edit, which
    // leaves the cursor at the document's end.
    cursor.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
    cursor.insertText(appended);
    // Handing that cursor to the view moves the caret to the end and scrolls there, so the newest
    // step is visible.
    view_->setTextCursor(cursor);
    view_->ensureCursorVisible();
}

void RowOperationsDialog::SetMessage(const QString &sentence)
{
    message_->setText(sentence);
}

void RowOperationsDialog::UpdateUndo()
{
    // A text that is too large keeps Cofnij disabled even when it reports something to undo.
    undo_->setEnabled(!text_.tooLarge() && text_.canUndo());
}

void RowOperationsDialog::Execute()
{
    // The focus goes back to the field first, so after a click on Wykonaj the next operation can
    // be typed at once.
    field_->setFocus();
    std::variant<RowOperationsText::Change, QString> done = text_.Do(field_->text());
    // On a refusal the field keeps the typed operation for correction, and the view is left
    // unchanged.
    if (const QString *refusal = std::get_if<QString>(&done)) {
        SetMessage(*refusal);
        Announce(this, *refusal);
        return;
    }
    const RowOperationsText::Change &change = std::get<RowOperationsText::Change>(done);
    SetMessage(QString());
    field_->clear();
    ShowUnits(change.firstChanged);
    UpdateUndo();
    QString spoken = change.line;
    // After the canonical line, every row changed by the last entry of done() (the operation just
    // performed) is spoken, each after ". ".
    for (int row : RowOperations::ChangedRows(text_.state().done().back()))
        spoken += QStringLiteral(". ") + text_.SpokenRow(row);
    Announce(this, spoken + QLatin1Char('.'));
}

void RowOperationsDialog::TakeBack()
{
    const std::optional<RowOperationsText::Change> change = text_.Undo();
    // With nothing taken back, the message line stays as it was and nothing is announced.
    if (!change)
        return;
    SetMessage(QString());
    ShowUnits(change->firstChanged);
    // The focus leaves a disabled button for the field.
    if (!text_.canUndo() && undo_->hasFocus())
        field_->setFocus();
    // This runs after the focus check, so hasFocus() still sees the button before it is disabled.
    UpdateUndo();
    Announce(this, QStringLiteral("Cofnięto: ") + change->line);
}

void RowOperationsDialog::ShowHint()
{
    const RowOperationsText::HintText hint = text_.Hint();
    SetMessage(hint.message);
    // A hint without an operation only shows and speaks its message; with one, the operation fills
    // the field already selected, so typing replaces it and Enter runs it.
    if (!hint.operation.isEmpty()) {
        field_->ReplaceText(hint.operation);
        field_->selectAll();
        field_->setFocus();
    }
    Announce(this, hint.operation.isEmpty() ? hint.message : hint.operation);
}

void RowOperationsDialog::Copy()
{
    CopyWhole(this, text_.whole());
}

void RowOperationsDialog::CopyLatex()
{
    CopyAsLatex(this, text_.latex());
}

void ShowRowOperationsDialog(QWidget *owner, RowOperationsText &text)
{
    RowOperationsDialog dialog(owner, text);
    dialog.exec();
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_row_operations_dialog.cpp"

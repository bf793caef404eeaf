#include "platform/matrix_editor.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QProxyStyle>

#include <memory>

#include "platform/described_menu_item.h"
#include "text/pasted_characters.h"

namespace {

// Why an item that works on the matrix last read cannot be chosen yet.
const QString NoMatrixReadTip = QStringLiteral("Najpierw naciśnij Licz: widok pokazuje ostatnią wczytaną macierz.");

// Adds an item that works on the matrix that the last Compute command read:
// it can be chosen once one has been read, and until then its tooltip says
// why not.
QAction *AddReadMatrixItem(QMenu *menu, const QString &caption, bool matrixRead)
{
    auto *item = new DescribedMenuItem(caption, menu);
    item->setEnabled(matrixRead);
    if (!matrixRead)
        item->setToolTip(NoMatrixReadTip);
    menu->addAction(item);
    return item;
}

// The application's style, but for one hint: the arrows in a menu stop at
// disabled items too, so that a screen reader reaches them and says why
// they cannot be chosen. The mouse then highlights them too.
class MenuStyle : public QProxyStyle {
public:
    MenuStyle()
        : QProxyStyle(QApplication::style()->name())
    {
    }

    int styleHint(StyleHint hint, const QStyleOption *option, const QWidget *widget,
                  QStyleHintReturn *returnData) const override
    {
        if (hint == SH_Menu_AllowActiveAndDisabled)
            return 1;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

} // namespace

MatrixEditor::MatrixEditor(QWidget *parent)
    : QPlainTextEdit(parent)
{
    // Where the menu's items are; Qt shows it only while the editor is
    // empty, and it is no part of the text.
    setPlaceholderText(QStringLiteral(
        "Prawy przycisk myszy (lub Shift+F10): macierz odwrotna w ułamkach zwykłych, kroki eliminacji, działania na "
        "wierszach, nowa macierz do ćwiczeń, arkusz ćwiczeń."));
    connect(this, &QPlainTextEdit::textChanged, this, &MatrixEditor::DescribePlaceholder);
    DescribePlaceholder();
}

void MatrixEditor::DescribePlaceholder()
{
    // A screen reader reads no placeholder, and the text stays empty for it:
    // while the placeholder shows, the description says it instead.
    const QString description = document()->isEmpty() ? placeholderText() : QString();
    // Told to assistive technology only when it changes, not at every key.
    if (description != accessibleDescription())
        setAccessibleDescription(description);
}

void MatrixEditor::focusInEvent(QFocusEvent *event)
{
    // Read again: the placeholder may have changed since, and Qt tells no
    // one. Assistive technology hears of the focus after this handler.
    DescribePlaceholder();
    QPlainTextEdit::focusInEvent(event);
}

void MatrixEditor::insertFromMimeData(const QMimeData *source)
{
    // A plain-text editor takes only the text of what is pasted.
    if (source && source->hasText()) {
        const QString text = source->text();
        const QString mapped = MapPastedCharacters(text);
        if (mapped != text) {
            QMimeData plain;
            plain.setText(mapped);
            QPlainTextEdit::insertFromMimeData(&plain);
            return;
        }
    }
    QPlainTextEdit::insertFromMimeData(source);
}

void MatrixEditor::keyPressEvent(QKeyEvent *event)
{
    // Redo also answers Ctrl+Y, which X11's key bindings leave out.
    if (event->key() == Qt::Key_Y && event->modifiers() == Qt::ControlModifier) {
        redo();
        event->accept();
        return;
    }
    // Qt's X11 back end opens the menu for the Menu key only, at the mouse
    // pointer; from the keyboard it belongs where the user looks, at the
    // caret. (On X11 the menu is already open when this key arrives, and
    // the key goes to it.)
    const bool menuKey = event->key() == Qt::Key_Menu && event->modifiers() == Qt::NoModifier;
    if (menuKey || (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier)) {
        ShowContextMenu(CaretMenuPosition());
        event->accept();
        return;
    }
    // Shift+Enter would put a line separator inside a line: it looks like a
    // new line but is not one, and the matrix check would reject it.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && (event->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(event->type(), event->key(), event->modifiers() & ~Qt::ShiftModifier, event->text(),
                        event->isAutoRepeat(), event->count());
        QPlainTextEdit::keyPressEvent(&plain);
        event->setAccepted(plain.isAccepted());
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void MatrixEditor::contextMenuEvent(QContextMenuEvent *event)
{
    ShowContextMenu(event->reason() == QContextMenuEvent::Mouse ? event->globalPos() : CaretMenuPosition());
    event->accept();
}

QPoint MatrixEditor::CaretMenuPosition() const
{
    return viewport()->mapToGlobal(cursorRect().bottomLeft());
}

void MatrixEditor::ShowContextMenu(const QPoint &globalPosition)
{
    const std::unique_ptr<QMenu> menu(createStandardContextMenu());
    auto *style = new MenuStyle;
    style->setParent(menu.get());
    menu->setStyle(style);
    // Qt's own items carry no tooltips; ours say why they cannot be chosen.
    menu->setToolTipsVisible(true);
    menu->addSeparator();
    // Their letters are ones that Qt's Polish items leave free.
    QAction *exact = AddReadMatrixItem(menu.get(), QStringLiteral("Macierz &odwrotna w ułamkach zwykłych…"),
                                       exactViewEnabled_);
    connect(exact, &QAction::triggered, this, &MatrixEditor::ExactViewRequested);
    QAction *steps = AddReadMatrixItem(menu.get(), QStringLiteral("Kroki &eliminacji Gaussa-Jordana…"),
                                       exactViewEnabled_);
    connect(steps, &QAction::triggered, this, &MatrixEditor::StepsViewRequested);
    QAction *rowOperations = AddReadMatrixItem(menu.get(), QStringLiteral("&Działania na wierszach…"),
                                               exactViewEnabled_);
    connect(rowOperations, &QAction::triggered, this, &MatrixEditor::RowOperationsRequested);
    // Apart from the views: a new matrix for an exercise, and a worksheet,
    // need none read.
    menu->addSeparator();
    QAction *exercise = menu->addAction(QStringLiteral("&Nowa macierz do ćwiczeń…"));
    connect(exercise, &QAction::triggered, this, &MatrixEditor::ExerciseMatrixRequested);
    QAction *worksheet = menu->addAction(QStringLiteral("&Arkusz ćwiczeń…"));
    connect(worksheet, &QAction::triggered, this, &MatrixEditor::WorksheetRequested);
    menu->exec(globalPosition);
}

// Compiled here rather than in a file of its own, which would cost a whole
// compile of Qt's headers.
#include "moc_matrix_editor.cpp"

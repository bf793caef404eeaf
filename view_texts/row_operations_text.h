// The record of the student's own row operations (row_operations/), as
// Kopiuj copies it, as the dialog shows it, and as LaTeX. Paragraphs
// separated by one empty line, every line ending in LF:
//   "Działania na wierszach macierzy [A | I] stopnia n:" and [A | I], one
//   row a line; the exact view's sentence about elements of 2^53 or more
//   when there is one (large_elements.h);
//   for each operation done, its canonical line and [A | I] after it;
//   at the end, when the left half is I, the inverse after the steps view's
//   sentence and "Wyznacznik: F1 · F2 · … = D" (the factors of the
//   operations done, RowOperations::Determinant); otherwise the sentence of
//   the first zero row of the left half; otherwise the steps view's sentence
//   of the hint's singular column.
// Numbers as the steps view writes them. Above MaxRowOperationsOrder the
// record is one sentence and takes no operation.
//
// The record is kept as units, each one or two paragraphs in UTF-8: the
// start (unit 0), one unit for each operation, and the end's unit when
// there is an end. A dialog shows the concatenation of shown(0) …
// shown(units() - 1); after Do or Undo it replaces its units from the
// returned index on, so that each costs only its own paragraphs.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <variant>
#include <vector>

#include "row_operations/row_operations.h"
#include "view_texts/matrix_layout.h"
#include "view_texts/shown_text.h"
#include "view_texts/view_request.h"

class RowOperationsText {
public:
    // The record of `request`'s entered matrix (order 1 to MaxOrder and
    // order^2 elements, asserted), with no operation done.
    explicit RowOperationsText(const ViewRequest &request);

    // Whether the order is above MaxRowOperationsOrder: the record is its
    // one sentence, and Do, Undo and Hint must not be called.
    bool tooLarge() const { return !state_; }
    int order() const { return order_; }
    // The state beneath the record (not tooLarge()).
    const RowOperations &state() const { return *state_; }

    // What a Do or an Undo changed. firstChanged: the first unit whose shown
    // form changed; the view removes its units from there on and appends
    // shown(firstChanged) … shown(units() - 1). line: the canonical line of
    // the operation done or taken back, for the screen reader (with
    // SpokenRow of RowOperations::ChangedRows after a Do, "Cofnięto: "
    // before it after an Undo).
    struct Change {
        int firstChanged = 0;
        QString line;
    };

    // Does the operation typed as `line` and appends its paragraph, the end
    // following it anew; or leaves everything as it was and returns the
    // refusal's sentence (row_operations/refusal.h).
    std::variant<Change, QString> Do(const QString &line);
    // Takes the last operation back with its paragraph; nothing when none
    // is done.
    std::optional<Change> Undo();
    // Whether an operation is done, for Cofnij.
    bool canUndo() const { return state_ && !state_->done().empty(); }

    // The hint for the field: the textbook's next operation in its canonical
    // line, or, when there is none, `message` for the line under the field
    // ("Po lewej stronie stoi już macierz jednostkowa." or the steps view's
    // singular column sentence).
    struct HintText {
        QString operation;
        QString message;
    };
    HintText Hint() const;

    // The record's units, and what the view shows of one: its plain text
    // with the matrix aligned in columns (shown_text.h), from the empty line
    // before it (none for unit 0). Once the whole record shown that way
    // passes shown_text::LongText characters, each operation's unit but the
    // last shows its line alone.
    int units() const { return static_cast<int>(units_.size()); }
    QString shown(int unit) const;

    // The whole record, which Kopiuj copies.
    QString whole() const;
    // The record as a LaTeX fragment, as the steps view's: the start's
    // display; each operation's line in \mbox{$…$} and its display; the
    // inverse and the determinant's display, or the end's sentence. The one
    // sentence above MaxRowOperationsOrder.
    QString latex() const;

    // "w2: 0, -1 | 1, -2", the row as it stands now, for a screen reader; a
    // row longer than 200 characters as "w2: (liczba znaków: N)".
    QString SpokenRow(int row) const;

    // An operation's canonical line, as the record writes it and the hint
    // proposes it: the target's term first, the other rows by increasing
    // number, a coefficient of 1 left out with its " · ", C as
    // StepsText::Multiplier writes it ("w2 ← w2 - (1/2) · w1", "w1 ↔ w3").
    static QString OperationLine(const RowOperation &operation);
    // The same in LaTeX, without the $ around it: "w_{2} \leftarrow w_{2} -
    // 2 \cdot w_{1}".
    static void AppendLatexOperation(QString &latex, const RowOperation &operation);

private:
    // One or two paragraphs of the record.
    struct Unit {
        enum class Kind { Start, Operation, End };
        Kind kind = Kind::Start;
        int id = 0;                // tells a unit from the one that took its place
        QByteArray plain;          // UTF-8, from its leading empty line
        shown_text::Rows rows;     // its matrix in the UTF-16 text, none when begin == end
        qsizetype lineEnd = 0;     // Operation: past its line's LF, in the UTF-16 text
        qsizetype shownLength = 0; // when shown whole
    };
    // The end's numbers for its LaTeX.
    struct End {
        EndState state;
        int swaps = 0;
        QStringList factors;
        QString det;
    };

    // Unit 0, the unit of the last operation, the end's unit of the state now.
    void AppendStart(const ViewRequest &request);
    void AppendOperationUnit();
    void AppendEndUnit();
    void DropEndUnit();
    void Append(Unit::Kind kind, const QString &text, shown_text::Rows rows, qsizetype lineEnd);
    // Appends [A | I] now, or its right half, to `text`; where its rows lie.
    shown_text::Rows AppendState(QString &text, bool rightOnly) const;

    bool collapsed(int unit) const;
    std::vector<std::pair<int, bool>> ShownForms() const;
    static int FirstDifference(const std::vector<std::pair<int, bool>> &before,
                               const std::vector<std::pair<int, bool>> &after);
    void AppendLatexEnd(QString &latex) const;

    const int order_;
    std::optional<RowOperations> state_;
    std::vector<Unit> units_;
    End end_;
    int lastOperationUnit_ = 0; // 0 with no operation done
    int nextId_ = 0;
    qsizetype shownLength_ = 0; // of every unit shown whole
};

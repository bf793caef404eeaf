/*
 * Keeps the text of a session of row operations on [A | I] as a list of units. There is one Start
 * unit, one Operation unit for each operation done, and an End unit whenever the state reached has
 * an ending. Do and Undo change state_ and then rebuild only the tail of the list, always dropping
 * and re-appending the End unit. Each returns the index of the first unit whose id or collapsed
 * form changed, so the view redraws from there. Each unit keeps its plain text in UTF-8 with the
 * span of its matrix rows; shown(), whole() and latex() derive their forms from these, and latex()
 * parses the rows back. shownLength_, the total that decides collapsing, follows every unit that
 * is added or removed.
 */
#include "view_texts/row_operations_text.h"

#include <string>

#include "row_operations/operation_parser.h"
#include "view_texts/large_elements.h"
#include "view_texts/steps_text.h"

namespace {

// A spoken row longer than this is spoken as its count of characters.
constexpr qsizetype LongSpokenRow = 200;

QString Number(const Rational &x)
{
    return QString::fromLatin1(x.ToString());
}

QString PlainRowName(int row)
{
    return QStringLiteral("w%1").arg(row);
}

// The sentence of the first zero row, its name written by the caller: "wk"
// or LaTeX's "$w_{k}$".
QString ZeroRowSentence(const QString &row)
{
    return QStringLiteral("W lewej połowie wiersz %1 składa się z samych zer, więc macierz jest osobliwa (jej "
                          "wyznacznik wynosi 0) i nie ma odwrotnej.")
        .arg(row);
}

// "C · ", or nothing for a C of 1; `latex` for its LaTeX.
QString Times(const Rational &c, bool latex)
{
    // A factor of 1 is left out, so the line reads "w1 ← w1 + …" rather than putting a factor of 1
    // before w1.
    if (c.isOne())
        return QString();
    QString times;
    if (latex)
        StepsText::AppendLatexFactor(times, Number(c));
    else
        times = StepsText::Multiplier(Number(c));
    return times + (latex ? QStringLiteral(" \\cdot ") : QStringLiteral(" · "));
}

// The operation in plain text or in LaTeX, which differ in their symbols.
QString Written(const RowOperation &operation, bool latex)
{
    const auto row = [latex](int k) { return latex ? QStringLiteral("w_{%1}").arg(k) : PlainRowName(k); };
    QString line = row(operation.target);
    if (operation.kind == RowOperation::Kind::Swap)
        return line + (latex ? QStringLiteral(" \\leftrightarrow ") : QStringLiteral(" ↔ ")) + row(operation.other);
    line += latex ? QStringLiteral(" \\leftarrow ") : QStringLiteral(" ← ");
    line += Times(operation.targetFactor, latex) + row(operation.target);
    for (const RowOperation::Term &term : operation.terms) {
        // A negative coefficient is written as " - " followed by its negation, so -1 gives " - w3"
        // with no factor. A positive coefficient is written after " + ".
        const bool minus = term.coefficient.sign() < 0;
        line += QLatin1StringView(minus ? " - " : " + ");
        line += Times(minus ? term.coefficient.Negated() : term.coefficient, latex) + row(term.row);
    }
    return line;
}

} // namespace

// `entered` holds order² elements (asserted). Above MaxRowOperationsOrder, only a Start unit with
// the refusal sentence is made and state_ stays empty. Do, Undo, Hint and SpokenRow must then not
// be called, since they assert state_, and latex() falls back to whole().
RowOperationsText::RowOperationsText(const ViewRequest &request)
    : order_(request.order)
{
    Q_ASSERT(request.entered.size() == static_cast<std::size_t>(order_ * order_));
    if (order_ > MaxRowOperationsOrder) {
        Append(Unit::Kind::Start,
               QStringLiteral("Działania na wierszach są dostępne dla macierzy stopnia najwyżej %1; ta macierz ma "
                              "stopień %2.\n")
                   .arg(MaxRowOperationsOrder)
                   .arg(order_),
               {}, 0);
        return;
    }
    state_.emplace(order_, request.entered);
    AppendStart(request);
    AppendEndUnit();
}

QString RowOperationsText::OperationLine(const RowOperation &operation)
{
    return Written(operation, false);
}

void RowOperationsText::AppendLatexOperation(QString &latex, const RowOperation &operation)
{
    latex += Written(operation, true);
}

std::variant<RowOperationsText::Change, QString> RowOperationsText::Do(const QString &line)
{
    Q_ASSERT(state_);
    const QByteArray utf8 = line.toUtf8();
    std::variant<RowOperation, Refusal> parsed = ParseRowOperation(std::string_view(utf8.data(), utf8.size()), order_);
    // A line that does not parse and an operation that Apply refuses both return only the
    // sentence, and units_ is left as it was.
    if (const Refusal *refusal = std::get_if<Refusal>(&parsed))
        return QString::fromStdString(RefusalSentence(*refusal));
    if (const std::optional<Refusal> refusal = state_->Apply(std::get<RowOperation>(parsed)))
        return QString::fromStdString(RefusalSentence(*refusal));

    // This is taken before the units change. collapsed() depends on shownLength_ and
    // lastOperationUnit_, which move only as units are dropped and added, so `before` is what the
    // view shows now.
    const std::vector<std::pair<int, bool>> before = ShownForms();
    // Dropping before appending keeps the End unit last, after the new operation's unit.
    DropEndUnit();
    AppendOperationUnit();
    AppendEndUnit();
    // The new units have fresh ids, so the lists differ at the latest from the old End unit's
    // place. When the total crosses LongText, the previous latest operation collapses and the
    // difference moves earlier.
    return Change{FirstDifference(before, ShownForms()), OperationLine(state_->done().back())};
}

std::optional<RowOperationsText::Change> RowOperationsText::Undo()
{
    Q_ASSERT(state_);
    if (!canUndo())
        return std::nullopt;
    const QString line = OperationLine(state_->done().back());
    state_->Undo();
    const std::vector<std::pair<int, bool>> before = ShownForms();
    // The End unit goes first, so that units_.back() is then the last operation's unit.
    DropEndUnit();
    shownLength_ -= units_.back().shownLength;
    units_.pop_back();
    // The Start unit sits at index 0 and operation k's unit at index k, so the last one left is at
    // done().size(). With no operations left, that index is the Start unit, which collapsed()
    // never collapses.
    lastOperationUnit_ = static_cast<int>(state_->done().size());
    AppendEndUnit();
    return Change{FirstDifference(before, ShownForms()), line};
}

RowOperationsText::HintText RowOperationsText::Hint() const
{
    Q_ASSERT(state_);
    const ::Hint hint = state_->NextHint();
    switch (hint.kind) {
    case ::Hint::Kind::Identity:
        return {QString(), QStringLiteral("Po lewej stronie stoi już macierz jednostkowa.")};
    case ::Hint::Kind::SingularColumn:
        return {QString(), StepsText::SingularSentence(hint.column)};
    case ::Hint::Kind::Operation:
        break;
    }
    return {OperationLine(hint.operation), QString()};
}

void RowOperationsText::AppendStart(const ViewRequest &request)
{
    QString text = QStringLiteral("Działania na wierszach macierzy [A | I] stopnia %1:\n").arg(order_);
    const shown_text::Rows rows = AppendState(text, false);
    AppendLargeElementsParagraph(text, request.entered);
    Append(Unit::Kind::Start, text, rows, 0);
}

void RowOperationsText::AppendOperationUnit()
{
    // The unit opens with an empty line and then the operation's line, and lineEnd marks their
    // end, which is all that a collapsed unit shows. For example, "\nw1 ↔ w2\n" gives 9.
    QString text = QLatin1Char('\n') + OperationLine(state_->done().back()) + QLatin1Char('\n');
    const qsizetype lineEnd = text.size();
    const shown_text::Rows rows = AppendState(text, false);
    Append(Unit::Kind::Operation, text, rows, lineEnd);
    lastOperationUnit_ = static_cast<int>(units_.size()) - 1;
}

void RowOperationsText::AppendEndUnit()
{
    end_ = End();
    end_.state = state_->End();
    QString text = QStringLiteral("\n");
    shown_text::Rows rows;
    switch (end_.state.kind) {
    case EndState::Kind::None:
        // A state with no ending gets no End unit; DropEndUnit checks the last unit's kind for
        // this case.
        return;
    case EndState::Kind::Identity: {
        const DeterminantFactors det = state_->Determinant();
        end_.swaps = det.swaps;
        for (const Rational &factor : det.factors)
            end_.factors << Number(factor);
        end_.det = Number(det.value);
        text += StepsText::InverseSentence() + QLatin1Char('\n');
        // Only the right half, the inverse, is written, with no bar. AppendLatexEnd reads these
        // rows back for its display.
        rows = AppendState(text, true);
        text += QLatin1Char('\n') + StepsText::DeterminantLine(end_.swaps, end_.factors, end_.det) + QLatin1Char('\n');
        break;
    }
    case EndState::Kind::ZeroRow:
        text += ZeroRowSentence(PlainRowName(end_.state.index)) + QLatin1Char('\n');
        break;
    case EndState::Kind::SingularColumn:
        text += StepsText::SingularSentence(end_.state.index) + QLatin1Char('\n');
        break;
    }
    Append(Unit::Kind::End, text, rows, 0);
}

void RowOperationsText::DropEndUnit()
{
    if (units_.back().kind != Unit::Kind::End)
        return;
    shownLength_ -= units_.back().shownLength;
    units_.pop_back();
}

void RowOperationsText::Append(Unit::Kind kind, const QString &text, shown_text::Rows rows, qsizetype lineEnd)
{
    Unit unit;
    unit.kind = kind;
    unit.id = nextId_++;
    unit.plain = text.toUtf8();
    unit.rows = rows;
    unit.lineEnd = lineEnd;
    // A unit without rows is shown as written, so its length is its text's length; otherwise
    // shown_text measures the rows' span.
    unit.shownLength = rows.begin == rows.end ? text.size() : shown_text::ShownLength(text, {&rows, 1});
    shownLength_ += unit.shownLength;
    units_.push_back(std::move(unit));
}

shown_text::Rows RowOperationsText::AppendState(QString &text, bool rightOnly) const
{
    const int n = order_;
    // The element texts, which the matrix's view looks at while it is written.
    std::vector<QString> elements;
    elements.reserve(static_cast<std::size_t>(2 * n * n));
    for (int i = 1; i <= n; ++i) {
        for (int j = rightOnly ? n + 1 : 1; j <= 2 * n; ++j)
            elements.push_back(Number(state_->at(i, j)));
    }
    ElementMatrix matrix;
    matrix.columns = rightOnly ? n : 2 * n;
    matrix.left = rightOnly ? 0 : n;
    matrix.elements.assign(elements.begin(), elements.end());
    shown_text::Rows rows{text.size(), 0};
    AppendPlainRows(text, matrix);
    rows.end = text.size();
    return rows;
}

bool RowOperationsText::collapsed(int unit) const
{
    const Unit &u = units_[static_cast<std::size_t>(unit)];
    // Once the whole text passes LongText, every Operation unit except the latest shows only its
    // line.
    return shownLength_ > shown_text::LongText && u.kind == Unit::Kind::Operation && unit != lastOperationUnit_;
}

QString RowOperationsText::shown(int unit) const
{
    const Unit &u = units_[static_cast<std::size_t>(unit)];
    const QString plain = QString::fromUtf8(u.plain);
    if (collapsed(unit))
        return plain.first(u.lineEnd);
    if (u.rows.begin == u.rows.end)
        return plain;
    return shown_text::Shown(plain, {&u.rows, 1});
}

std::vector<std::pair<int, bool>> RowOperationsText::ShownForms() const
{
    std::vector<std::pair<int, bool>> forms;
    forms.reserve(units_.size());
    for (int k = 0; k < units(); ++k)
        forms.emplace_back(units_[static_cast<std::size_t>(k)].id, collapsed(k));
    return forms;
}

int RowOperationsText::FirstDifference(const std::vector<std::pair<int, bool>> &before,
                                       const std::vector<std::pair<int, bool>> &after)
{
    std::size_t k = 0;
    // Returns the length of the common prefix. For example, before [(0,f), (1,f), (2,f)] and after
    // [(0,f), (1,t), (3,f), (4,f)] give 1.
    while (k < before.size() && k < after.size() && before[k] == after[k])
        ++k;
    return static_cast<int>(k);
}

QString RowOperationsText::whole() const
{
    QByteArray utf8;
    for (const Unit &unit : units_)
        utf8 += unit.plain;
    return QString::fromUtf8(utf8);
}

QString RowOperationsText::latex() const
{
    // Without state_, the text is the refusal sentence alone, and it is returned as it is.
    if (!state_)
        return whole();
    QString latex;
    for (const Unit &unit : units_) {
        if (unit.kind == Unit::Kind::End)
            break;
        const QString plain = QString::fromUtf8(unit.plain);
        if (unit.kind == Unit::Kind::Operation) {
            // Unit m (m ≥ 1) holds operation m, which is done()[m - 1]; the Start unit at index 0
            // shifts the indices by one.
            const std::size_t k = static_cast<std::size_t>(&unit - units_.data()) - 1;
            QString line = QStringLiteral("\\mbox{$");
            AppendLatexOperation(line, state_->done()[k]);
            line += QLatin1StringView("$}");
            AppendLatexTextLine(latex, line);
        }
        // `plain` is decoded from the bytes that were encoded from the unit's text, so the span's
        // indices still hold. It lives until the display has been written.
        const QStringView rows = QStringView(plain).sliced(unit.rows.begin, unit.rows.end - unit.rows.begin);
        AppendLatexDisplay(latex, {}, ReadPlainRows(rows), {});
    }
    AppendLatexEnd(latex);
    return latex;
}

void RowOperationsText::AppendLatexEnd(QString &latex) const
{
    switch (end_.state.kind) {
    case EndState::Kind::None:
        return;
    case EndState::Kind::Identity: {
        // The last unit is the End unit, and its rows hold only the inverse (AppendEndUnit's
        // rightOnly).
        const Unit &unit = units_.back();
        const QString plain = QString::fromUtf8(unit.plain);
        const QStringView rows = QStringView(plain).sliced(unit.rows.begin, unit.rows.end - unit.rows.begin);
        StepsText::AppendLatexInverseDisplay(latex, ReadPlainRows(rows), end_.swaps, end_.factors, end_.det);
        return;
    }
    case EndState::Kind::ZeroRow:
        AppendLatexTextLine(latex, ZeroRowSentence(QStringLiteral("$w_{%1}$").arg(end_.state.index)));
        return;
    case EndState::Kind::SingularColumn:
        AppendLatexTextLine(latex, StepsText::SingularSentence(end_.state.index));
        return;
    }
}

QString RowOperationsText::SpokenRow(int row) const
{
    Q_ASSERT(state_ && row >= 1 && row <= order_);
    QString text;
    for (int j = 1; j <= 2 * order_; ++j) {
        if (j > 1)
            text += QLatin1StringView(j == order_ + 1 ? " | " : ", ");
        text += Number(state_->at(row, j));
    }
    const QString name = PlainRowName(row) + QLatin1StringView(": ");
    // A row reads "w2: " and then its 2n elements, with " | " between the halves. When those
    // elements take more than 200 characters, only their count is spoken.
    if (text.size() > LongSpokenRow)
        return name + QStringLiteral("(liczba znaków: %1)").arg(text.size());
    return name + text;
}

/*
 * Builds the Polish text of a Gauss-Jordan inversion with its determinant, as the helper's steps
 * answer streams in, and renders it as plain, aligned or LaTeX text. The constructor writes the
 * method's sentence and [A | I] and hands itself to a StepsReader as its sink. The reader's
 * callbacks then extend text_ and columns_: Pivot must open each column before that column's Step
 * calls, and Determinant needs at least one finished column. rows_ records the span of each matrix
 * written into text_ so that shown() can align it. Above MaxStepsOrder there is no reader and
 * text_ is the whole answer.
 */
#include "view_texts/steps_text.h"

#include <QStringList>

#include "view_texts/answer_numbers.h"
#include "view_texts/helper_input.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/large_elements.h"
#include "view_texts/matrix_layout.h"

namespace {

// 1/x from the digits of x, a number in lowest terms that is not 0:
// "-83/4" gives "-4/83", and "-4" gives "-1/4".
QString Reciprocal(const QString &number)
{
    const bool negative = number.startsWith(QLatin1Char('-'));
    const QStringView digits = QStringView(number).sliced(negative ? 1 : 0);
    const qsizetype slash = digits.indexOf(QLatin1Char('/'));
    const QStringView p = slash < 0 ? digits : digits.first(slash);
    const QStringView q = slash < 0 ? QStringView(u"1") : digits.sliced(slash + 1);
    QString reciprocal = negative ? QStringLiteral("-") : QString();
    reciprocal += q;
    // A numerator of 1 gives an integer reciprocal: "1/4" gives "4", and "-1/3" gives "-3".
    if (p != u"1") {
        reciprocal += QLatin1Char('/');
        reciprocal += p;
    }
    return reciprocal;
}

QString RowName(int row)
{
    return QStringLiteral("w%1").arg(row);
}

// An operation's line, without its line feed.
QString OperationLine(const StepsText::Operation &operation)
{
    using Kind = StepsText::Operation::Kind;
    // For example, {Subtract, 3, 1, "2"} gives "w3 ← w3 - 2 · w1", and {Scale, 1, 1, "-1/2"} gives
    // "w1 ← (-1/2) · w1".
    const QString row = RowName(operation.row);
    // "C · ", left out for a C of 1.
    const QString times = operation.multiplier == u"1"
                              ? QString()
                              : StepsText::Multiplier(operation.multiplier) + QStringLiteral(" · ");
    switch (operation.kind) {
    case Kind::Swap:
        return row + QStringLiteral(" ↔ ") + RowName(operation.other);
    case Kind::Scale:
        return row + QStringLiteral(" ← ") + times + row;
    case Kind::Subtract:
        return row + QStringLiteral(" ← ") + row + QStringLiteral(" - ") + times + RowName(operation.other);
    case Kind::Add:
        return row + QStringLiteral(" ← ") + row + QStringLiteral(" + ") + times + RowName(operation.other);
    }
    return QString();
}

// An operation in LaTeX, without the $ and $ around it.
void AppendLatexOperation(QString &latex, const StepsText::Operation &operation)
{
    using Kind = StepsText::Operation::Kind;
    // Writes row k as "w_{k}", counting from 1 as Operation does.
    const auto row = [&](int k) { latex += QStringLiteral("w_{%1}").arg(k); };
    row(operation.row);
    if (operation.kind == Kind::Swap) {
        latex += QLatin1StringView(" \\leftrightarrow ");
        row(operation.other);
        return;
    }
    latex += QLatin1StringView(" \\leftarrow ");
    // Subtract and Add repeat the row before their sign; Scale goes straight to its factor.
    if (operation.kind != Kind::Scale) {
        row(operation.row);
        latex += QLatin1StringView(operation.kind == Kind::Add ? " + " : " - ");
    }
    if (operation.multiplier != u"1") {
        StepsText::AppendLatexFactor(latex, operation.multiplier);
        latex += QLatin1StringView(" \\cdot ");
    }
    // Scale multiplies its own row, while Add and Subtract take a multiple of the pivot row held
    // in `other`.
    row(operation.kind == Kind::Scale ? operation.row : operation.other);
}

} // namespace

StepsText::StepsText(const ViewRequest &request)
    : order_(request.order)
{
    const int n = order_;
    Q_ASSERT(n >= 1 && n <= helper_protocol::MaxHelperOrder);
    Q_ASSERT(request.entered.size() == static_cast<std::size_t>(n * n));

    // With no reader, Take accepts only empty input, stepsExpected() is 0, and shown() and latex()
    // return this sentence.
    if (n > helper_protocol::MaxStepsOrder) {
        text_ = QStringLiteral("Kroki eliminacji są pokazywane dla macierzy stopnia najwyżej %1; ta macierz ma "
                               "stopień %2.\n")
                    .arg(helper_protocol::MaxStepsOrder)
                    .arg(n);
        complete_ = true;
        return;
    }
    input_ = ModeLine(helper_protocol::StepsMode) + ::HelperInput(request);
    // Casting to the private StepsSink base lets the reader call back Pivot, Step, Determinant and
    // End.
    reader_.emplace(n, request.entered, static_cast<StepsSink &>(*this));

    // [A | I] has n rows and 2n columns, with the bar after n. For n = 2 and entered 1, 2, 3, 4,
    // the elements are 1, 2, 1, 0, 3, 4, 0, 1.
    start_.rows = n;
    start_.columns = 2 * n;
    start_.left = n;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            QString element;
            AppendExactInteger(element, request.entered[static_cast<std::size_t>(i * n + j)]);
            start_.elements.push_back(element);
        }
        for (int j = 0; j < n; ++j)
            start_.elements.push_back(i == j ? QStringLiteral("1") : QStringLiteral("0"));
    }

    text_ = QStringLiteral("Eliminacja Gaussa-Jordana: w każdej kolumnie elementem głównym jest pierwszy element "
                           "różny od zera na przekątnej lub pod nią.\n");
    text_ += QStringLiteral("\nMacierz [A | I] stopnia %1:\n").arg(n);
    AppendMatrix(start_);
    AppendLargeElementsParagraph(text_, request.entered);
}

bool StepsText::Take(QByteArrayView bytes)
{
    if (!reader_)
        return bytes.isEmpty();
    // Input is refused only when the reader reports Malformed.
    return reader_->Take(bytes) != StepsReader::State::Malformed;
}

QString StepsText::Multiplier(const QString &number)
{
    // For example, "-2" becomes "(-2)", "1/4" becomes "(1/4)", and "3" stays bare.
    if (number.startsWith(QLatin1Char('-')) || number.contains(QLatin1Char('/')))
        return QLatin1Char('(') + number + QLatin1Char(')');
    return number;
}

void StepsText::Pivot(int column, int row)
{
    const int k = column;
    // Row 0 means column k has no pivot. The Column stays empty with pivotRow 0, which latex()
    // reads as the end of the elimination.
    if (row == 0) {
        columns_.push_back(Column());
        text_ += QLatin1Char('\n') + SingularSentence(k) + QLatin1Char('\n');
        return;
    }

    // The operations follow from the matrix before them.
    const Matrix &before = columns_.empty() ? start_ : columns_.back().matrix;
    Column step;
    step.pivotRow = row;
    // The pivot is read at its own row, before any swap, so the determinant's factors are the
    // pivots as found.
    step.pivot = before.at(row, k);
    if (row != k) {
        step.operations.push_back({Operation::Kind::Swap, k, row, QString()});
        ++swaps_;
    }
    // Scaling by the reciprocal makes the pivot 1. A pivot of "-2/3" gives the multiplier "-3/2".
    if (step.pivot != u"1")
        step.operations.push_back({Operation::Kind::Scale, k, k, Reciprocal(step.pivot)});
    for (int i = 1; i <= order_; ++i) {
        // Row i's element in column k after the swap.
        const int from = i == k ? row : i == row ? k : i;
        const QString &f = before.at(from, k);
        if (i == k || f == u"0")
            continue;
        // The pivot row now holds 1 in column k, so subtracting f times it clears row i. A
        // negative f such as "-5/2" becomes Add with "5/2".
        if (f.startsWith(QLatin1Char('-')))
            step.operations.push_back({Operation::Kind::Add, i, k, f.sliced(1)});
        else
            step.operations.push_back({Operation::Kind::Subtract, i, k, f});
    }
    // Only the shape is set here; the following Step calls push the elements.
    step.matrix.rows = order_;
    step.matrix.columns = 2 * order_;
    step.matrix.left = order_;
    step.matrix.elements.reserve(static_cast<std::size_t>(2 * order_ * order_));

    // With no swap, a pivot of 1 and zeros elsewhere in the column, the matrix is unchanged. %1
    // fills both the column and the row.
    if (step.operations.empty()) {
        text_ += QStringLiteral("\nKolumna %1, element główny 1 w wierszu %1: bez zmian.\n").arg(k);
    } else {
        text_ += QStringLiteral("\nKolumna %1, element główny %2 w wierszu %3:\n").arg(k).arg(step.pivot).arg(row);
        for (const Operation &operation : step.operations)
            text_ += OperationLine(operation) + QLatin1Char('\n');
    }
    columns_.push_back(std::move(step));
}

void StepsText::Step(int, int index, const ExactNumber &element)
{
    // Step depends on Pivot having pushed this column.
    Column &step = columns_.back();
    QString text;
    AppendExactNumber(text, element);
    // AppendElement reads elements[index], so the element is pushed first. This needs indices to
    // arrive in order from 0. The matrix is kept even when not written, because the next Pivot and
    // Determinant read it.
    step.matrix.elements.push_back(std::move(text));
    // A column with no operation leaves the matrix as it was, and writes it
    // no more.
    if (!step.operations.empty())
        AppendElement(step.matrix, index);
}

void StepsText::Determinant(const ExactNumber &det)
{
    AppendExactNumber(det_, det);
    // The inverse is the right half of the last matrix: element (i, j) is at (i, n + j). For n =
    // 2, row 1 of the inverse is columns 3 and 4.
    const Matrix &last = columns_.back().matrix;
    inverse_.rows = order_;
    inverse_.columns = order_;
    for (int i = 1; i <= order_; ++i) {
        for (int j = 1; j <= order_; ++j)
            inverse_.elements.push_back(last.at(i, order_ + j));
    }
    text_ += QLatin1Char('\n') + InverseSentence() + QLatin1Char('\n');
    AppendMatrix(inverse_);

    // Each column's pivot becomes one factor of the determinant, in column order.
    QStringList pivots;
    for (const Column &step : columns_)
        pivots << step.pivot;
    text_ += QLatin1Char('\n') + DeterminantLine(swaps_, pivots, det_) + QLatin1Char('\n');
}

QString StepsText::SingularSentence(int column)
{
    return QStringLiteral(
               "Kolumna %1: na przekątnej i pod nią są same zera, więc macierz jest osobliwa (jej wyznacznik "
               "wynosi 0) i nie ma odwrotnej.")
        .arg(column);
}

QString StepsText::InverseSentence()
{
    return QStringLiteral("Po lewej stronie stoi macierz jednostkowa, więc po prawej jest macierz odwrotna:");
}

QString StepsText::DeterminantLine(int swaps, const QStringList &factors, const QString &det)
{
    QStringList written;
    // With one swap and pivots "2" and "-1/2", the line reads "Wyznacznik: (-1)^1 · 2 · (-1/2) =
    // D". A lone factor gives just "Wyznacznik: D".
    if (swaps > 0)
        written << QStringLiteral("(-1)^%1").arg(swaps);
    for (const QString &factor : factors)
        written << Multiplier(factor);
    QString line = QStringLiteral("Wyznacznik: ");
    if (written.size() > 1)
        line += written.join(QStringLiteral(" · ")) + QLatin1StringView(" = ");
    return line + det;
}

void StepsText::AppendLatexFactor(QString &latex, const QString &number)
{
    // A number that Multiplier leaves unchanged is written bare; otherwise it goes in parentheses.
    if (Multiplier(number) == number)
        AppendLatexNumber(latex, number);
    else
        AppendLatexParenthesized(latex, number);
}

void StepsText::AppendLatexInverseDisplay(QString &latex, const ElementMatrix &inverse, int swaps,
                                          const QStringList &factors, const QString &det)
{
    QString after = QStringLiteral(", \\qquad \\det A = ");
    // Factors are counted the same way as DeterminantLine, so both texts show the product in the
    // same cases.
    if ((swaps > 0 ? 1 : 0) + factors.size() > 1) {
        if (swaps > 0)
            after += QStringLiteral("\\left(-1\\right)^{%1}").arg(swaps);
        for (qsizetype c = 0; c < factors.size(); ++c) {
            // \cdot separates the factors, and it also follows (-1)^{swaps} when that comes first.
            if (c > 0 || swaps > 0)
                after += QLatin1StringView(" \\cdot ");
            AppendLatexFactor(after, factors[c]);
        }
        after += QLatin1StringView(" = ");
    }
    AppendLatexNumber(after, det);
    AppendLatexDisplay(latex, u"A^{-1} = ", inverse, after);
}

void StepsText::End()
{
    complete_ = true;
}

void StepsText::AppendMatrix(const Matrix &matrix)
{
    // Each element goes through AppendElement, which also opens this matrix's entry in rows_.
    for (int index = 0; index < matrix.rows * matrix.columns; ++index)
        AppendElement(matrix, index);
}

void StepsText::AppendElement(const Matrix &matrix, int index)
{
    const int column = index % matrix.columns;
    // Index 0 starts a new rows_ entry at the text's current end. Each finished row then moves
    // that entry's end past its line feed.
    if (index == 0)
        rows_.push_back({text_.size(), text_.size()});
    // " | " comes before column `left` and ", " before any other later column. A left of 0, as in
    // the inverse, gives no bar, because column 0 takes no separator. A 2 × 4 matrix with left 2
    // writes "1, 2 | 1, 0".
    if (column > 0)
        text_ += column == matrix.left ? QLatin1StringView(" | ") : QLatin1StringView(", ");
    text_ += matrix.elements[static_cast<std::size_t>(index)];
    if (column == matrix.columns - 1) {
        text_ += QLatin1Char('\n');
        rows_.back().end = text_.size();
    }
}

QString StepsText::shown() const
{
    if (!reader_)
        return text_;
    // Alignment uses the spans in rows_ to find each matrix within text_.
    return shown_text::Shown(text_, rows_);
}

QString StepsText::latex() const
{
    if (!reader_)
        return text_;
    QString latex;
    AppendLatexDisplay(latex, {}, ElementView(start_), {});
    for (std::size_t c = 0; c < columns_.size(); ++c)
        AppendLatexColumn(latex, static_cast<int>(c) + 1);
    // The closing display with the inverse is left out only when the last column found no pivot.
    if (columns_.empty() || columns_.back().pivotRow != 0)
        AppendLatexEnd(latex);
    return latex;
}

void StepsText::AppendLatexColumn(QString &latex, int k) const
{
    const Column &step = columns_[static_cast<std::size_t>(k - 1)];
    // A column without a pivot shows only the singular sentence.
    if (step.pivotRow == 0) {
        AppendLatexTextLine(latex, SingularSentence(k));
        return;
    }
    QString line = QStringLiteral("Kolumna %1: ").arg(k);
    if (step.operations.empty()) {
        line += QLatin1StringView("bez zmian.");
        AppendLatexTextLine(latex, line);
        return;
    }
    // An operation in a box: the line may break between two, not in one.
    for (std::size_t o = 0; o < step.operations.size(); ++o) {
        line += QLatin1StringView(o == 0 ? "\\mbox{$" : ", \\mbox{$");
        AppendLatexOperation(line, step.operations[o]);
        line += QLatin1StringView("$}");
    }
    line += QLatin1Char('.');
    AppendLatexTextLine(latex, line);
    AppendLatexDisplay(latex, {}, ElementView(step.matrix), {});
}

void StepsText::AppendLatexEnd(QString &latex) const
{
    // The inverse and the determinant, the product of the pivots and of
    // (-1) for each swap.
    QStringList pivots;
    for (const Column &step : columns_)
        pivots << step.pivot;
    AppendLatexInverseDisplay(latex, ElementView(inverse_), swaps_, pivots, det_);
}

ElementMatrix StepsText::ElementView(const Matrix &matrix)
{
    // The element texts are copied in order, with the same width and bar position, into the
    // ElementMatrix form that the LaTeX displays take.
    ElementMatrix view;
    view.columns = matrix.columns;
    view.left = matrix.left;
    view.elements.reserve(matrix.elements.size());
    for (const QString &element : matrix.elements)
        view.elements.push_back(element);
    return view;
}

/*
 * Builds the exact view's text as the answer's sink. The constructor writes the entered matrix;
 * after that, each answer line fed through Take reaches Determinant, Inverse, Rounded, Adjugate
 * and End in the answer's order, and each appends to text_. rows_ records where each matrix's rows
 * lie, so shown() can align them and latex() can read them back. Rounded adds no text: it only
 * counts the report elements that differ, and End turns that count into the verdict.
 */
#include "view_texts/exact_text.h"

#include <string_view>

#include "text/report_number.h"
#include "view_texts/answer_numbers.h"
#include "view_texts/exact_verdict.h"
#include "view_texts/helper_input.h"
#include "view_texts/helper_protocol.h"
#include "view_texts/large_elements.h"
#include "view_texts/matrix_layout.h"

// The helper rounds as the report does.
static_assert(helper_protocol::RoundedLargeExponent == ReportLargeExponent);
static_assert(helper_protocol::RoundedSignificantDigits == ReportSignificantDigits);

ExactText::ExactText(const ViewRequest &request, QChar separator)
    : order_(request.order)
    , input_(::HelperInput(request))
    , inversion_(request.inversion)
    , reported_(request.inversion == ViewRequest::Inversion::Inverted ? request.reported : std::vector<double>())
    , separator_(separator)
    , reader_(request.order, *this)
{
    const int n = order_;
    Q_ASSERT(n >= 1 && n <= helper_protocol::MaxHelperOrder);
    Q_ASSERT(request.entered.size() == static_cast<std::size_t>(n * n));
    Q_ASSERT(inversion_ != ViewRequest::Inversion::Inverted || reported_.size() == static_cast<std::size_t>(n * n));

    text_ += QStringLiteral("Macierz stopnia %1:\n").arg(n);
    // The span covers only the rows, from after the heading to after the last row's line feed.
    rows_[0].begin = text_.size();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            if (j > 0)
                text_ += QLatin1StringView(", ");
            AppendExactInteger(text_, request.entered[static_cast<std::size_t>(i * n + j)]);
        }
        text_ += QLatin1Char('\n');
    }
    rows_[0].end = text_.size();

    // This comes after the rows' end is recorded, so the paragraph stays outside the entered
    // matrix's span.
    AppendLargeElementsParagraph(text_, request.entered);
}

QByteArray ExactText::HelperInput() const
{
    return input_;
}

bool ExactText::Take(QByteArrayView bytes)
{
    // Only Malformed gives false; a reader still waiting for more bytes gives true.
    return reader_.Take(bytes) != AnswerReader::State::Malformed;
}

void ExactText::Determinant(const ExactNumber &det)
{
    AppendExactNumber(det_, det);
    // Both the verdict and latex() use this; latex() stops after its first display when it is set.
    singular_ = det.isZero();
    text_ += QLatin1StringView("\nWyznacznik: ");
    text_ += det_;
    text_ += QLatin1Char('\n');
}

void ExactText::Inverse(int index, const ExactNumber &element)
{
    if (index == 0)
        text_ += QLatin1StringView("\nMacierz odwrotna:\n");
    AppendElement(rows_[1], index, element);
}

void ExactText::Rounded(int index, const RoundedElement &element)
{
    // Only an inverted request has report values to compare; otherwise the rounded elements are
    // read and dropped.
    if (inversion_ != ViewRequest::Inversion::Inverted)
        return;
    // An infinite element has no text to compare, so it counts as differing.
    if (element.infinite) {
        ++differing_;
        return;
    }
    // The scratch texts keep their room from one element to the next.
    reportedText_.resize(0);
    exactText_.resize(0);
    // Both sides go through the report's formatting, with three decimals and the same separator,
    // so they are compared as texts: two values that format alike count as equal.
    AppendReportNumber(reportedText_, reported_[static_cast<std::size_t>(index)], helper_protocol::RoundedDecimals,
                       separator_);
    AppendReportDecimal(exactText_, element.negative,
                        std::string_view(element.digits.data(), static_cast<std::size_t>(element.digits.size())),
                        element.exponent, separator_);
    if (reportedText_ != exactText_)
        ++differing_;
}

void ExactText::Adjugate(int index, const ExactNumber &element)
{
    if (index == 0) {
        text_ += QLatin1StringView("\nMacierz odwrotna = 1/");
        // A negative determinant is put in parentheses: -12 gives "1/(-12)", 5 gives "1/5".
        if (det_.startsWith(QLatin1Char('-')))
            text_ += QLatin1Char('(') + det_ + QLatin1Char(')');
        else
            text_ += det_;
        text_ += QStringLiteral(" · macierz dołączona:\n");
    }
    AppendElement(rows_[2], index, element);
}

void ExactText::End()
{
    // This is set even when no verdict follows; verdict() then finds it at the text's end and
    // returns nothing.
    verdictAt_ = text_.size();
    const QString verdict = VerdictLine(inversion_, singular_, differing_, order_ * order_);
    if (!verdict.isEmpty())
        text_ += QLatin1Char('\n') + verdict + QLatin1Char('\n');
}

void ExactText::AppendElement(Rows &rows, int index, const ExactNumber &element)
{
    // The index counts row after row, so for order 3 index 5 is column 2: it ends row 1 with a
    // line feed and moves rows.end.
    const int column = index % order_;
    if (index == 0)
        rows.begin = text_.size();
    if (column > 0)
        text_ += QLatin1StringView(", ");
    AppendExactNumber(text_, element);
    if (column == order_ - 1) {
        text_ += QLatin1Char('\n');
        rows.end = text_.size();
    }
}

QStringView ExactText::RowsText(const Rows &rows) const
{
    return QStringView(text_).sliced(rows.begin, rows.end - rows.begin);
}

QString ExactText::shown() const
{
    // Up to the verdict's paragraph, once the answer has ended.
    const qsizetype end = verdictAt_ < 0 ? text_.size() : verdictAt_;
    // Matrices that never came are left out; for a singular matrix the inverse and adjugate spans
    // stay empty.
    std::vector<Rows> matrices;
    for (const Rows &rows : rows_) {
        if (rows.end > rows.begin)
            matrices.push_back(rows);
    }
    return shown_text::Shown(QStringView(text_).first(end), matrices);
}

QString ExactText::latex() const
{
    QString latex;
    // Each element grows by at most " & " for ", " and \frac{}{} for "/".
    latex.reserve(text_.size() + 9 * 3 * qsizetype(order_) * order_ + 256);
    const auto matrix = [&](const Rows &rows) { return ReadPlainRows(RowsText(rows)); };

    AppendLatexDisplay(latex, u"A = ", matrix(rows_[0]), QStringLiteral(", \\qquad \\det A = ") + det_);
    // A zero determinant has neither an inverse nor an adjugate to display.
    if (singular_) {
        AppendLatexTextLine(latex, u"Macierz jest osobliwa i nie ma odwrotnej.");
        return latex;
    }
    AppendLatexInverseDisplays(latex, u"A^{-1}", det_, matrix(rows_[1]), matrix(rows_[2]));
    return latex;
}

QString ExactText::verdict() const
{
    // Nothing is returned before End, or when End appended no line.
    if (verdictAt_ < 0 || verdictAt_ == text_.size())
        return QString();
    // "\n", the line, "\n"
    return text_.sliced(verdictAt_ + 1, text_.size() - verdictAt_ - 2);
}

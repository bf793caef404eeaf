#include "worksheet/worksheet_latex.h"

#include <gmp.h>

#include <algorithm>

#include "view_texts/matrix_layout.h"

namespace {

// The letters of U+0020 to U+017E that T1 has no glyph for, nor TS1 a text
// command that makes them: H and T with a stroke, and kra. pdflatex stops
// on each with "Unicode character not set up for use with LaTeX".
constexpr char16_t WithoutGlyph[] = {u'\u0126', u'\u0127', u'\u0138', u'\u0166', u'\u0167'};

// The dashes and quotation marks beyond U+017E that T1 sets.
constexpr char16_t Punctuation[] = {u'\u2013', u'\u2014', u'\u2018', u'\u2019',
                                    u'\u201A', u'\u201C', u'\u201D', u'\u201E'};

// The document's beginning, up to the title's heading.
constexpr QLatin1StringView Preamble("\\documentclass[a4paper,11pt]{article}\n"
                                     "\\usepackage[T1]{fontenc}\n"
                                     "\\IfFileExists{lmodern.sty}{\\usepackage{lmodern}}{}\n"
                                     "\\usepackage[margin=2cm]{geometry}\n"
                                     "\\begin{document}\n");

bool Allowed(char16_t c)
{
    // DEL and the C1 controls, U+007F to U+009F, are no text.
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0x17E))
        return std::find(std::begin(WithoutGlyph), std::end(WithoutGlyph), c) == std::end(WithoutGlyph);
    return std::find(std::begin(Punctuation), std::end(Punctuation), c) != std::end(Punctuation);
}

// A matrix's element texts and the view of them that matrix_layout.h takes.
struct Elements {
    std::vector<QString> texts;

    ElementMatrix View(int order) const
    {
        ElementMatrix view;
        view.columns = order;
        view.elements.assign(texts.begin(), texts.end());
        return view;
    }
};

template <typename Integers>
Elements IntegerTexts(const Integers &integers)
{
    Elements elements;
    elements.texts.reserve(integers.size());
    for (const auto value : integers)
        elements.texts.push_back(QString::number(value));
    return elements;
}

// adj / d, element by element, in lowest terms: an integer bare, "p/q" with
// the sign on p and q > 1, as answer_numbers.h writes numbers.
Elements InverseTexts(const ExerciseMatrix &exercise)
{
    Q_ASSERT(exercise.determinant != 0);
    Elements elements;
    elements.texts.reserve(exercise.adjugate.size());
    // |d| in unsigned arithmetic, and the sign moved onto the numerator by
    // GMP, so that no 64-bit value overflows.
    const bool negative = exercise.determinant < 0;
    const auto magnitude = static_cast<unsigned long>(exercise.determinant);
    const unsigned long denominator = negative ? 0UL - magnitude : magnitude;
    mpq_t element;
    mpq_init(element);
    // A sign, 19 digits, "/", 20 digits and the NUL.
    char digits[48];
    for (const long long adjugate : exercise.adjugate) {
        mpq_set_si(element, static_cast<long>(adjugate), denominator);
        if (negative)
            mpq_neg(element, element);
        mpq_canonicalize(element);
        elements.texts.push_back(QString::fromLatin1(mpq_get_str(digits, 10, element)));
    }
    mpq_clear(element);
    return elements;
}

QString Name(int k)
{
    return QStringLiteral("A_{%1}").arg(k);
}

void AppendHeading(QString &latex, int k)
{
    latex += QStringLiteral("\n\\subsection*{Zadanie %1}\n").arg(k);
}

void AppendQuestion(QString &latex, int k, const ExerciseMatrix &exercise)
{
    AppendHeading(latex, k);
    AppendLatexDisplay(latex, Name(k) + QLatin1StringView(" = "), IntegerTexts(exercise.elements).View(exercise.order),
                       {});
}

void AppendAnswer(QString &latex, int k, const ExerciseMatrix &exercise, const QString *steps)
{
    Q_ASSERT(exercise.adjugate.size() == exercise.elements.size());
    AppendHeading(latex, k);
    const QString det = QString::number(exercise.determinant);
    latex += QLatin1StringView("\\[\n\\det ") + Name(k) + QLatin1StringView(" = ") + det + QLatin1StringView("\n\\]\n");
    if (exercise.determinant == 0) {
        AppendLatexTextLine(latex, QStringLiteral("Macierz $%1$ jest osobliwa i nie ma odwrotnej.").arg(Name(k)));
    } else {
        AppendLatexInverseDisplays(latex, Name(k) + QLatin1StringView("^{-1}"), det,
                                   InverseTexts(exercise).View(exercise.order),
                                   IntegerTexts(exercise.adjugate).View(exercise.order));
    }
    if (steps) {
        AppendLatexTextLine(latex, u"Kroki eliminacji Gaussa-Jordana:");
        latex += *steps;
    }
}

} // namespace

bool WorksheetTitleAllowed(QStringView title)
{
    return std::all_of(title.begin(), title.end(), [](QChar c) { return Allowed(c.unicode()); });
}

QString LatexTitleText(QStringView title)
{
    QString text;
    text.reserve(title.size() + 16);
    for (const QChar c : title) {
        switch (c.unicode()) {
        case u'\\':
            text += QLatin1StringView("\\textbackslash{}");
            break;
        case u'{':
        case u'}':
        case u'$':
        case u'&':
        case u'#':
        case u'_':
        case u'%':
            text += QLatin1Char('\\');
            text += c;
            break;
        case u'^':
            text += QLatin1StringView("\\^{}");
            break;
        case u'~':
            text += QLatin1StringView("\\~{}");
            break;
        // Three letters that T1 lacks, made of their parts: n after an
        // apostrophe, L and l before a middle dot (TS1's).
        case u'\u0149':
            text += QLatin1StringView("\\textquoteright{}n");
            break;
        case u'\u013F':
            text += QLatin1StringView("L\\textperiodcentered{}");
            break;
        case u'\u0140':
            text += QLatin1StringView("l\\textperiodcentered{}");
            break;
        default:
            text += c;
        }
    }
    return text;
}

QString WorksheetLatex(const Worksheet &sheet)
{
    Q_ASSERT(sheet.steps.empty() || sheet.steps.size() == sheet.exercises.size());
    QString latex = Preamble;
    latex += QLatin1StringView("\\section*{") + LatexTitleText(sheet.title) + QLatin1StringView("}\n");
    latex += QStringLiteral(
        "W każdym zadaniu oblicz wyznacznik macierzy i, jeśli istnieje, macierz do niej odwrotną.\n");
    for (std::size_t e = 0; e < sheet.exercises.size(); ++e)
        AppendQuestion(latex, static_cast<int>(e) + 1, sheet.exercises[e]);
    latex += QLatin1StringView("\n\\newpage\n\\section*{Odpowiedzi}\n");
    for (std::size_t e = 0; e < sheet.exercises.size(); ++e)
        AppendAnswer(latex, static_cast<int>(e) + 1, sheet.exercises[e],
                     sheet.steps.empty() ? nullptr : &sheet.steps[e]);
    latex += QLatin1StringView("\\end{document}\n");
    return latex;
}

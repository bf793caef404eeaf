// The worksheet's LaTeX: the whole document of two exercises, without and
// with the steps, and a singular exercise; the title's special characters
// and the characters that a title may hold, all of which pdflatex sets;
// and sheets drawn on random settings, read back from their text: the
// questions meet the settings, by GMP's rationals apart from the generator,
// and every answer is the inverse.
#include <QTest>

#include <gmpxx.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <random>
#include <set>
#include <vector>

#include "exact_reference.h"
#include "support/latex_compile.h"
#include "worksheet/worksheet_draw.h"
#include "worksheet/worksheet_latex.h"
#include "worksheet_fixture.h"

using worksheet_fixture::Exercise;

namespace {

// Example 1 and a matrix of determinant 1.
std::vector<ExerciseMatrix> TwoExercises()
{
    return {Exercise(3, {-1, 0, 3, 1, -4, 2, -9, 1, 5}, -83, {-22, 3, 12, -23, 22, 5, -35, 1, 4}),
            Exercise(2, {2, 1, 1, 1}, 1, {1, -1, -1, 2})};
}

const QString TwoExercisesTitle = QStringLiteral("Macierz odwrotna: ćwiczenia");

const QString Preamble = QStringLiteral(R"tex(\documentclass[a4paper,11pt]{article}
\usepackage[T1]{fontenc}
\IfFileExists{lmodern.sty}{\usepackage{lmodern}}{}
\usepackage[margin=2cm]{geometry}
\begin{document}
)tex");

const QString TwoExercisesSheet = Preamble + QStringLiteral(R"tex(\section*{Macierz odwrotna: ćwiczenia}
W każdym zadaniu oblicz wyznacznik macierzy i, jeśli istnieje, macierz do niej odwrotną.

\subsection*{Zadanie 1}
\[
A_{1} = \left(\begin{array}{rrr}
-1 & 0 & 3 \\
1 & -4 & 2 \\
-9 & 1 & 5
\end{array}\right)
\]

\subsection*{Zadanie 2}
\[
A_{2} = \left(\begin{array}{rr}
2 & 1 \\
1 & 1
\end{array}\right)
\]

\newpage
\section*{Odpowiedzi}

\subsection*{Zadanie 1}
\[
\det A_{1} = -83
\]
\[
\renewcommand{\arraystretch}{1.5}
A_{1}^{-1} = \left(\begin{array}{rrr}
\frac{22}{83} & -\frac{3}{83} & -\frac{12}{83} \\
\frac{23}{83} & -\frac{22}{83} & -\frac{5}{83} \\
\frac{35}{83} & -\frac{1}{83} & -\frac{4}{83}
\end{array}\right)
\]
\[
A_{1}^{-1} = -\frac{1}{83} \left(\begin{array}{rrr}
-22 & 3 & 12 \\
-23 & 22 & 5 \\
-35 & 1 & 4
\end{array}\right)
\]

\subsection*{Zadanie 2}
\[
\det A_{2} = 1
\]
\[
A_{2}^{-1} = \left(\begin{array}{rr}
1 & -1 \\
-1 & 2
\end{array}\right)
\]
\end{document}
)tex");

const QString StepsLine = QStringLiteral("Kroki eliminacji Gaussa-Jordana:\n");

// A document read back in the order in which it is written, failing at the
// first piece out of place.
class SheetReader {
public:
    explicit SheetReader(QString text)
        : text_(std::move(text))
    {
    }

    bool AtEnd() const { return at_ == text_.size(); }
    qsizetype at() const { return at_; }

    bool Expect(QStringView piece)
    {
        if (!QStringView(text_).sliced(at_).startsWith(piece))
            return false;
        at_ += piece.size();
        return true;
    }

    // An integer, an optional "-" and digits without a leading zero, up to
    // `end`, which it passes.
    std::optional<mpz_class> Integer(QStringView end)
    {
        const qsizetype stop = QStringView(text_).sliced(at_).indexOf(end);
        if (stop < 0)
            return std::nullopt;
        const QStringView digits = QStringView(text_).sliced(at_, stop);
        const qsizetype first = digits.startsWith(u'-') ? 1 : 0;
        if (digits.size() == first || (digits[first] == u'0' && (digits.size() > 1)))
            return std::nullopt;
        for (qsizetype k = first; k < digits.size(); ++k) {
            if (!digits[k].isDigit())
                return std::nullopt;
        }
        at_ += stop + end.size();
        return mpz_class(digits.toString().toStdString());
    }

    // An element: an integer, or [-]\frac{p}{q} in lowest terms with q > 1;
    // then `end`, which it passes.
    std::optional<mpq_class> Number(QStringView end)
    {
        const qsizetype start = at_;
        const bool negative = Expect(u"-");
        if (!Expect(u"\\frac{")) {
            at_ = start;
            const std::optional<mpz_class> value = Integer(end);
            return value ? std::optional<mpq_class>(*value) : std::nullopt;
        }
        const std::optional<mpz_class> p = Integer(u"}");
        if (!p || *p <= 0 || !Expect(u"{"))
            return std::nullopt;
        const std::optional<mpz_class> q = Integer(u"}");
        if (!q || *q <= 1 || gcd(*p, *q) != 1 || !Expect(end))
            return std::nullopt;
        const mpq_class value(*p, *q);
        return negative ? mpq_class(-value) : value;
    }

    // An n x n array, each row but the last ending in " \\".
    std::optional<std::vector<mpq_class>> Array(int n)
    {
        if (!Expect(QStringLiteral("\\left(\\begin{array}{%1}\n").arg(QString(n, u'r'))))
            return std::nullopt;
        std::vector<mpq_class> elements;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < n; ++j) {
                const QString end = j < n - 1 ? QStringLiteral(" & ") : i < n - 1 ? QStringLiteral(" \\\\\n") : "\n";
                const std::optional<mpq_class> element = Number(end);
                if (!element)
                    return std::nullopt;
                elements.push_back(*element);
            }
        }
        if (!Expect(u"\\end{array}\\right)"))
            return std::nullopt;
        return elements;
    }

private:
    QString text_;
    qsizetype at_ = 0;
};

struct Answer {
    mpz_class determinant;
    std::vector<mpq_class> inverse;  // empty for a singular matrix
    std::vector<mpq_class> adjugate; // d times the inverse; empty unless |d| > 1
};

struct ReadSheet {
    std::vector<std::vector<mpq_class>> questions;
    std::vector<Answer> answers;
};

// The answer to exercise k of order n, after its heading.
std::optional<Answer> ReadAnswer(SheetReader &reader, int k, int n)
{
    const QString name = QStringLiteral("A_{%1}").arg(k);
    Answer answer;
    if (!reader.Expect(QStringLiteral("\\[\n\\det %1 = ").arg(name)))
        return std::nullopt;
    const std::optional<mpz_class> det = reader.Integer(u"\n");
    if (!det || !reader.Expect(u"\\]\n"))
        return std::nullopt;
    answer.determinant = *det;
    if (*det == 0) {
        if (!reader.Expect(QStringLiteral("Macierz $%1$ jest osobliwa i nie ma odwrotnej.\n").arg(name)))
            return std::nullopt;
        return answer;
    }
    // A display of fractions opens its rows up.
    const bool fractions = reader.Expect(QStringLiteral("\\[\n\\renewcommand{\\arraystretch}{1.5}\n"));
    if (!fractions && !reader.Expect(u"\\[\n"))
        return std::nullopt;
    std::optional<std::vector<mpq_class>> inverse;
    if (!reader.Expect(name + QStringLiteral("^{-1} = ")) || !(inverse = reader.Array(n)) || !reader.Expect(u"\n\\]\n"))
        return std::nullopt;
    const bool integers = std::all_of(inverse->begin(), inverse->end(),
                                      [](const mpq_class &element) { return element.get_den() == 1; });
    if (fractions == integers)
        return std::nullopt;
    answer.inverse = std::move(*inverse);
    if (abs(*det) > 1) {
        const QString factor = QStringLiteral("%1\\frac{1}{%2} ")
                                   .arg(*det < 0 ? "-" : "")
                                   .arg(QString::fromStdString(mpz_class(abs(*det)).get_str()));
        std::optional<std::vector<mpq_class>> adjugate;
        if (!reader.Expect(QStringLiteral("\\[\n") + name + QStringLiteral("^{-1} = ") + factor)
            || !(adjugate = reader.Array(n)) || !reader.Expect(u"\n\\]\n"))
            return std::nullopt;
        answer.adjugate = std::move(*adjugate);
    }
    return answer;
}

// A sheet of `count` exercises of order n, without the steps, read back as
// it is written; nothing at anything out of place.
std::optional<ReadSheet> ReadBack(const QString &latex, const QString &titleText, int n, int count)
{
    SheetReader reader(latex);
    if (!reader.Expect(Preamble) || !reader.Expect(QStringLiteral("\\section*{") + titleText + QStringLiteral("}\n"))
        || !reader.Expect(
            u"W każdym zadaniu oblicz wyznacznik macierzy i, jeśli istnieje, macierz do niej odwrotną.\n"))
        return std::nullopt;
    ReadSheet sheet;
    for (int k = 1; k <= count; ++k) {
        std::optional<std::vector<mpq_class>> question;
        if (!reader.Expect(QStringLiteral("\n\\subsection*{Zadanie %1}\n\\[\nA_{%1} = ").arg(k))
            || !(question = reader.Array(n)) || !reader.Expect(u"\n\\]\n"))
            return std::nullopt;
        sheet.questions.push_back(std::move(*question));
    }
    if (!reader.Expect(u"\n\\newpage\n\\section*{Odpowiedzi}\n"))
        return std::nullopt;
    for (int k = 1; k <= count; ++k) {
        std::optional<Answer> answer;
        if (!reader.Expect(QStringLiteral("\n\\subsection*{Zadanie %1}\n").arg(k))
            || !(answer = ReadAnswer(reader, k, n)))
            return std::nullopt;
        sheet.answers.push_back(std::move(*answer));
    }
    if (!reader.Expect(u"\\end{document}\n") || !reader.AtEnd())
        return std::nullopt;
    return sheet;
}

QString Describe(const ExerciseBounds &bounds, int count)
{
    return QString("order %1, d %2, b %3, c %4, %5 exercises")
        .arg(bounds.order)
        .arg(bounds.determinant)
        .arg(bounds.elementBound)
        .arg(bounds.adjugateBound)
        .arg(count);
}

// Whether a question read back meets `bounds`: integers within b, the
// determinant exactly d, and the adjugate's integers within c, the
// adjugate d A^-1 or, for d = 0, by its cofactors.
bool MeetsSettings(const std::vector<mpq_class> &question, const ExerciseBounds &bounds)
{
    const int n = bounds.order;
    std::vector<double> entered;
    for (const mpq_class &element : question) {
        if (element.get_den() != 1 || abs(element) > bounds.elementBound)
            return false;
        entered.push_back(element.get_d());
    }
    const exact_reference::Inverse inverse = exact_reference::Invert(n, entered);
    if (inverse.det != bounds.determinant)
        return false;
    std::vector<mpq_class> adjugate;
    for (int i = 0; i < n && bounds.determinant == 0; ++i) {
        for (int j = 0; j < n; ++j) {
            // adj_ij = (-1)^(i+j) det(A without row j and column i)
            std::vector<double> minor;
            for (int r = 0; r < n; ++r) {
                for (int s = 0; s < n; ++s) {
                    if (r != j && s != i)
                        minor.push_back(entered[static_cast<std::size_t>(r * n + s)]);
                }
            }
            const mpq_class cofactor = exact_reference::Invert(n - 1, minor).det;
            adjugate.push_back((i + j) % 2 == 0 ? cofactor : mpq_class(-cofactor));
        }
    }
    for (const mpq_class &element : inverse.elements)
        adjugate.push_back(element * bounds.determinant);
    return std::all_of(adjugate.begin(), adjugate.end(), [&](const mpq_class &element) {
        return element.get_den() == 1 && abs(element) <= bounds.adjugateBound;
    });
}

// Whether A X = I.
bool IsInverse(const std::vector<mpq_class> &a, const std::vector<mpq_class> &x, int n)
{
    if (x.size() != a.size())
        return false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            mpq_class sum = 0;
            for (int k = 0; k < n; ++k)
                sum += a[static_cast<std::size_t>(i * n + k)] * x[static_cast<std::size_t>(k * n + j)];
            if (sum != (i == j ? 1 : 0))
                return false;
        }
    }
    return true;
}

// Every character that WorksheetTitleAllowed() allows, from U+0000 to
// U+FFFF, in order.
QString EveryAllowedCharacter()
{
    QString title;
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const QChar character(static_cast<char16_t>(c));
        if (WorksheetTitleAllowed(QStringView(&character, 1)))
            title += character;
    }
    return title;
}

} // namespace

class TestWorksheetLatex : public QObject {
    Q_OBJECT

private slots:
    void twoExercises();
    void twoExercisesWithTheSteps();
    void singularExercise_data();
    void singularExercise();
    void titleText_data();
    void titleText();
    void titleAllowed_data();
    void titleAllowed();
    void everyAllowedTitleCompiles();
    void sheetsOnRandomSettingsReadBack();
};

void TestWorksheetLatex::twoExercises()
{
    QCOMPARE(WorksheetLatex(Worksheet{TwoExercisesTitle, TwoExercises(), {}}), TwoExercisesSheet);
}

// Each answer ends in the steps' line and then the steps view's fragment,
// as the helper gives it for that matrix.
void TestWorksheetLatex::twoExercisesWithTheSteps()
{
    const std::vector<QString> steps = worksheet_fixture::StepsFragments(TwoExercises());
    QCOMPARE(steps.size(), std::size_t(2));

    QString expected = TwoExercisesSheet;
    expected.insert(expected.indexOf(QStringLiteral("\\end{document}\n")), StepsLine + steps[1]);
    expected.insert(expected.indexOf(QStringLiteral("\n\\subsection*{Zadanie 2}\n\\[\n\\det")), StepsLine + steps[0]);
    QCOMPARE(WorksheetLatex(Worksheet{TwoExercisesTitle, TwoExercises(), steps}), expected);
}

// With the steps, a line of text follows the singular line, which ends in
// " \\" for it.
void TestWorksheetLatex::singularExercise_data()
{
    QTest::addColumn<bool>("withSteps");

    QTest::newRow("without the steps") << false;
    QTest::newRow("with the steps") << true;
}

void TestWorksheetLatex::singularExercise()
{
    QFETCH(bool, withSteps);

    const std::vector<ExerciseMatrix> exercises{Exercise(2, {1, 2, 2, 4}, 0, {4, -2, -2, 1})};
    const std::vector<QString> steps = withSteps ? worksheet_fixture::StepsFragments(exercises)
                                                 : std::vector<QString>();
    QCOMPARE(steps.size(), std::size_t(withSteps ? 1 : 0));
    QString expected = Preamble + QStringLiteral(R"tex(\section*{Osobliwa}
W każdym zadaniu oblicz wyznacznik macierzy i, jeśli istnieje, macierz do niej odwrotną.

\subsection*{Zadanie 1}
\[
A_{1} = \left(\begin{array}{rr}
1 & 2 \\
2 & 4
\end{array}\right)
\]

\newpage
\section*{Odpowiedzi}

\subsection*{Zadanie 1}
\[
\det A_{1} = 0
\]
)tex");
    if (withSteps)
        expected += QStringLiteral("Macierz $A_{1}$ jest osobliwa i nie ma odwrotnej. \\\\\n") + StepsLine + steps[0];
    else
        expected += QStringLiteral("Macierz $A_{1}$ jest osobliwa i nie ma odwrotnej.\n");
    expected += QStringLiteral("\\end{document}\n");
    QCOMPARE(WorksheetLatex(Worksheet{QStringLiteral("Osobliwa"), exercises, steps}), expected);
}

void TestWorksheetLatex::titleText_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("text");

    QTest::newRow("Polish letters as they are") << "Zażółć gęślą jaźń ZAŻÓŁĆ"
                                                << "Zażółć gęślą jaźń ZAŻÓŁĆ";
    QTest::newRow("backslash") << "a\\b"
                               << "a\\textbackslash{}b";
    QTest::newRow("braces") << "{x}"
                            << "\\{x\\}";
    QTest::newRow("dollar, ampersand, hash") << "$5 & #1"
                                             << "\\$5 \\& \\#1";
    QTest::newRow("underscore, percent") << "a_b 50%"
                                         << "a\\_b 50\\%";
    QTest::newRow("circumflex, tilde") << "x^2 ~y"
                                       << "x\\^{}2 \\~{}y";
    QTest::newRow("a backslash before a brace, each once") << "\\{"
                                                           << "\\textbackslash{}\\{";
    QTest::newRow("every special character") << "\\{}$&#_%^~"
                                             << "\\textbackslash{}\\{\\}\\$\\&\\#\\_\\%\\^{}\\~{}";
    QTest::newRow("other ASCII punctuation as it is") << "!\"'()*+,-./:;<=>?@[]`|"
                                                      << "!\"'()*+,-./:;<=>?@[]`|";
    QTest::newRow("dashes and quotation marks as they are") << "– — ‘’ ‚ “” „"
                                                            << "– — ‘’ ‚ “” „";
    QTest::newRow("letters that T1 lacks, of their parts")
        << "ŉ Ŀŀ"
        << "\\textquoteright{}n L\\textperiodcentered{}l\\textperiodcentered{}";
    QTest::newRow("empty") << ""
                           << "";
}

void TestWorksheetLatex::titleText()
{
    QFETCH(QString, title);
    QFETCH(QString, text);

    QCOMPARE(LatexTitleText(title), text);
}

void TestWorksheetLatex::titleAllowed_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<bool>("allowed");

    QTest::newRow("Polish letters") << "Ćwiczenia: Zażółć gęślą jaźń" << true;
    QTest::newRow("dashes and quotation marks") << "– — ‘’ ‚ “” „" << true;
    QTest::newRow("ASCII's ends") << " ~" << true;
    QTest::newRow("Latin-1 and Latin Extended-A's ends")
        << QString(QChar(0xA0)) + QChar(0xFF) + QChar(0x100) + QChar(0x17E) << true;
    QTest::newRow("letters that T1 lacks, of their parts") << "ŉĿŀ" << true;
    QTest::newRow("empty") << "" << true;
    QTest::newRow("H with a stroke") << "Ħ" << false;
    QTest::newRow("h with a stroke") << "ħ" << false;
    QTest::newRow("kra") << "ĸ" << false;
    QTest::newRow("T with a stroke") << "Ŧ" << false;
    QTest::newRow("t with a stroke") << "ŧ" << false;
    QTest::newRow("Cyrillic") << "Матрица" << false;
    QTest::newRow("CJK") << "矩阵" << false;
    QTest::newRow("emoji, a surrogate pair") << "Arkusz 😀" << false;
    QTest::newRow("tab") << "a\tb" << false;
    QTest::newRow("line feed") << "a\nb" << false;
    QTest::newRow("DEL") << QString("a") + QChar(0x7F) << false;
    QTest::newRow("C1 control, first") << QString(QChar(0x80)) << false;
    QTest::newRow("C1 control, last") << QString(QChar(0x9F)) << false;
    QTest::newRow("after Latin Extended-A") << QString(QChar(0x17F)) << false;
    QTest::newRow("a dash that T1 does not set") << QString(QChar(0x2012)) << false;
    QTest::newRow("a quotation mark that T1 does not set") << QString(QChar(0x201F)) << false;
}

void TestWorksheetLatex::titleAllowed()
{
    QFETCH(QString, title);
    QFETCH(bool, allowed);

    QCOMPARE(WorksheetTitleAllowed(title), allowed);
}

// Every character allowed, found by asking WorksheetTitleAllowed() of each,
// in one title: pdflatex sets them all, with no character missing from
// the fonts. U+0020 to U+007E, U+00A0 to U+017E but five letters, and
// eight dashes and quotation marks.
void TestWorksheetLatex::everyAllowedTitleCompiles()
{
    const QString title = EveryAllowedCharacter();
    QCOMPARE(title.size(), 95 + 223 - 5 + 8);
    QString why, log;
    const Worksheet sheet{title, {Exercise(1, {2}, 2, {1})}, {}};
    QVERIFY2(latex_compile::CompilesDocument(WorksheetLatex(sheet), &why, &log), qPrintable(why));
    QVERIFY2(!log.contains(QStringLiteral("Missing character")), qPrintable(log));
}

// Settings drawn at random: orders 1 to 10, 1 to 12 exercises, d among
// small ones, 0 and negative ones, b and c small and large. Each sheet is
// read back whole; its questions are different, meet the settings, and its
// answers give their inverses. A draw that finds too few still writes the
// sheet of those it found.
void TestWorksheetLatex::sheetsOnRandomSettingsReadBack()
{
    std::mt19937_64 random(20261217);
    const auto pick = [&](const auto &values) {
        return values[std::uniform_int_distribution<std::size_t>(0, std::size(values) - 1)(random)];
    };
    const int determinants[] = {0, 0, 1, -1, 3, -5, -12};
    const int elementBounds[] = {1, 2, 9, 1000};
    const int adjugateBounds[] = {1, 9, 1000, 1'000'000};
    int complete = 0;
    for (int setting = 0; setting < 30; ++setting) {
        ExerciseBounds bounds;
        bounds.order = std::uniform_int_distribution<int>(1, 10)(random);
        bounds.determinant = pick(determinants);
        bounds.elementBound = pick(elementBounds);
        bounds.adjugateBound = pick(adjugateBounds);
        const int count = std::uniform_int_distribution<int>(1, 12)(random);
        const QString describe = Describe(bounds, count);

        StepClock clock;
        WorksheetDraw draw(
            bounds, count, [&] { return random(); }, std::chrono::milliseconds(60), clock.Clock());
        while (draw.Next()) { }
        complete += draw.succeeded() ? 1 : 0;
        const int drawn = static_cast<int>(draw.matrices().size());
        const QString title = QStringLiteral("Arkusz %1").arg(setting);
        const QString latex = WorksheetLatex(Worksheet{title, draw.matrices(), {}});
        const std::optional<ReadSheet> sheet = ReadBack(latex, title, bounds.order, drawn);
        QVERIFY2(sheet, qPrintable(describe + '\n' + latex));

        QCOMPARE(std::set<std::vector<mpq_class>>(sheet->questions.begin(), sheet->questions.end()).size(),
                 std::size_t(drawn));
        for (int k = 0; k < drawn; ++k) {
            const std::vector<mpq_class> &question = sheet->questions[static_cast<std::size_t>(k)];
            const Answer &answer = sheet->answers[static_cast<std::size_t>(k)];
            const QString exercise = describe + QStringLiteral(", exercise %1").arg(k + 1);
            QVERIFY2(MeetsSettings(question, bounds), qPrintable(exercise));
            QVERIFY2(answer.determinant == bounds.determinant, qPrintable(exercise));
            if (bounds.determinant == 0) {
                QVERIFY2(answer.inverse.empty(), qPrintable(exercise));
                continue;
            }
            QVERIFY2(IsInverse(question, answer.inverse, bounds.order), qPrintable(exercise));
            std::vector<mpq_class> adjugate;
            if (std::abs(bounds.determinant) > 1) {
                for (const mpq_class &element : answer.inverse)
                    adjugate.push_back(element * bounds.determinant);
            }
            QVERIFY2(answer.adjugate == adjugate, qPrintable(exercise));
        }
    }
    QVERIFY2(complete >= 8, qPrintable(QStringLiteral("%1 sheets complete").arg(complete)));
}

QTEST_GUILESS_MAIN(TestWorksheetLatex)
#include "tst_worksheet_latex.moc"

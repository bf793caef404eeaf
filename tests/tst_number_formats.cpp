// The result file's number field and the report's number text: rounding on
// the exact double, signs, widths, and where each switches to exponent form.
#include <QTest>

#include <limits>

#include "text/report_number.h"
#include "text/result_field.h"

class TestNumberFormats : public QObject {
    Q_OBJECT

private slots:
    void resultField_data();
    void resultField();
    void reportNumber_data();
    void reportNumber();
};

// Where a row says "held as", the double is not the decimal literal and its
// exact value, not the literal, decides the rounding.
void TestNumberFormats::resultField_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");

    // The field is eight characters, right aligned, with two decimals.
    QTest::newRow("one") << 1.0 << "    1.00";
    QTest::newRow("zero") << 0.0 << "    0.00";
    QTest::newRow("one tenth") << 0.1 << "    0.10";
    QTest::newRow("one decimal padded") << 1234.5 << " 1234.50";
    // Rounding carries into the integer part, and the width stays eight.
    QTest::newRow("carry into integer digits") << 9.999 << "   10.00";

    // Exact ties round away from zero, on either side of it.
    QTest::newRow("exact tie rounds up") << 0.125 << "    0.13";
    QTest::newRow("exact negative tie rounds down") << -0.125 << "   -0.13";
    QTest::newRow("exact negative tie, 0.375") << -0.375 << "   -0.38";
    QTest::newRow("2.675 held below half") << 2.675 << "    2.67";
    QTest::newRow("1.005 held below half") << 1.005 << "    1.00";
    QTest::newRow("0.005 held above half") << 0.005 << "    0.01";
    QTest::newRow("-0.005 held above half") << -0.005 << "   -0.01";
    QTest::newRow("just under half a cent") << 0.0049 << "    0.00";
    // 1e15 - 1/8: times 100 it needs 57 bits, more than a double holds.
    QTest::newRow("tie beyond double precision") << 999999999999999.875 << "999999999999999.88";

    // The minus sign stays on negative zero and on any negative that rounds to zero, unlike in
    // ReportNumber.
    QTest::newRow("negative zero") << -0.0 << "   -0.00";
    QTest::newRow("negative rounding to zero") << -0.0008 << "   -0.00";
    QTest::newRow("tiny negative") << -1e-300 << "   -0.00";
    QTest::newRow("smallest subnormal") << std::numeric_limits<double>::denorm_min() << "    0.00";

    QTest::newRow("fills the field") << 12345.678 << "12345.68";
    QTest::newRow("negative fills the field") << -1234.567 << "-1234.57";
    // A value wider than the field is not cut; the field grows to fit it.
    QTest::newRow("negative one past the field") << -12345.678 << "-12345.68";
    QTest::newRow("carry past the field") << -99999.999 << "-100000.00";
    // 1e20 is written in full, all 21 of its integer digits.
    QTest::newRow("1e20 in full") << 1e20 << "100000000000000000000.00";
    // Fixed form holds up to the largest double below 2^120, written out digit for digit.
    QTest::newRow("largest below 2^120 in full") << 0x1.fffffffffffffp119 << "1329227995784915725329854470603931648.00";

    // From 2^120 on, the form is one decimal, E, a sign and four exponent digits, with a leading
    // space where a negative value has its minus.
    QTest::newRow("2^120") << 0x1p120 << " 1.3E+0036";
    QTest::newRow("-2^120") << -0x1p120 << "-1.3E+0036";
    QTest::newRow("1.05e37 held above half") << 1.05e37 << " 1.1E+0037";
    // 9.96 rounds to 10.0, so the mantissa becomes 1.0 and the exponent goes up by one.
    QTest::newRow("carry into the exponent") << 9.96e40 << " 1.0E+0041";
    QTest::newRow("-1e300") << -1e300 << "-1.0E+0300";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << " 1.8E+0308";

    // Infinities and NaN are written in capitals, right aligned in the eight-character field.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << "     INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << "    -INF";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << "     NAN";
}

void TestNumberFormats::resultField()
{
    QFETCH(double, value);
    QFETCH(QString, text);

    QCOMPARE(ResultField(value), text);
}

void TestNumberFormats::reportNumber_data()
{
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("decimals");
    // The separator replaces the decimal point in fixed and exponent forms alike, as "-2,5E19"
    // shows.
    QTest::addColumn<QChar>("separator");
    QTest::addColumn<QString>("text");

    const QChar dot('.');
    const QChar comma(',');

    QTest::newRow("exact tie, three decimals") << 0.0625 << 3 << dot << "0.063";
    QTest::newRow("exact negative tie, three decimals") << -0.0625 << 3 << dot << "-0.063";
    QTest::newRow("comma") << 0.0625 << 3 << comma << "0,063";
    QTest::newRow("same value, two decimals") << 0.0625 << 2 << dot << "0.06";
    QTest::newRow("exact tie, two decimals") << 0.125 << 2 << dot << "0.13";
    QTest::newRow("2.675 held below half") << 2.675 << 2 << dot << "2.67";
    QTest::newRow("1.005 held below half") << 1.005 << 2 << dot << "1.00";
    QTest::newRow("0.005 held above half") << 0.005 << 2 << dot << "0.01";
    QTest::newRow("0.0005 held above half") << 0.0005 << 3 << dot << "0.001";
    QTest::newRow("-0.0005 held above half") << -0.0005 << 3 << dot << "-0.001";
    QTest::newRow("tie beyond double precision, two") << 999999999999999.875 << 2 << dot << "999999999999999.88";
    // With three decimals the exact .875 is written as it is, with no rounding needed.
    QTest::newRow("exact beyond double precision, three") << 999999999999999.875 << 3 << comma << "999999999999999,875";
    QTest::newRow("negative, several digits, three") << -1234567.891 << 3 << dot << "-1234567.891";
    QTest::newRow("negative, several digits, two") << -98765.4321 << 2 << comma << "-98765,43";

    QTest::newRow("zero") << 0.0 << 3 << comma << "0,000";
    // Here no sign is written when the result shows as zero.
    QTest::newRow("negative zero has no sign") << -0.0 << 2 << dot << "0.00";
    QTest::newRow("negative rounding to zero, three") << -0.0004 << 3 << comma << "0,000";
    QTest::newRow("negative rounding to zero, two") << -0.0049 << 2 << comma << "0,00";
    QTest::newRow("tiny negative") << -1e-300 << 2 << dot << "0.00";
    QTest::newRow("small positive") << 1e-5 << 3 << dot << "0.000";

    // Near 1.2e17 doubles are 16 apart, so the literal is held as ...680 and printed that way.
    QTest::newRow("18 digits held as ...680") << 123456789012345678.0 << 2 << comma << "123456789012345680,00";
    // Fixed form runs up to the largest double below 1e18; from 1e18 on, the number takes exponent
    // form.
    QTest::newRow("largest below 1e18") << 0x1.bc16d674ec7ffp59 << 2 << dot << "999999999999999872.00";
    QTest::newRow("largest below -1e18") << -0x1.bc16d674ec7ffp59 << 3 << dot << "-999999999999999872.000";

    // Exponent form has at most 15 significant digits, with trailing zeros trimmed and no plus
    // sign or padding on the exponent.
    QTest::newRow("1e18") << 1e18 << 2 << dot << "1E18";
    QTest::newRow("-1e18") << -1e18 << 3 << dot << "-1E18";
    QTest::newRow("1e20") << 1e20 << 2 << comma << "1E20";
    QTest::newRow("-2.5e19") << -2.5e19 << 2 << comma << "-2,5E19";
    QTest::newRow("15 digits rounded up") << 123456789012345678901234.0 << 2 << comma << "1,23456789012346E23";
    // 2^63 is 9223372036854775808: the sixteenth digit, 5, rounds the fifteenth, 7, up to 8.
    QTest::newRow("2^63, sixteenth digit 5") << 0x1p63 << 2 << comma << "9,22337203685478E18";
    QTest::newRow("2^64, sixteenth digit 5") << 0x1p64 << 2 << comma << "1,84467440737096E19";
    QTest::newRow("2^70, sixteenth digit 1") << 0x1p70 << 2 << comma << "1,18059162071741E21";
    // Rounded to 15 digits the held value is 1.00000000000000E23, and trimming the zeros leaves
    // 1E23.
    QTest::newRow("1e23 held as 9999...916, carry") << 9.999999999999999e22 << 2 << dot << "1E23";
    QTest::newRow("zeros trimmed after rounding") << 1.5e300 << 2 << comma << "1,5E300";
    QTest::newRow("largest double") << std::numeric_limits<double>::max() << 3 << comma << "1,79769313486232E308";

    // Unlike ResultField, no padding.
    QTest::newRow("infinity") << std::numeric_limits<double>::infinity() << 2 << dot << "INF";
    QTest::newRow("negative infinity") << -std::numeric_limits<double>::infinity() << 2 << dot << "-INF";
    QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 3 << comma << "NAN";
}

void TestNumberFormats::reportNumber()
{
    QFETCH(double, value);
    QFETCH(int, decimals);
    QFETCH(QChar, separator);
    QFETCH(QString, text);

    QCOMPARE(ReportNumber(value, decimals, separator), text);
}

QTEST_GUILESS_MAIN(TestNumberFormats)
#include "tst_number_formats.moc"

// Element texts to doubles: numbers, and the texts that silently give 0.
#include <QTest>

#include <bit>
#include <cmath>
#include <cstdint>

#include "text/element_text.h"

// Checks ElementTextToDouble on exact bit patterns, covering rounding past 2^53, signed zero, very
// long digit strings, and the malformed texts that give 0.
class TestElementText : public QObject {
    Q_OBJECT

private slots:
    void conversion_data();
    void conversion();
    void negativeZeroKeepsItsSign();
    void longNumbers();
};

void TestElementText::conversion_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    QTest::newRow("digit") << "5" << 5.0;
    QTest::newRow("negative") << "-42" << -42.0;
    QTest::newRow("leading zeros") << "007" << 7.0;
    // Past 2^53 doubles are 2 apart: ...993 lies halfway between 992 and 994 and ties to 992,
    // whose mantissa is even, while ...995 lies between 994 and 996 and goes to 996.
    QTest::newRow("2^53") << "9007199254740992" << 9007199254740992.0;
    QTest::newRow("2^53 + 1 rounds to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("2^53 + 3 rounds to even") << "9007199254740995" << 9007199254740996.0;
    // Anything other than an optional single leading minus followed by digits gives 0 instead of
    // an error, including a plus sign, a space or an exponent.
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("lone minus") << "-" << 0.0;
    QTest::newRow("two minus signs") << "--5" << 0.0;
    QTest::newRow("minus after digit") << "5-" << 0.0;
    QTest::newRow("minus between digits") << "1-2" << 0.0;
    QTest::newRow("exponent is no integer") << "1e5" << 0.0;
    QTest::newRow("plus sign") << "+5" << 0.0;
    QTest::newRow("blank") << " 5" << 0.0;
}

void TestElementText::conversion()
{
    QFETCH(QString, text);
    QFETCH(double, value);

    const double result = ElementTextToDouble(text);
    // Bit patterns tell -0.0 from +0.0, which a plain QCOMPARE of doubles treats as equal, so
    // "--5" must give +0.
    QCOMPARE(std::bit_cast<std::uint64_t>(result), std::bit_cast<std::uint64_t>(value));
}

void TestElementText::negativeZeroKeepsItsSign()
{
    const double value = ElementTextToDouble(QStringLiteral("-0"));
    // The comparison with 0.0 passes for either sign, so signbit checks the sign on its own; "--0"
    // is malformed and gives +0.
    QCOMPARE(value, 0.0);
    QVERIFY(std::signbit(value));
    QVERIFY(std::signbit(ElementTextToDouble(QStringLiteral("-000"))));
    QVERIFY(!std::signbit(ElementTextToDouble(QStringLiteral("--0"))));
}

void TestElementText::longNumbers()
{
    // 300 digits: nearest double to 10^299 * 1.23..., not 0.
    const QString digits300 = QStringLiteral("123") + QString(297, QLatin1Char('0'));
    // "123" followed by 297 zeros is 1.23 × 10^299.
    QCOMPARE(ElementTextToDouble(digits300), 1.23e299);
    QCOMPARE(ElementTextToDouble(QLatin1Char('-') + digits300), -1.23e299);
    // Largest double, and just past where the nearest double is infinite.
    QCOMPARE(ElementTextToDouble(QStringLiteral("17976931348623157") + QString(292, QLatin1Char('0'))),
             1.7976931348623157e308);
    // 400 digits: infinite, so positive 0, whatever the sign.
    const QString digits400 = QStringLiteral("1") + QString(399, QLatin1Char('0'));
    // A value too large for a double (10^399, or 10^309, which is above the maximum of about 1.797
    // × 10^308) gives the bit pattern of +0, and a leading minus does not change that.
    QCOMPARE(std::bit_cast<std::uint64_t>(ElementTextToDouble(digits400)), std::uint64_t{0});
    QCOMPARE(std::bit_cast<std::uint64_t>(ElementTextToDouble(QLatin1Char('-') + digits400)), std::uint64_t{0});
    QCOMPARE(std::bit_cast<std::uint64_t>(ElementTextToDouble(QStringLiteral("1") + QString(309, QLatin1Char('0')))),
             std::uint64_t{0});
}

QTEST_GUILESS_MAIN(TestElementText)
#include "tst_element_text.moc"

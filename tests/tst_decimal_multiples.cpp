// The helper's piecewise decimal writing of a * M against FLINT's own
// conversion of the product, where the pieces meet: all-zero pieces, carries
// through pieces of nines, a longer than a piece, signs and zero.
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <string>

#include <flint/fmpz.h>

#include "helper/decimal_multiples.h"

namespace {

// 10^e + add, or 10^e - 1 for add = -1.
std::string PowerOfTen(int e, long add)
{
    // Builds 10^e + add as an FLINT integer, because these values are thousands of digits long;
    // the digit string comes from fmpz_get_str and is released with flint_free.
    fmpz_t x;
    fmpz_init_set_ui(x, 10);
    fmpz_pow_ui(x, x, static_cast<ulong>(e));
    fmpz_add_si(x, x, add);
    char *digits = fmpz_get_str(nullptr, 10, x);
    std::string text(digits);
    flint_free(digits);
    fmpz_clear(x);
    return text;
}

} // namespace

class TestDecimalMultiples : public QObject {
    Q_OBJECT

private slots:
    void write_data();
    void write();
};

void TestDecimalMultiples::write_data()
{
    QTest::addColumn<QByteArray>("m");
    QTest::addColumn<QByteArray>("a");

    // pieces is a 1 followed by four pieces of zeros, so multiples of small a have all-zero low
    // pieces. nines is five full pieces of 9s, so a = 99 carries across every piece boundary. odd
    // has nonzero digits at both ends, and longA is 2500 nines.
    const QByteArray pieces = QByteArray::fromStdString(PowerOfTen(4 * DecimalMultiples::PieceDigits, 0));
    const QByteArray nines = QByteArray::fromStdString(PowerOfTen(5 * DecimalMultiples::PieceDigits, -1));
    const QByteArray odd = QByteArray::fromStdString(PowerOfTen(4321, 12345));
    const QByteArray longA = QByteArray::fromStdString(PowerOfTen(2500, -1));
    QTest::newRow("zero") << odd << QByteArray("0");
    QTest::newRow("one") << odd << QByteArray("1");
    QTest::newRow("negative") << odd << QByteArray("-987654321");
    QTest::newRow("low pieces all zero") << pieces << QByteArray("7");
    QTest::newRow("a power of ten, negative") << pieces << QByteArray("-1000");
    QTest::newRow("carries through nines") << nines << QByteArray("99");
    QTest::newRow("nines times one") << nines << QByteArray("1");
    QTest::newRow("a longer than a piece") << odd << longA;
    QTest::newRow("a longer than a piece, nines") << nines << "-" + longA;
    QTest::newRow("M of one piece") << QByteArray("123") << QByteArray("-45");
}

void TestDecimalMultiples::write()
{
    QFETCH(QByteArray, m);
    QFETCH(QByteArray, a);

    // The reference is FLINT's own product and its decimal conversion, which the piecewise writer
    // must match byte for byte.
    fmpz_t mValue, aValue, product;
    fmpz_init(mValue);
    fmpz_init(aValue);
    fmpz_init(product);
    fmpz_set_str(mValue, m.constData(), 10);
    fmpz_set_str(aValue, a.constData(), 10);
    fmpz_mul(product, aValue, mValue);
    char *expected = fmpz_get_str(nullptr, 10, product);

    char *written = nullptr;
    std::size_t length = 0;
    // open_memstream gathers Write's output in a growing buffer; written and length are only final
    // after fclose, so the buffer is read after that call.
    std::FILE *out = open_memstream(&written, &length);
    {
        // The block ends the object's life before the stream is closed and before mValue is
        // cleared.
        DecimalMultiples multiples(mValue);
        multiples.Write(out, aValue);
    }
    std::fclose(out);
    const QByteArray result(written, static_cast<qsizetype>(length));
    std::free(written);
    const QByteArray reference(expected);
    flint_free(expected);
    fmpz_clear(product);
    fmpz_clear(aValue);
    fmpz_clear(mValue);
    // Everything is released before the comparison, so a failing row leaks nothing; flint_cleanup
    // frees FLINT's cached memory.
    flint_cleanup();

    QCOMPARE(result, reference);
}

QTEST_GUILESS_MAIN(TestDecimalMultiples)
#include "tst_decimal_multiples.moc"

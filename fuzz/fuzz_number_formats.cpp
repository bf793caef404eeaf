// ResultField and ReportNumber on arbitrary finite doubles, against decimal
// expansions that glibc's printf gives exactly; and AppendReportDecimal,
// which writes the exact view's rounded elements too, on digits that no
// double gives.
#include <QString>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "text/report_number.h"
#include "text/result_field.h"

namespace {

[[noreturn]] void Fail(const char *what, double value, const std::string &got, const std::string &expected)
{
    std::fprintf(stderr, "%s for %.17g (bits %016llx, %a): got \"%s\", expected \"%s\"\n", what, value,
                 static_cast<unsigned long long>(std::bit_cast<std::uint64_t>(value)), value, got.c_str(),
                 expected.c_str());
    std::abort();
}

std::string Printf(const char *format, double value)
{
    const int length = std::snprintf(nullptr, 0, format, value);
    std::string text(static_cast<std::size_t>(length) + 1, '\0');
    std::snprintf(text.data(), text.size(), format, value);
    text.resize(static_cast<std::size_t>(length));
    return text;
}

// The decimal expansion of m * 2^e (m < 1, 53 bits) ends within 53 - e
// places, so printf prints it exactly with that many, without rounding; the
// cut and the halfway-away-from-zero rule are then plain digit work. Below
// 2^-20 the first six places are zeros however the rest is rounded, and the
// long expansion is not needed. Returns digits, ".", `decimals` digits.
std::string RoundedFixed(double magnitude, int decimals)
{
    int e = 0;
    std::frexp(magnitude, &e);
    const int places = e <= -20 ? 12 : std::max(decimals + 1, 53 - e);
    char format[16];
    std::snprintf(format, sizeof format, "%%.%df", places);
    const std::string exact = Printf(format, magnitude);
    const std::size_t point = exact.find('.');
    std::string digits = exact.substr(0, point) + exact.substr(point + 1, decimals);
    if (exact[point + 1 + decimals] >= '5') {
        std::size_t i = digits.size();
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }
    return digits.substr(0, digits.size() - decimals) + '.' + digits.substr(digits.size() - decimals);
}

bool IsDigits(const std::string &s)
{
    return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
}

long double ParseC(const std::string &text)
{
    return std::strtold(text.c_str(), nullptr); // the fuzzers run in the "C" locale
}

void CheckResultField(double x)
{
    const std::string field = ResultField(x).toStdString();
    const bool negative = std::signbit(x);
    const double magnitude = std::fabs(x);

    if (magnitude >= std::ldexp(1.0, 120)) {
        // Ties cannot happen at two significant digits of an integer this
        // large (its odd part would exceed 2^53), so printf's rounding is
        // the away-from-zero one here.
        const std::string e = Printf("%.1E", magnitude); // d.dE+nnn
        const int exponent = std::atoi(e.c_str() + 4);
        char tail[16];
        std::snprintf(tail, sizeof tail, "E+%04d", exponent);
        const std::string expected = std::string(negative ? "-" : " ") + e.substr(0, 3) + tail;
        if (field.size() != 10)
            Fail("ResultField: exponent form not 10 characters", x, field, expected);
        // In long double: near the top of the range the rounded text is
        // beyond the largest double.
        if (std::fabs(ParseC(field) - x) > 0.05L * magnitude)
            Fail("ResultField: exponent form more than 5% off", x, field, expected);
        if (field != expected)
            Fail("ResultField: exponent form", x, field, expected);
        return;
    }

    const std::size_t body = field.find_first_not_of(' ');
    if (field.size() < 8 || body == std::string::npos || (field.size() > 8 && body != 0))
        Fail("ResultField: not right-aligned in 8", x, field, "");
    const std::string text = field.substr(body);
    const std::string unsignedText = text.substr(text[0] == '-' ? 1 : 0);
    const std::size_t point = unsignedText.find('.');
    if (point == std::string::npos || !IsDigits(unsignedText.substr(0, point)) || unsignedText.size() - point - 1 != 2
        || !IsDigits(unsignedText.substr(point + 1)))
        Fail("ResultField: not [-]digits.dd", x, field, "");
    if ((text[0] == '-') != negative)
        Fail("ResultField: sign differs from the sign bit", x, field, "");
    // The text may be off by one hundredth at most, and then only the exact
    // comparison below tells which side a half went to.
    if (std::fabs(ParseC(text) - static_cast<long double>(x)) > 0.005L * (1 + 1e-15L) + std::fabs(x) * 1e-18L)
        Fail("ResultField: parses back more than half a hundredth off", x, field, "");

    const std::string expected = std::string(negative ? "-" : "") + RoundedFixed(magnitude, 2);
    const std::string aligned = expected.size() < 8 ? std::string(8 - expected.size(), ' ') + expected : expected;
    if (field != aligned)
        Fail("ResultField", x, field, aligned);
}

void CheckReportNumber(double x, int decimals, char separator)
{
    const std::string got = ReportNumber(x, decimals, QLatin1Char(separator)).toStdString();
    const double magnitude = std::fabs(x);
    std::string parsable = got;
    for (char &c : parsable) {
        if (c == separator)
            c = '.';
    }
    char what[64];

    if (magnitude >= 1e18) {
        // As above, no ties at 15 significant digits from 1e18 on.
        const std::string e = Printf("%.14E", magnitude); // d.ddddddddddddddE+nn
        std::string fraction = e.substr(2, 14);
        while (!fraction.empty() && fraction.back() == '0')
            fraction.pop_back();
        std::string expected = std::string(x < 0 ? "-" : "") + e[0];
        if (!fraction.empty())
            expected += separator + fraction;
        expected += 'E' + std::to_string(std::atoi(e.c_str() + 17));
        std::snprintf(what, sizeof what, "ReportNumber(%d, '%c'): general form", decimals, separator);
        if (got.find('+') != std::string::npos)
            Fail(what, x, got, expected);
        const long double parsed = ParseC(parsable);
        if (std::fabs(parsed - x) > 5e-15L * magnitude)
            Fail(what, x, got, expected);
        if (got != expected)
            Fail(what, x, got, expected);
        return;
    }

    const std::string rounded = RoundedFixed(magnitude, decimals);
    const bool zero = rounded.find_first_not_of("0.") == std::string::npos;
    std::string expected = std::string(!zero && x < 0 ? "-" : "") + rounded;
    expected[expected.find('.')] = separator;
    std::snprintf(what, sizeof what, "ReportNumber(%d, '%c')", decimals, separator);

    const std::string unsignedText = got.substr(!got.empty() && got[0] == '-' ? 1 : 0);
    const std::size_t point = unsignedText.find(separator);
    if (point == std::string::npos || !IsDigits(unsignedText.substr(0, point))
        || unsignedText.size() - point - 1 != static_cast<std::size_t>(decimals)
        || !IsDigits(unsignedText.substr(point + 1)))
        Fail(what, x, got, expected);
    if (got[0] == '-' && (zero || !(x < 0)))
        Fail(what, x, got, expected);
    const long double half = decimals == 3 ? 0.0005L : 0.005L;
    if (std::fabs(ParseC(parsable) - static_cast<long double>(x)) > half * (1 + 1e-15L) + magnitude * 1e-18L)
        Fail(what, x, got, expected);
    if (got != expected)
        Fail(what, x, got, expected);
}

// m 10^k with a sign, m from 63 bits: the fixed form with 3 or 2 decimals,
// and the E form, against the texts written plainly here.
void CheckReportDecimal(std::uint64_t bits, char separator)
{
    const bool negative = bits & 1;
    const std::string digits = std::to_string(bits >> 1);
    for (int decimals : {2, 3}) {
        std::string padded = std::string(digits.size() <= static_cast<std::size_t>(decimals)
                                             ? static_cast<std::size_t>(decimals) + 1 - digits.size()
                                             : 0,
                                         '0')
                             + digits;
        padded.insert(padded.size() - static_cast<std::size_t>(decimals), 1, separator);
        const std::string expected = (negative && digits != "0" ? "-" : "") + padded;
        QString text;
        AppendReportDecimal(text, negative, digits, -decimals, QLatin1Char(separator));
        if (text.toStdString() != expected)
            Fail("AppendReportDecimal: fixed form", 0, text.toStdString(), expected);
    }
    if (digits == "0")
        return;
    const int k = static_cast<int>(bits >> 56) % 300; // 0 to 299
    std::string significant = digits;
    significant.erase(significant.find_last_not_of('0') + 1);
    std::string expected = std::string(negative ? "-" : "") + significant[0];
    if (significant.size() > 1)
        expected += separator + significant.substr(1);
    expected += 'E' + std::to_string(k + static_cast<int>(digits.size()) - 1);
    QString text;
    AppendReportDecimal(text, negative, digits, k, QLatin1Char(separator));
    if (text.toStdString() != expected)
        Fail("AppendReportDecimal: E form", 0, text.toStdString(), expected);
}

void CheckAll(double x)
{
    if (!std::isfinite(x))
        return;
    CheckResultField(x);
    for (int decimals : {2, 3}) {
        for (char separator : {',', '.'})
            CheckReportNumber(x, decimals, separator);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    // Every 8 bytes are one double's bits, a short tail padded with zeros;
    // four are plenty for one input, and longer ones would only be slow.
    size = std::min<std::size_t>(size, 32);
    std::size_t at = 0;
    do {
        std::uint8_t chunk[8] = {};
        if (size > at)
            std::memcpy(chunk, data + at, std::min<std::size_t>(8, size - at));
        std::uint64_t bits;
        std::memcpy(&bits, chunk, 8);
        CheckAll(std::bit_cast<double>(bits));
        for (char separator : {',', '.'})
            CheckReportDecimal(bits, separator);

        // Random bits almost never land on a tie, yet ties are where the
        // rounding rule shows: odd eighths are exact halves of a hundredth,
        // odd sixteenths of a thousandth.
        const auto odd = static_cast<double>((bits & ((std::uint64_t{1} << 53) - 1)) | 1);
        const double signedOdd = bits >> 63 ? -odd : odd;
        CheckAll(signedOdd / 8);
        CheckAll(signedOdd / 16);
        at += 8;
    } while (at < size);
    return 0;
}

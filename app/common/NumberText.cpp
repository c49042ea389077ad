#include "NumberText.h"

#include "DecimalDigits.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <locale.h>
#include <string>
#include <string_view>

namespace numbertext
{

namespace
{

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Moves past digits; returns how many there were.
qsizetype skipDigits(QStringView text, qsizetype &at)
{
    const qsizetype start = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    return at - start;
}

void skipSign(QStringView text, qsizetype &at)
{
    if (at < text.size() && (text[at] == u'+' || text[at] == u'-'))
        ++at;
}

bool matchesNumber(QStringView text, QChar decimal)
{
    qsizetype at = 0;
    skipSign(text, at);
    qsizetype digits = skipDigits(text, at);
    if (at < text.size() && text[at] == decimal) {
        ++at;
        digits += skipDigits(text, at);
    }
    if (digits == 0)
        return false;
    if (at < text.size() && (text[at] == u'e' || text[at] == u'E')) {
        ++at;
        skipSign(text, at);
        if (skipDigits(text, at) == 0)
            return false;
    }
    return at == text.size();
}

// strtod under the C locale, whatever locale the process runs in.
double readCLocale(const std::string &ascii, bool &overflow)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", nullptr);
    errno = 0;
    const double value = strtod_l(ascii.c_str(), nullptr, c);
    overflow = errno == ERANGE && std::isinf(value);
    return value;
}

// Room for "%.*f" of any double: the largest has 309 digits before the point.
using NumberChars = std::array<char, 400>;

// The program's own names of the values that are not finite.
std::string_view nonFiniteName(double value)
{
    return std::isnan(value) ? "NaN" : value > 0 ? "Inf" : "-Inf";
}

// to_chars of a value in one of its forms, at the start of `chars`.
template <typename... Form> std::string_view toChars(NumberChars &chars, double value, Form... form)
{
    const char *end = std::to_chars(chars.data(), chars.data() + chars.size(), value, form...).ptr;
    return {chars.data(), static_cast<std::size_t>(end - chars.data())};
}

// `text` made `size` units long, in its own storage where no other text shares it and it has room.
QChar *resizedForWriting(QString &text, qsizetype size)
{
    if (text.isDetached() && text.capacity() >= size)
        text.resize(size);
    else
        text = QString(size, Qt::Uninitialized);
    return text.data();
}

void writeWithSeparator(std::string_view number, QChar decimal, QString &text)
{
    QChar *out = resizedForWriting(text, static_cast<qsizetype>(number.size()));
    for (const char c : number)
        *out++ = c == '.' ? decimal : QChar::fromLatin1(c);
}

// formatFixed takes 0 to 17 decimals.
constexpr int mostDecimals = 17;
using decimaldigits::powersOfTen;

// Wide enough for a double's 53-bit mantissa times 10^17.
using WideUnsigned = unsigned __int128;

// Scaled values from here on are left to to_chars: they are rare among results, and below it the
// rounded value fits the digits written here with room to spare.
constexpr double wholeNumberLimit = 0x1p53;

// magnitude * 10^decimals, exactly, rounded to a whole number with halves to even, as printf
// rounds: the magnitude is mantissa * 2^exponent, so the product is an integer shifted.
std::uint64_t roundedProduct(double magnitude, int decimals)
{
    // The binary64 layout: 11 bits of exponent biased by 1023 above 52 bits of fraction.
    const auto bits = std::bit_cast<std::uint64_t>(magnitude);
    const auto biasedExponent = static_cast<int>(bits >> 52);
    // Below 2^-64, subnormal values among them, even 10^17 times the value is far below a half.
    if (biasedExponent < 1023 - 64)
        return 0;
    const std::uint64_t implicitBit = std::uint64_t(1) << 52;
    const std::uint64_t mantissa = (bits & (implicitBit - 1)) | implicitBit;
    const int exponent = biasedExponent - 1023 - 52; // magnitude = mantissa * 2^exponent
    const WideUnsigned product = WideUnsigned(mantissa) * powersOfTen[decimals];
    if (exponent >= 0) // a whole number already
        return static_cast<std::uint64_t>(product << exponent);
    const int shift = -exponent; // at most 116
    const WideUnsigned units = product >> shift;
    const WideUnsigned rest = product - (units << shift);
    const WideUnsigned half = WideUnsigned(1) << (shift - 1);
    const bool up = rest > half || (rest == half && (units & 1) != 0);
    return static_cast<std::uint64_t>(units) + (up ? 1 : 0);
}

// "%.*f" of a value whose scaled magnitude is below wholeNumberLimit, from whole numbers: the
// common case, several times faster than the general conversion. The units (the magnitude times
// 10^decimals, rounded) of the value: none for the values left to that conversion.
std::optional<std::uint64_t> scaledUnits(double value, int decimals)
{
    if (!std::isfinite(value) || decimals < 0 || decimals > mostDecimals)
        return std::nullopt;
    const double magnitude = std::abs(value);
    if (!(magnitude * static_cast<double>(powersOfTen[decimals]) < wholeNumberLimit))
        return std::nullopt;
    return roundedProduct(magnitude, decimals);
}

// How many digits the units have, at least one more than the decimals.
int fixedDigits(std::uint64_t units, int decimals)
{
    return std::max(decimaldigits::countOf(units), decimals + 1);
}

// The units as "%.*f" writes them, with printf's sign (which a negative value keeps even where it
// rounds to zero) and the given separator, written backwards to end at `end`: `digits` digits
// (fixedDigits).
template <typename Char>
void writeFixedBackwards(Char *end, std::uint64_t units, int decimals, int digits, Char separator,
                         bool negative)
{
    Char *at = decimaldigits::writeBackwards(end, units, decimals);
    if (decimals > 0)
        *--at = separator;
    at = decimaldigits::writeBackwards(at, units, digits - decimals);
    if (negative)
        *--at = Char(u'-');
}

// The length of what writeFixedBackwards writes.
int fixedLength(int decimals, int digits, bool negative)
{
    return digits + (decimals > 0 ? 1 : 0) + (negative ? 1 : 0);
}

std::string_view scaledFixedChars(double value, int decimals, NumberChars &chars)
{
    const std::optional<std::uint64_t> units = scaledUnits(value, decimals);
    if (!units)
        return {};
    const int digits = fixedDigits(*units, decimals);
    const bool negative = std::signbit(value);
    const auto length = static_cast<std::size_t>(fixedLength(decimals, digits, negative));
    char *const end = chars.data() + chars.size();
    writeFixedBackwards(end, *units, decimals, digits, '.', negative);
    return {end - length, length};
}

// "%.*f" of a finite value: printf's rounding of the exact binary value, as to_chars rounds it
// where the scaled value is too large for whole-number arithmetic.
std::string_view fixedChars(double value, int decimals, NumberChars &chars)
{
    const std::string_view scaled = scaledFixedChars(value, decimals, chars);
    if (!scaled.empty())
        return scaled;
    return toChars(chars, value, std::chars_format::fixed, decimals);
}

// A number as `finiteChars` writes it into NumberChars, or the name of a non-finite value.
template <typename FiniteChars>
void writeNumber(double value, QChar decimal, QString &text, FiniteChars finiteChars)
{
    NumberChars chars;
    writeWithSeparator(std::isfinite(value) ? finiteChars(chars) : nonFiniteName(value), decimal,
                       text);
}

void writeFixed(double value, int decimals, QChar decimal, QString &text)
{
    // Most results: straight into the text, with no characters to convert on the way.
    if (const std::optional<std::uint64_t> units = scaledUnits(value, decimals)) {
        const int digits = fixedDigits(*units, decimals);
        const bool negative = std::signbit(value);
        const qsizetype length = fixedLength(decimals, digits, negative);
        writeFixedBackwards(resizedForWriting(text, length) + length, *units, decimals, digits,
                            decimal, negative);
        return;
    }
    writeNumber(value, decimal, text,
                [&](NumberChars &chars) { return fixedChars(value, decimals, chars); });
}

QChar initialSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    return point.isEmpty() ? QChar(u'.') : point.front();
}

QChar &programSeparator()
{
    static QChar separator = initialSeparator();
    return separator;
}

} // namespace

std::optional<double> parseNumber(QStringView text, QChar decimal)
{
    const QStringView trimmed = text.trimmed();
    if (!matchesNumber(trimmed, decimal))
        return std::nullopt;
    std::string ascii;
    ascii.reserve(static_cast<std::size_t>(trimmed.size()));
    for (QChar c : trimmed)
        ascii.push_back(c == decimal ? '.' : c.toLatin1());
    bool overflow = false;
    const double value = readCLocale(ascii, overflow);
    if (overflow)
        return std::nullopt;
    return value;
}

std::optional<int> parseInteger(QStringView text)
{
    const QStringView trimmed = text.trimmed();
    qsizetype at = 0;
    skipSign(trimmed, at);
    if (skipDigits(trimmed, at) == 0 || at != trimmed.size())
        return std::nullopt;
    const std::string ascii = trimmed.toLatin1().toStdString();
    const char *begin = ascii.c_str() + (ascii.front() == '+' ? 1 : 0);
    int value = 0;
    const auto [end, error] = std::from_chars(begin, ascii.c_str() + ascii.size(), value);
    if (error != std::errc() || end != ascii.c_str() + ascii.size())
        return std::nullopt;
    return value;
}

bool isPlainNumber(QStringView text, QChar decimal)
{
    return matchesNumber(text, decimal) && parseNumber(text, decimal).has_value();
}

QString formatFixed3(double value, QChar decimal)
{
    return formatFixed(value, 3, decimal);
}

void writeFixed3(double value, QChar decimal, QString &text)
{
    writeFixed(value, 3, decimal, text);
}

std::optional<FixedShape> fixedShape(double value, int decimals)
{
    const std::optional<std::uint64_t> units = scaledUnits(value, decimals);
    if (!units)
        return std::nullopt;
    return FixedShape{std::signbit(value), fixedDigits(*units, decimals) - decimals};
}

QString formatFixed(double value, int decimals, QChar decimal)
{
    QString text;
    writeFixed(value, decimals, decimal, text);
    return text;
}

double roundedFixed3(double value)
{
    if (!std::isfinite(value))
        return value;
    NumberChars chars;
    const std::string_view text = fixedChars(value, 3, chars);
    double rounded = 0;
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return rounded;
}

QString formatShortest(double value, QChar decimal)
{
    QString text;
    writeShortest(value, decimal, text);
    return text;
}

void writeShortest(double value, QChar decimal, QString &text)
{
    writeNumber(value, decimal, text, [&](NumberChars &chars) { return toChars(chars, value); });
}

QString formatGeneral(double value, QChar decimal)
{
    constexpr int significantDigits = 15;
    QString text;
    writeNumber(value, decimal, text, [&](NumberChars &chars) {
        return toChars(chars, value, std::chars_format::general, significantDigits);
    });
    return text;
}

QChar decimalSeparator()
{
    return programSeparator();
}

void setDecimalSeparator(QChar decimal)
{
    programSeparator() = decimal;
}

} // namespace numbertext

// The one conversion between text and numbers for the whole program: the analysis, the file
// formats, the workbook interchange and the report all go through these functions, so that a
// number reads and prints the same everywhere, under the program's decimal separator only.
#pragma once

#include <QChar>
#include <QString>
#include <QStringView>

#include <optional>

namespace numbertext
{

// After trimming blanks: an optional sign, digits with at most one decimal separator (the one
// given) and at least one digit, and an optional exponent (e or E, an optional sign, digits).
// Nothing else: no digit grouping, no NaN or infinity texts, no hexadecimal. A number too large
// for a double is not a number; one too small reads as zero.
std::optional<double> parseNumber(QStringView text, QChar decimal);

// After trimming blanks: an optional sign and digits, within the range of int.
std::optional<int> parseInteger(QStringView text);

// Whether the whole text, untrimmed, is a plain number: no blanks around it.
bool isPlainNumber(QStringView text, QChar decimal);

// Three decimals ("%3.3f") with the given separator; "NaN", "Inf" and "-Inf" for non-finite values.
QString formatFixed3(double value, QChar decimal);

// The same with `decimals` decimals (0 to 17).
QString formatFixed(double value, int decimals, QChar decimal);

// What formatFixed writes for a finite value, apart from its digits: whether a minus comes first
// and how many digits stand before the separator. None for values not finite or too large to
// tell without writing them.
struct FixedShape {
    bool negative;
    int wholeDigits;
    bool operator==(const FixedShape &) const = default;
};
std::optional<FixedShape> fixedShape(double value, int decimals);

// The value as its three-decimal text reads back: the double nearest to what formatFixed3 shows.
// Non-finite values stay as they are.
double roundedFixed3(double value);

// The shortest text that reads back to exactly the same double, with the given separator;
// "NaN", "Inf" and "-Inf" for non-finite values.
QString formatShortest(double value, QChar decimal);

// What formatFixed3 and formatShortest return, written into `text` in the storage it has where no
// other text shares it: a caller writing millions of numbers passes one text for all of them.
void writeFixed3(double value, QChar decimal, QString &text);
void writeShortest(double value, QChar decimal, QString &text);

// The general conversion of a spreadsheet: at most 15 significant digits (all a double holds
// reliably), fixed notation for moderate exponents and scientific ("1.5e+20") otherwise, no
// trailing zeros, with the given separator; "NaN", "Inf" and "-Inf" for non-finite values. So
// 0.1 * 3, stored as 0.30000000000000004, reads "0.3" as the spreadsheet itself shows it.
QString formatGeneral(double value, QChar decimal);

// The program-wide decimal separator: the system locale's until the options first set it.
QChar decimalSeparator();
void setDecimalSeparator(QChar decimal);

} // namespace numbertext

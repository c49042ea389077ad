/*
 * Writes a double in general notation, fixed or exponent form, with at most 15 significant digits,
 * using the given decimal separator.
 */
#include "GeneralNumberText.h"

#include "common/NumberText.h"

#include <charconv>
#include <cmath>

namespace
{

constexpr int SignificantDigits = 15;

} // namespace

QString generalNumberText(double value, QChar decimal)
{
    // Infinities and NaN go to formatShortest, not to to_chars.
    if (!std::isfinite(value))
        return numbertext::formatShortest(value, decimal);
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value,
                                      std::chars_format::general, SignificantDigits);
    QString text = QString::fromLatin1(buffer, result.ptr - buffer);
    // At 15 digits, 0.1 + 0.2 prints as "0.3". With ',' it becomes "0,3".
    if (decimal != u'.')
        text.replace(u'.', decimal);
    return text;
}

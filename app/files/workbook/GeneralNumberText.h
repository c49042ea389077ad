// How a number read from a workbook cell becomes the cell's text: the general conversion, at most
// 15 significant digits (all a double holds reliably), so that 0.1 * 3 stored as
// 0.30000000000000004 arrives as 0.3, as the spreadsheet itself shows it.
#pragma once

#include <QChar>
#include <QString>

// Fixed notation for moderate exponents, scientific ("1.5e+20") otherwise, no trailing zeros,
// with the given decimal separator; "NaN", "Inf" and "-Inf" for non-finite values.
QString generalNumberText(double value, QChar decimal);

// A cell of the sheet holds one line. Line breaks typed inside a cell elsewhere (Alt+Enter in a
// workbook, a quoted field in delimited text) become one space each, so what is imported can
// always be saved and read back.
#pragma once

#include <QString>

inline QString joinCellLines(QString text)
{
    // Most cells hold one line: they pass without the cost of a replacement.
    if (!text.contains(QLatin1Char('\n')) && !text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    text.replace(QLatin1Char('\r'), QLatin1Char(' '));
    text.replace(QLatin1Char('\n'), QLatin1Char(' '));
    return text;
}

// The largest data sheet. Every way a sheet is made or grows (the new-sheet dialog, insert,
// append, paste, the file readers and imports) keeps within these limits, so that every sheet
// the program holds can be saved and read back. The name lists bound the objects and columns;
// the cell total keeps a sheet within memory.
#pragma once

#include <QString>
#include <QtGlobal>

namespace sheetsize
{

inline constexpr int MaxObjects = 500000;
inline constexpr int MaxColumns = 500000;
inline constexpr qint64 MaxCells = 50000000;

// Whether a sheet of this many objects and columns (the table-number column included) is
// within the limits.
bool fits(qint64 objects, qint64 columns);

// The message that refuses a sheet of this size, naming the limit it passes.
QString refusal(qint64 objects, qint64 columns);

} // namespace sheetsize

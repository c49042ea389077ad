// The readers' side of the one size limit of the data sheet (sheet/SheetSize.h): a file that
// describes a larger sheet is refused before any cell is made.
#pragma once

#include "SheetFileError.h"
#include "sheet/SheetSize.h"

#include <QString>

#include <exception>

// The file describes a sheet larger than the program may hold.
class SheetTooLarge : public SheetFileError
{
  public:
    SheetTooLarge(qint64 objects, qint64 dataColumns);

    qint64 objects() const { return objects_; }
    qint64 dataColumns() const { return dataColumns_; }

  private:
    qint64 objects_;
    qint64 dataColumns_;
};

namespace sheetlimits
{

inline constexpr qint64 MaxObjects = sheetsize::MaxObjects;
inline constexpr qint64 MaxDataColumns = sheetsize::MaxColumns;
inline constexpr qint64 MaxCells = sheetsize::MaxCells;

// Whether a sheet of this many objects and data columns may be made.
bool allows(qint64 objects, qint64 dataColumns);

// Throws SheetTooLarge, saying which limit is passed, when a sheet of this size may not be made.
void check(qint64 objects, qint64 dataColumns);

// A window's fixed failure sentence; when the sheet was too large, followed by why.
QString failureMessage(const QString &sentence, const std::exception &error);

} // namespace sheetlimits

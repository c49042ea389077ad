/*
 * Checks a proposed sheet size against the object, column and cell limits, and builds the message
 * that names the first limit it passes.
 */
#include "SheetSize.h"

namespace sheetsize
{

bool fits(qint64 objects, qint64 columns)
{
    // In qint64 the product cannot overflow: 500,000 × 500,000 is 2.5 × 10^11.
    return objects <= MaxObjects && columns <= MaxColumns && objects * columns <= MaxCells;
}

QString refusal(qint64 objects, qint64 columns)
{
    // The checks go in order, so 600,000 objects by 10 columns names the object limit, while
    // 50,000 by 1,001 passes both counts and names the 50,050,000 cells.
    if (objects > MaxObjects)
        return QStringLiteral("Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από %1 γραμμές.")
            .arg(MaxObjects);
    if (columns > MaxColumns)
        return QStringLiteral("Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερες από %1 στήλες.")
            .arg(MaxColumns);
    return QStringLiteral("Το φύλλο δεδομένων δεν μπορεί να έχει περισσότερα από %1 κελιά: "
                          "%2 γραμμές επί %3 στήλες δίνουν %4.")
        .arg(MaxCells)
        .arg(objects)
        .arg(columns)
        .arg(objects * columns);
}

} // namespace sheetsize

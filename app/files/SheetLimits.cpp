/*
 * Turns the sheet size limits of sheetsize into an exception for file readers and into the extra
 * lines of a failure message.
 */
#include "SheetLimits.h"

#include <string>

// The message, in English, names both requested counts and all three limits. The counts are also
// kept so that failureMessage can build the refusal from them.
SheetTooLarge::SheetTooLarge(qint64 objects, qint64 dataColumns)
    : SheetFileError("the sheet would have " + std::to_string(objects) + " objects and " +
                     std::to_string(dataColumns) + " data columns; at most " +
                     std::to_string(sheetsize::MaxObjects) + " objects, " +
                     std::to_string(sheetsize::MaxColumns) + " data columns and " +
                     std::to_string(sheetsize::MaxCells) + " cells in all are allowed"),
      objects_(objects), dataColumns_(dataColumns)
{
}

namespace sheetlimits
{

bool allows(qint64 objects, qint64 dataColumns)
{
    return sheetsize::fits(objects, dataColumns);
}

void check(qint64 objects, qint64 dataColumns)
{
    if (!allows(objects, dataColumns))
        throw SheetTooLarge(objects, dataColumns);
}

QString failureMessage(const QString &sentence, const std::exception &error)
{
    // Any exception other than SheetTooLarge yields the sentence unchanged. A too-large sheet gets
    // a blank line and sheetsize's refusal after it.
    const auto *tooLarge = dynamic_cast<const SheetTooLarge *>(&error);
    if (!tooLarge)
        return sentence;
    return sentence + QStringLiteral("\n\n") +
           sheetsize::refusal(tooLarge->objects(), tooLarge->dataColumns());
}

} // namespace sheetlimits

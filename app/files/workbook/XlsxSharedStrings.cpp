/*
 * Reads an .xlsx shared-strings part into one QString plus the end offset of each string, so at
 * returns a view without a string object of its own for each entry. The declared count is checked
 * first. The budget's count and byte limits are then checked at each si element, before its text
 * is kept, and passing either throws.
 */
#include "XlsxSharedStrings.h"

#include "PackageXml.h"
#include "common/NumberText.h"
#include "files/SheetFileError.h"

#include <string>

namespace
{

[[noreturn]] void tooMany(const WorkbookBudget &budget)
{
    throw SheetFileError("the workbook holds more than " + std::to_string(budget.sharedStrings) +
                         " shared strings, more than the program reads");
}

[[noreturn]] void tooLong(const WorkbookBudget &budget)
{
    throw SheetFileError("the workbook's shared strings take more than " +
                         std::to_string(budget.sharedStringBytes) +
                         " bytes, more than the program reads");
}

} // namespace

XlsxSharedStrings::XlsxSharedStrings(ZipArchive &archive, const QString &part)
{
    const WorkbookBudget &budget = archive.budget();
    PackageXml xml(archive, part, u"sst");
    // The count the part declares refuses it before a string is read; a count that understates
    // is caught string by string.
    const std::optional<int> declared = numbertext::parseInteger(xml.attribute(u"uniqueCount"));
    if (declared && *declared > budget.sharedStrings)
        tooMany(budget);
    while (xml.nextStartElement()) {
        if (xml.name() != u"si")
            continue;
        if (size() >= budget.sharedStrings)
            tooMany(budget);
        // The byte budget counts two bytes per UTF-16 unit: with 1000 bytes and 300 units kept,
        // 400 bytes, so 200 units, are left for the next string.
        const qint64 bytesLeft = budget.sharedStringBytes - texts_.size() * qint64(sizeof(QChar));
        const std::optional<QString> text =
            xml.readStringItem(static_cast<qsizetype>(bytesLeft / qint64(sizeof(QChar))));
        if (!text)
            tooLong(budget);
        // ends_ holds running totals, so string i runs from ends_[i-1] to ends_[i].
        texts_ += *text;
        ends_.push_back(texts_.size());
    }
}

QStringView XlsxSharedStrings::at(qsizetype index) const
{
    // Each string starts where the one before ends: with ends_ {3, 3, 8}, string 1 is empty and
    // string 2 is units 3 to 7.
    const qsizetype start = index == 0 ? 0 : ends_[static_cast<std::size_t>(index - 1)];
    return QStringView(texts_).mid(start, ends_[static_cast<std::size_t>(index)] - start);
}

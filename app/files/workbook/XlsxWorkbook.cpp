/*
 * Opens an .xlsx archive, finds its workbook part through the package's relationships, and reads
 * the worksheets' names and parts once, in the constructor. The member order matters: archive_ is
 * built first because workbookPart_ and relationships_ read from it in the initializer list. The
 * shared strings are read afresh for each worksheet asked for, not kept.
 */
#include "XlsxWorkbook.h"

#include "PackageXml.h"
#include "XlsxWorksheet.h"
#include "files/SheetFileError.h"

namespace
{

QString workbookPartOf(ZipArchive &archive)
{
    const QString part = XlsxRelationships(archive, QString()).firstOfKind(u"officeDocument");
    // An empty target counts as no workbook.
    if (part.isEmpty())
        throw SheetFileError("the archive holds no workbook");
    return part;
}

} // namespace

XlsxWorkbook::XlsxWorkbook(const QString &path, const WorkbookBudget &budget)
    : archive_(path, budget), workbookPart_(workbookPartOf(archive_)),
      relationships_(archive_, workbookPart_)
{
    readWorkbookPart();
}

// The <sheets> list gives the order; the relationships say which entries are worksheets (chart
// sheets are listed too) and where their parts are.
void XlsxWorkbook::readWorkbookPart()
{
    PackageXml part(archive_, workbookPart_, u"workbook");
    while (part.nextStartElement()) {
        if (part.name() != u"sheet")
            continue;
        const QString worksheet =
            relationships_.target(part.attribute(u"id").toString(), u"worksheet");
        // Entries whose relationship is not a worksheet are skipped from both lists, keeping
        // names_ and parts_ of equal length, index for index.
        if (worksheet.isEmpty())
            continue;
        names_.append(part.attribute(u"name").toString());
        parts_.append(worksheet);
    }
}

XlsxSharedStrings XlsxWorkbook::readSharedStrings()
{
    const QString part = relationships_.firstOfKind(u"sharedStrings");
    // Without a shared-strings part the table is empty, and any cell of type s then fails as
    // referring to a missing string.
    if (part.isEmpty())
        return {};
    return XlsxSharedStrings(archive_, part);
}

WorksheetTexts XlsxWorkbook::readWorksheet(int index, QChar decimal)
{
    if (index < 0 || index >= parts_.size())
        throw SheetFileError("the workbook has no worksheet " + std::to_string(index + 1));
    // The shared strings are a temporary that lives until the worksheet has been read, which is as
    // long as the parser, holding only a reference, needs them.
    return readXlsxWorksheet(archive_, parts_[index], readSharedStrings(), decimal);
}

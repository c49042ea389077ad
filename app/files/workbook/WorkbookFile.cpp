/*
 * Picks the workbook reader by the file's first bytes. At most eight bytes are read, enough for
 * the longer signature, and the zip signature is tested before the compound document one.
 */
#include "WorkbookFile.h"

#include "XlsWorkbook.h"
#include "XlsxWorkbook.h"
#include "files/SheetFileError.h"

#include <QByteArray>
#include <QFile>

namespace
{

// An .xlsx file is a zip archive; an .xls file a compound document.
const QByteArray ZipSignature("PK\x03\x04", 4);
const QByteArray CompoundDocumentSignature("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);

QByteArray leadingBytes(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw SheetFileError("cannot open " + path.toStdString() + ": " +
                             file.errorString().toStdString());
    // A file shorter than the signature yields fewer bytes, which match neither signature and end
    // in the not-a-workbook error.
    return file.read(CompoundDocumentSignature.size());
}

} // namespace

std::unique_ptr<WorkbookFile> openWorkbookFile(const QString &path, const WorkbookBudget &budget)
{
    const QByteArray start = leadingBytes(path);
    if (start.startsWith(ZipSignature))
        return std::make_unique<XlsxWorkbook>(path, budget);
    if (start.startsWith(CompoundDocumentSignature))
        return std::make_unique<XlsWorkbook>(path, budget);
    throw SheetFileError(path.toStdString() + " is not an Excel workbook (.xlsx or .xls)");
}

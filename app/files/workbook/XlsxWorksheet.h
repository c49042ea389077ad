// The cells of one worksheet part of an .xlsx archive.
#pragma once

#include "WorksheetTexts.h"
#include "XlsxSharedStrings.h"
#include "ZipArchive.h"

#include <QChar>
#include <QString>

// Reads the cells that hold a value: numbers as stored, in the general conversion with the given
// decimal separator; shared and inline strings as they are; booleans "TRUE" and "FALSE";
// error values marked. Throws SheetFileError on anything that is not a well-formed worksheet, or
// that passes the archive's budget.
WorksheetTexts readXlsxWorksheet(ZipArchive &archive, const QString &part,
                                 const XlsxSharedStrings &sharedStrings, QChar decimal);

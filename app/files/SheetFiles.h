// The sheet's files without any window: what the commands and the command line both use.
// Every function throws SheetFileError with the reason when it fails, or ExplainedError when a
// file cannot be written, and changes nothing then.
#pragma once

#include "sheet/Sheet.h"

#include <QChar>
#include <QString>
#include <QStringView>

namespace sheetfiles
{

// Reads a .vtl file into a new sheet.
Sheet openNativeSheet(const QString &path);

// Writes the sheet as a .vtl file, replacing the file atomically: in the Greek code page when
// it reads back as the same text, in UTF-8 with a BOM otherwise.
void saveNativeSheet(const QString &path, const Sheet &sheet);

// Reads a delimited text file, in UTF-8 or the Greek code page, into a new sheet.
Sheet importDelimitedText(const QString &path, QChar delimiter);

// Writes the sheet as delimited text, replacing the file atomically.
void exportDelimitedText(const QString &path, const Sheet &sheet, QChar delimiter);

// Writes an exported delimited text: UTF-8 with a BOM, which spreadsheet programs everywhere
// read as such.
void writeDelimitedText(const QString &path, QStringView text);

} // namespace sheetfiles

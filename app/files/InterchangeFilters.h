// The filters of the import and export dialogs: entry 1 the workbook, entry 2 delimited text
// named after the delimiter option.
#pragma once

#include <QString>

namespace interchangefilters
{

QString exportFilter(const QString &workbookEntry, int delimiterIndex);
QString importFilter(const QString &workbookEntry, int delimiterIndex);

// Whether the chosen file goes to the workbook interchange. A name typed with its own suffix
// says what it is, whatever entry is chosen: .txt and .csv are text, .xlsx and .xls workbooks;
// any other name goes by the entry, entry 1 being the workbook's.
bool isWorkbookChoice(const QString &path, int entry);

} // namespace interchangefilters

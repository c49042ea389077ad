// An .xls workbook (the binary format of Excel 97 to 2003), read by FreeXL in the reader process
// (XlsReaderProcess): one run for the worksheets' names, one for the worksheet chosen. The
// format's own limits (65536 rows by 256 columns) bound what a worksheet can hold; its cells are
// held to the workbook budget as they arrive.
#pragma once

#include "WorkbookFile.h"
#include "XlsReaderProcess.h"

class XlsWorkbook : public WorkbookFile
{
  public:
    // Reads the worksheets' names. Throws SheetFileError when the file cannot be read as an .xls
    // workbook.
    XlsWorkbook(const QString &path, const WorkbookBudget &budget,
                XlsReaderProcess reader = XlsReaderProcess());

    QStringList worksheetNames() const override { return names_; }
    WorksheetTexts readWorksheet(int index, QChar decimal) override;

  private:
    QString path_;
    WorkbookBudget budget_;
    XlsReaderProcess reader_;
    QStringList names_;
};

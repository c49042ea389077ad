// The shared strings of an .xlsx workbook, the texts its cells of type "s" refer to by number,
// kept in one block of text. Their count and their memory are held to the workbook's budget,
// each checked before the string is kept: a part of a gigabyte of strings fails early.
#pragma once

#include "ZipArchive.h"

#include <QString>
#include <QStringView>

#include <vector>

class XlsxSharedStrings
{
  public:
    XlsxSharedStrings() = default;
    // Reads the part. Throws SheetFileError when it is malformed or passes the budget.
    XlsxSharedStrings(ZipArchive &archive, const QString &part);

    qsizetype size() const { return static_cast<qsizetype>(ends_.size()); }
    // The string `index` (from 0, below size()).
    QStringView at(qsizetype index) const;

  private:
    QString texts_;
    std::vector<qsizetype> ends_; // where each string ends in texts_
};

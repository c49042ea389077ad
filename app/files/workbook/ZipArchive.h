// A zip archive opened for reading. Every part opened counts its declared size against the
// workbook's budget of decompressed bytes before a byte is read, and the part may then give no
// more than it declared: an archive that would decompress to far more (a zip bomb) fails at
// once instead of exhausting memory and time.
#pragma once

#include "WorkbookBudget.h"
#include "ZipEntryDevice.h"

#include <QString>

#include <memory>

#include <zip.h>

class ZipArchive
{
  public:
    // Throws SheetFileError when the file is not a readable zip archive.
    explicit ZipArchive(const QString &path, const WorkbookBudget &budget = {});
    ~ZipArchive();
    ZipArchive(const ZipArchive &) = delete;
    ZipArchive &operator=(const ZipArchive &) = delete;

    const WorkbookBudget &budget() const { return budget_; }

    // The entry's bytes as a stream. Throws SheetFileError when the entry is missing, cannot be
    // opened or declares a size beyond the budget left.
    std::unique_ptr<ZipEntryDevice> open(const QString &entry);

  private:
    zip_int64_t locate(const QString &entry) const;
    void spend(const std::string &name, const zip_stat_t &stat);

    zip_t *archive_ = nullptr;
    WorkbookBudget budget_;
    qint64 allowed_ = 0; // grows with the compressed size of each part opened
    qint64 spent_ = 0;   // the declared sizes of the parts opened
};

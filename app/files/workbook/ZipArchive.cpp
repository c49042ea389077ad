/*
 * Opens a zip archive for reading with libzip's consistency checks and hands out its entries as
 * ZipEntryDevice streams, charging each entry's declared decompressed size against the budget
 * before it is opened. open finds the entry by name regardless of case, reads both of its sizes,
 * lets spend charge it, and only then opens the entry. spend keeps two totals across calls:
 * allowed_ starts at the budget's floor and grows by expansion times each opened part's compressed
 * size, and spent_ sums the declared sizes. The limit is the smaller of allowed_ and the absolute
 * decompressedBytes, so entries that are never opened lend no room.
 */
#include "ZipArchive.h"

#include "files/SheetFileError.h"

#include <QFile>

#include <algorithm>

namespace
{

// The code goes into a temporary zip_error_t, and its message is copied into the string before
// zip_error_fini frees it.
std::string zipErrorText(int code)
{
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

} // namespace

ZipArchive::ZipArchive(const QString &path, const WorkbookBudget &budget)
    : budget_(budget), allowed_(budget.floor)
{
    int code = 0;
    // On failure libzip leaves its error number in code, which the thrown message turns into text.
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &code);
    if (archive_ == nullptr)
        throw SheetFileError(path.toStdString() +
                             " is not a readable workbook archive: " + zipErrorText(code));
}

ZipArchive::~ZipArchive()
{
    zip_discard(archive_);
}

zip_int64_t ZipArchive::locate(const QString &entry) const
{
    // Part names in these packages are case-insensitive.
    return zip_name_locate(archive_, entry.toUtf8().constData(), ZIP_FL_NOCASE | ZIP_FL_ENC_UTF_8);
}

// Example, with floor 1000 and expansion 100: a first part of 50 compressed bytes raises allowed_
// to 6000, so it may declare up to min(decompressedBytes, 6000) bytes, and spent_ then holds what
// it declared.
void ZipArchive::spend(const std::string &name, const zip_stat_t &stat)
{
    // Far beyond any budget, and small enough that no sum below can overflow.
    constexpr zip_uint64_t Impossible = zip_uint64_t(1) << 40;
    if (stat.comp_size > Impossible || stat.size > Impossible)
        throw SheetFileError("the workbook's part " + name + " declares an impossible size");
    allowed_ += budget_.expansion * static_cast<qint64>(stat.comp_size);
    const qint64 total = std::min(budget_.decompressedBytes, allowed_);
    const auto size = static_cast<qint64>(stat.size);
    // allowed_ only grows and decompressedBytes is fixed, so total never shrinks and total -
    // spent_ is never negative.
    if (size > total - spent_)
        throw SheetFileError("the workbook's part " + name + " decompresses to far more data (" +
                             std::to_string(size) + " bytes) than a workbook of its size holds (" +
                             std::to_string(total - spent_) + " bytes left of at most " +
                             std::to_string(budget_.decompressedBytes) + ")");
    spent_ += size;
}

std::unique_ptr<ZipEntryDevice> ZipArchive::open(const QString &entry)
{
    const std::string name = entry.toStdString();
    const zip_int64_t index = locate(entry);
    if (index < 0)
        throw SheetFileError("the workbook has no part " + name);
    zip_stat_t stat;
    const zip_uint64_t sizes = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE;
    // Both sizes must be valid, because spend relies on both and the device later relies on
    // stat.size.
    if (zip_stat_index(archive_, static_cast<zip_uint64_t>(index), 0, &stat) != 0 ||
        (stat.valid & sizes) != sizes)
        throw SheetFileError("the workbook's part " + name + " cannot be read");
    spend(name, stat);
    zip_file_t *file = zip_fopen_index(archive_, static_cast<zip_uint64_t>(index), 0);
    if (file == nullptr)
        throw SheetFileError("the workbook's part " + name +
                             " cannot be read: " + zip_strerror(archive_));
    // The device gets the declared size, so an entry that yields more than it declared fails while
    // it is read.
    return std::make_unique<ZipEntryDevice>(file, static_cast<qint64>(stat.size));
}

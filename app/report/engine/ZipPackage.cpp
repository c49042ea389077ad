/*
 * Builds a zip archive through libzip. The constructor opens the target and empties it. addData
 * and addFile register entries whose bytes libzip reads only when close() writes the archive. A
 * package that was not closed successfully is discarded by the destructor. The adding methods and
 * close() return false once opening has failed.
 */
#include "ZipPackage.h"

#include <QFile>

#include <zip.h>

namespace
{

// The fastest deflate: the report's XML repeats itself so much that it still shrinks some twenty
// times, in a sixth of the time the strongest level takes over a report of millions of cells.
constexpr zip_uint32_t deflateLevel = 1;

bool setCompression(zip *archive, zip_int64_t index, bool compressed)
{
    // Deflate uses deflateLevel; a stored entry takes level 0, which store does not use.
    return compressed ? zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                                 ZIP_CM_DEFLATE, deflateLevel) == 0
                      : zip_set_file_compression(archive, static_cast<zip_uint64_t>(index),
                                                 ZIP_CM_STORE, 0) == 0;
}

} // namespace

ZipPackage::ZipPackage(const QString &path)
{
    int error = 0;
    // On failure archive_ stays null and isOpen() reports false.
    archive_ = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
}

ZipPackage::~ZipPackage()
{
    if (archive_)
        zip_discard(archive_);
}

bool ZipPackage::addData(const QString &name, const QByteArray &data, bool compressed)
{
    if (!archive_)
        return false;
    // A copy is kept in a list, whose elements never move as more are added, because the buffer
    // source reads it only at close.
    const QByteArray &kept = buffers_.emplace_back(data);
    zip_source_t *source =
        zip_source_buffer(archive_, kept.constData(), static_cast<zip_uint64_t>(kept.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        // libzip takes ownership of a source only when the add succeeds, so a failed add frees it
        // here.
        zip_source_free(source);
        return false;
    }
    return setCompression(archive_, index, compressed);
}

bool ZipPackage::addFile(const QString &name, const QString &filePath)
{
    if (!archive_)
        return false;
    zip_source_t *source =
        zip_source_file(archive_, QFile::encodeName(filePath).constData(), 0, -1);
    if (!source)
        return false;
    const zip_int64_t index =
        zip_file_add(archive_, name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return setCompression(archive_, index, true);
}

bool ZipPackage::close()
{
    if (!archive_)
        return false;
    if (zip_close(archive_) != 0)
        return false;
    // After a failed close archive_ stays set, and the destructor discards the archive.
    archive_ = nullptr;
    return true;
}

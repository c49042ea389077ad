/*
 * Wraps one open libzip entry as a read-only, sequential QIODevice that counts down from the
 * declared size and latches the end and any failure, so no later read reaches libzip again.
 */
#include "ZipEntryDevice.h"

#include <array>

ZipEntryDevice::ZipEntryDevice(zip_file_t *entry, qint64 size) : entry_(entry), left_(size)
{
    // Unbuffered hands each read straight to readData, with no read-ahead buffer in between.
    open(QIODevice::ReadOnly | QIODevice::Unbuffered);
}

ZipEntryDevice::~ZipEntryDevice()
{
    zip_fclose(entry_);
}

bool ZipEntryDevice::readToEnd()
{
    std::array<char, 16384> chunk;
    // The chunk is only scratch space, and the loop ends at the entry's end or at its first
    // failure.
    while (!finished_ && !failed_)
        read(chunk.data(), static_cast<qint64>(chunk.size()));
    return !failed_;
}

qint64 ZipEntryDevice::readData(char *data, qint64 maxSize)
{
    if (finished_ || failed_)
        return -1;
    const zip_int64_t count = zip_fread(entry_, data, static_cast<zip_uint64_t>(maxSize));
    if (count < 0)
        return fail(QString::fromUtf8(zip_file_strerror(entry_)));
    if (count == 0) {
        finished_ = true;
        return -1;
    }
    left_ -= count;
    // Goes below zero as soon as the entry gives more than declared, even in the middle of a
    // chunk.
    if (left_ < 0)
        return fail(QStringLiteral("it decompresses to far more data than the archive declares "
                                   "for it"));
    return count;
}

qint64 ZipEntryDevice::fail(const QString &why)
{
    failed_ = true;
    setErrorString(why);
    return -1;
}

#include "SafeFileWriter.h"

#include "ExplainedError.h"

SafeFileWriter::SafeFileWriter(const QString &path) : path_(path), file_(path)
{
    if (!file_.open(QIODevice::WriteOnly))
        fail(file_.errorString());
}

// A write cut short is tried again for the rest, so that the system says why it stops. A buffered
// write that failed on its way to the disk shows only in the device's error.
void SafeFileWriter::write(QByteArrayView bytes)
{
    while (!bytes.isEmpty()) {
        const qint64 written = file_.write(bytes.data(), bytes.size());
        if (written <= 0 || file_.error() != QFileDevice::NoError)
            fail(file_.errorString());
        bytes = bytes.sliced(written);
    }
}

void SafeFileWriter::commit()
{
    if (!file_.flush() || file_.error() != QFileDevice::NoError)
        fail(file_.errorString());
    if (!file_.commit())
        fail(file_.errorString());
}

void SafeFileWriter::fail(const QString &reason)
{
    throw fileNotWritten(path_, reason);
}

void writeFileSafely(const QString &path, QByteArrayView bytes)
{
    SafeFileWriter writer(path);
    writer.write(bytes);
    writer.commit();
}

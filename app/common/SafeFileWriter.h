// Replaces a file only once everything has been written. The bytes go to a temporary file beside
// the target, which takes the target's place in one rename; a full disk, a write refused or a
// crash midway leaves the previous file as it was.
//
// QSaveFile alone is not enough: Qt 6.4's commit() renames into place even after a write was cut
// short or a buffered write failed, destroying the file it should have kept. Every write here is
// checked for its count, and the device's error after a flush, before the commit.
#pragma once

#include <QByteArrayView>
#include <QSaveFile>
#include <QString>

class SafeFileWriter
{
  public:
    // Opens the temporary file beside `path`. Throws ExplainedError when it cannot be made.
    // Without commit() the temporary file is removed and the target is left alone.
    explicit SafeFileWriter(const QString &path);

    // Throws ExplainedError when the bytes are not all taken.
    void write(QByteArrayView bytes);

    // For writers that stream into a device of their own (a PDF writer, a data stream): whatever
    // fails there is found by commit().
    QIODevice &device() { return file_; }

    // Puts the written file in the target's place. Throws ExplainedError, leaving the target as
    // it was, when any write failed on its way to the disk.
    void commit();

  private:
    [[noreturn]] void fail(const QString &reason);

    QString path_;
    QSaveFile file_;
};

// The whole file at once, through a SafeFileWriter.
void writeFileSafely(const QString &path, QByteArrayView bytes);

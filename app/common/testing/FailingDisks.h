// Disks that refuse writes, for the tests of every writer: a limit on the size of the files a
// process may write, which works everywhere, and a small filesystem that fills up, where the
// system lets a test mount one.
#pragma once

#include <QString>
#include <QTemporaryDir>

#include <sys/resource.h>

// While it lives, files this process writes stop growing at `bytes`: a write past that fails as
// on a full disk.
class FileSizeLimit
{
  public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // The same limit for a child process, called between its fork and its exec.
    static void applyInChild(qint64 bytes);

  private:
    rlimit previous_{};
    void (*previousHandler_)(int) = nullptr;
};

// A filesystem of `bytes` in memory, unmounted when the object goes.
class SmallDisk
{
  public:
    explicit SmallDisk(qint64 bytes);
    ~SmallDisk();
    SmallDisk(const SmallDisk &) = delete;
    SmallDisk &operator=(const SmallDisk &) = delete;

    // False where the system does not let this process mount one.
    bool mounted() const { return mounted_; }
    QString folder() const { return folder_.path(); }
    QString path(const QString &name) const { return folder_.filePath(name); }

  private:
    QTemporaryDir folder_;
    bool mounted_ = false;
};

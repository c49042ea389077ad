// Disks that refuse writes, for the tests of every writer: a limit on the size of the files a
// process may write, which works everywhere, and a small filesystem that fills up, where the
// system lets a test mount one.
#pragma once

#include <QString>

#include <functional>
#include <memory>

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

// A folder where writes fail past a room of some bytes, in one of two ways. Under a file-size
// limit the folder takes anything until refuseWrites(); a small filesystem is small from the start.
class FailingDisk
{
  public:
    enum class Way { FileSizeLimit, SmallFilesystem };

    FailingDisk(Way way, QString folder, qint64 room);

    Way way() const { return way_; }
    // For the test's trace.
    const char *name() const;
    QString folder() const { return folder_; }
    QString path(const QString &name) const;
    // Writes of this process fail past the room from now until the object returned goes.
    std::shared_ptr<void> refuseWrites() const;
    // The same for a child process, to run between its fork and its exec; nothing to run on a
    // small filesystem.
    std::function<void()> refuseWritesInChild() const;

  private:
    Way way_;
    QString folder_;
    qint64 room_;
};

// Calls test() with each failing disk of `room` bytes this machine can have, each lasting the
// call: files limited in size, then a small filesystem where this process may mount one (else
// it says so and leaves it out).
void forEachFailingDisk(qint64 room, const std::function<void(const FailingDisk &)> &test);

/*
 * Gives tests two ways to make writes fail once a file or disk passes some number of bytes.
 * FileSizeLimit lowers this process's RLIMIT_FSIZE soft limit and ignores SIGXFSZ while it lives,
 * then puts both back. applyInChild does the same for a forked child but saves nothing.
 * FailingDisk pairs a folder with a way and a room; only the size-limit way needs refuseWrites(),
 * because a tmpfs of that size refuses writes on its own. forEachFailingDisk runs the test under
 * the limit first, then on a mounted tmpfs if mounting succeeds.
 */
#include "FailingDisks.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <csignal>
#include <iostream>

#include <sys/mount.h>

namespace
{

// A write past the limit raises SIGXFSZ, which would end the process; ignored, the write fails
// with EFBIG instead.
void limitFileSize(qint64 bytes)
{
    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit changes, and the hard limit is left as read, so the destructor's
    // setrlimit can raise the soft limit back to its saved value.
    limit.rlim_cur = static_cast<rlim_t>(bytes);
    ::setrlimit(RLIMIT_FSIZE, &limit);
}

// A filesystem of `bytes` in memory (whole pages), unmounted when the object goes.
class SmallFilesystem
{
  public:
    explicit SmallFilesystem(qint64 bytes)
    {
        const QByteArray options = "size=" + QByteArray::number(bytes);
        // If the folder cannot be made or the mount is refused, mounted_ stays false, and the
        // destructor then unmounts nothing.
        mounted_ = folder_.isValid() &&
                   ::mount("tmpfs", mountPoint().constData(), "tmpfs", 0, options.constData()) == 0;
    }
    ~SmallFilesystem()
    {
        if (mounted_)
            ::umount2(mountPoint().constData(), MNT_DETACH);
    }
    SmallFilesystem(const SmallFilesystem &) = delete;
    SmallFilesystem &operator=(const SmallFilesystem &) = delete;

    // False where the system does not let this process mount one.
    bool mounted() const { return mounted_; }
    QString folder() const { return folder_.path(); }

  private:
    QByteArray mountPoint() const { return QFile::encodeName(folder_.path()); }

    QTemporaryDir folder_;
    bool mounted_ = false;
};

} // namespace

FileSizeLimit::FileSizeLimit(qint64 bytes)
{
    ::getrlimit(RLIMIT_FSIZE, &previous_);
    // SIGXFSZ is ignored before the limit drops, so no write in between can end the process. The
    // old handler is kept for the destructor.
    previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(bytes);
}

FileSizeLimit::~FileSizeLimit()
{
    ::setrlimit(RLIMIT_FSIZE, &previous_);
    std::signal(SIGXFSZ, previousHandler_);
}

void FileSizeLimit::applyInChild(qint64 bytes)
{
    std::signal(SIGXFSZ, SIG_IGN);
    limitFileSize(bytes);
}

FailingDisk::FailingDisk(Way way, QString folder, qint64 room)
    : way_(way), folder_(std::move(folder)), room_(room)
{
}

const char *FailingDisk::name() const
{
    return way_ == Way::FileSizeLimit ? "files limited in size" : "a small disk that fills up";
}

QString FailingDisk::path(const QString &name) const
{
    return QDir(folder_).filePath(name);
}

std::shared_ptr<void> FailingDisk::refuseWrites() const
{
    // An empty pointer means there is nothing to undo, because the small filesystem refuses writes
    // by its size alone.
    if (way_ == Way::SmallFilesystem)
        return nullptr;
    return std::make_shared<FileSizeLimit>(room_);
}

std::function<void()> FailingDisk::refuseWritesInChild() const
{
    if (way_ == Way::SmallFilesystem)
        return {};
    // The room is captured by value, so the function stays usable after this FailingDisk is gone.
    return [room = room_] { FileSizeLimit::applyInChild(room); };
}

void forEachFailingDisk(qint64 room, const std::function<void(const FailingDisk &)> &test)
{
    {
        // The inner scope removes the scratch folder and whatever the test wrote before the tmpfs
        // is mounted.
        const QTemporaryDir scratch;
        test(FailingDisk(FailingDisk::Way::FileSizeLimit, scratch.path(), room));
    }
    const SmallFilesystem small(room);
    if (!small.mounted()) {
        std::cout << "no small disk can be mounted here; only the size limit is tried\n";
        return;
    }
    test(FailingDisk(FailingDisk::Way::SmallFilesystem, small.folder(), room));
}

#include "StagedFile.h"

#include "ExplainedError.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

namespace
{

// What the file it replaces had, or what a new file gets under the user's umask.
mode_t permissionsFor(const QByteArray &path)
{
    struct stat existing;
    if (::stat(path.constData(), &existing) == 0)
        return existing.st_mode & 07777;
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

} // namespace

StagedFile::StagedFile(const QString &path) : path_(path)
{
    const QFileInfo info(path);
    // In the system's words, like the other reasons.
    if (info.fileName().isEmpty() || info.isDir())
        throw fileNotWritten(path, QStringLiteral("it is a folder"));
    // Made private and new (O_EXCL), so that no other file of that name is ever written.
    QTemporaryFile file(info.absolutePath() + QStringLiteral("/.") + info.fileName() +
                        QStringLiteral(".XXXXXX"));
    file.setAutoRemove(false);
    if (!file.open())
        throw fileNotWritten(path, file.errorString());
    temporary_ = file.fileName();
}

StagedFile::~StagedFile()
{
    if (!committed_)
        QFile::remove(temporary_);
}

void StagedFile::commit()
{
    const QByteArray temporary = QFile::encodeName(temporary_);
    const QByteArray destination = QFile::encodeName(path_);
    // rename() replaces the destination in one step; QFile::rename would refuse to.
    if (::chmod(temporary.constData(), permissionsFor(destination)) != 0 ||
        std::rename(temporary.constData(), destination.constData()) != 0)
        throw fileNotWritten(path_, QString::fromLocal8Bit(std::strerror(errno)));
    committed_ = true;
}

#include "ExportTarget.h"

#include "ReportExport.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <optional>

namespace
{

constexpr int attempts = 100;

// What QSaveFile gives the formats it writes: a new file what any new file gets under the user's
// umask, a replaced file the permissions it had. The writers and the rename keep what the
// temporary file has.
std::optional<QFileDevice::Permissions> replacedPermissions(const QFileInfo &destination)
{
    constexpr QFileDevice::Permissions ownerGroupOther(0x7077);
    if (!destination.exists())
        return std::nullopt;
    return destination.permissions() & ownerGroupOther;
}

} // namespace

ExportTarget::ExportTarget(const QString &path) : path_(path)
{
    const QFileInfo info(path);
    if (info.fileName().isEmpty() || info.isDir())
        throw ExportError(path);
    const std::optional<QFileDevice::Permissions> permissions = replacedPermissions(info);
    const QString stem = info.absolutePath() + QStringLiteral("/.") + info.fileName() + u'.';
    for (int attempt = 0; attempt < attempts; ++attempt) {
        QFile file(stem + QString::number(QRandomGenerator::global()->generate(), 36));
        // NewOnly never opens a file made by someone else; a name already taken is tried again.
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            if (permissions)
                file.setPermissions(*permissions);
            temporary_ = file.fileName();
            return;
        }
        if (!file.exists())
            break;
    }
    throw ExportError(path);
}

ExportTarget::~ExportTarget()
{
    if (!committed_)
        QFile::remove(temporary_);
}

void ExportTarget::commit()
{
    // rename() replaces an existing destination in one step; QFile::rename would refuse it.
    if (std::rename(QFile::encodeName(temporary_).constData(),
                    QFile::encodeName(path_).constData()) != 0)
        throw ExportError(path_);
    committed_ = true;
}

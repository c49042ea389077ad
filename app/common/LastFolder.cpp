#include "LastFolder.h"

#include "ProgramSettings.h"

#include <QFileInfo>

namespace lastfolder
{

namespace
{

const QString Key = QStringLiteral("lastFolder");

} // namespace

QString folder()
{
    QString folder = ProgramSettings().value(Key).toString();
    // A folder removed since: the nearest one above it that is still there.
    while (!folder.isEmpty() && !QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return QString();
        folder = parent;
    }
    return folder;
}

void rememberFileIn(const QString &filePath)
{
    ProgramSettings().setValue(Key, QFileInfo(filePath).absolutePath());
}

} // namespace lastfolder

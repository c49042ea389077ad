/*
 * Keeps the recent sheet file list in the program settings under one key, read and rewritten whole
 * on every change.
 */
#include "RecentFiles.h"

#include "common/ProgramSettings.h"

#include <QFileInfo>

namespace recentfiles
{

namespace
{

const QString Key = QStringLiteral("recentFiles");

void store(const QStringList &paths)
{
    ProgramSettings().setValue(Key, paths);
}

} // namespace

QStringList paths()
{
    return ProgramSettings().value(Key).toStringList();
}

void add(const QString &path)
{
    // Stored absolute, so the same file reached through different relative paths appears once.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList list = paths();
    list.removeAll(absolute);
    list.prepend(absolute);
    store(list.mid(0, Capacity));
}

void remove(const QString &path)
{
    QStringList list = paths();
    // The path is matched exactly as given, not made absolute first.
    list.removeAll(path);
    store(list);
}

} // namespace recentfiles

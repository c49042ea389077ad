/*
 * Helpers shared by the reader targets: a Qt application on the offscreen platform, one temporary
 * folder per process for the scratch files that path-taking readers open, and a cell-by-cell sheet
 * comparison. Every scratchFile call overwrites the same "input" file in that folder.
 */
#include "ReaderFuzzing.h"

#include "sheet/Sheet.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace fuzzing
{

void startApplication(int *argc, char ***argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Kept to the end of the process: destroyed among the other statics it would outlive the
    // font caches it needs.
    static QGuiApplication *application = new QGuiApplication(*argc, *argv);
    Q_UNUSED(application);
}

QByteArray bytesOf(const std::uint8_t *data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char *>(data), static_cast<qsizetype>(size));
}

QString scratchPath(const QString &name)
{
    static const QTemporaryDir folder;
    return folder.filePath(name);
}

QString scratchFile(const QByteArray &bytes)
{
    const QString path = scratchPath(QStringLiteral("input"));
    QFile file(path);
    // A short write or failed flush stops the run, so the reader is never handed a truncated file.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush())
        broken("the input can be put in a scratch file");
    return path;
}

void requireSameSheet(const Sheet &written, const Sheet &readBack)
{
    if (written.objectCount() != readBack.objectCount() ||
        written.columnCount() != readBack.columnCount())
        broken("a sheet reads back with the size it was written with");
    // Both loops include the counts themselves: 2 objects and 3 columns compare 3 x 4 cells.
    for (int row = 0; row <= written.objectCount(); ++row)
        for (int column = 0; column <= written.columnCount(); ++column)
            if (written.cell(column, row) != readBack.cell(column, row))
                broken("a sheet reads back with the cells it was written with");
}

} // namespace fuzzing

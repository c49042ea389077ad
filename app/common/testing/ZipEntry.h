// One entry of a zip container (workbooks, OpenDocument files), read with libzip; the test that
// includes this links libzip itself.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <zip.h>

// Empty where the container or the entry is missing.
inline QByteArray zipEntry(const QString &path, const char *name)
{
    int error = 0;
    zip_t *archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray data;
    zip_stat_t stat;
    if (zip_stat(archive, name, 0, &stat) == 0) {
        zip_file_t *file = zip_fopen(archive, name, 0);
        data.resize(static_cast<qsizetype>(stat.size));
        zip_fread(file, data.data(), stat.size);
        zip_fclose(file);
    }
    zip_close(archive);
    return data;
}

/*
 * Whole-file helpers for tests; readBytes marks unreadable files.
 */
#include "FileBytes.h"

#include <QFile>

#include <gtest/gtest.h>

QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    // ASSERT_ returns only from this helper, so the calling test continues.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}

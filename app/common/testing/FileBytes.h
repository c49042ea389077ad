// Whole files as bytes, for the tests of what a writer leaves behind.
#pragma once

#include <QByteArray>
#include <QString>

// The file's bytes; "(missing)" where it cannot be read, so a missing file never equals an empty
// one.
QByteArray readBytes(const QString &path);

// The bytes as they are, in place of whatever the file held; fails the test where it cannot.
void writeBytes(const QString &path, const QByteArray &bytes);

/*
 * Reads a file's bytes whole, turning open and read failures into SheetFileError, and writes text
 * through SafeFileWriter.
 */
#include "TextFile.h"

#include "SheetFileError.h"
#include "common/SafeFileWriter.h"

#include <QFile>

namespace textfile
{

namespace
{

[[noreturn]] void fail(const char *what, const QString &path, const QString &reason)
{
    // fail("cannot open", "a.vtl", reason) throws "cannot open a.vtl: " followed by Qt's reason.
    throw SheetFileError(std::string(what) + " " + path.toStdString() + ": " +
                         reason.toStdString());
}

QByteArray bytesOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot open", path, file.errorString());
    QByteArray bytes = file.readAll();
    // readAll() reports no failure itself, so the device's error is checked after it.
    if (file.error() != QFileDevice::NoError)
        fail("cannot read", path, file.errorString());
    return bytes;
}

} // namespace

QString read(const QString &path)
{
    return textencoding::decode(bytesOf(path));
}

textencoding::EncodedText readEncoded(const QString &path)
{
    return textencoding::EncodedText(bytesOf(path));
}

void write(const QString &path, QStringView text, textencoding::Encoding encoding)
{
    SafeFileWriter file(path);
    textencoding::encode(text, encoding, [&file](QByteArrayView bytes) { file.write(bytes); });
    // commit() runs only after every chunk was written; an exception from encode or write skips
    // it.
    file.commit();
}

} // namespace textfile

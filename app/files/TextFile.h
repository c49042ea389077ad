// Whole text files in and out, in the program's encodings. Writing goes through SafeFileWriter:
// a full disk or a crash never destroys the previous file.
#pragma once

#include "TextEncoding.h"

#include <QString>
#include <QStringView>

namespace textfile
{

// The decoded text of the file. Throws SheetFileError when it cannot be read.
QString read(const QString &path);

// The same, to be read a piece at a time.
textencoding::EncodedText readEncoded(const QString &path);

// Replaces the file with the text in the encoding. Throws ExplainedError when it cannot be
// written; the previous file is then untouched.
void write(const QString &path, QStringView text, textencoding::Encoding encoding);

} // namespace textfile

/*
 * Joins the text-file layer to the sheet formats: each function reads or writes a whole file
 * through textfile and hands its text to the native or delimited parser or printer.
 */
#include "SheetFiles.h"

#include "DelimitedTextFormat.h"
#include "NativeSheetFormat.h"
#include "TextFile.h"

namespace sheetfiles
{

Sheet openNativeSheet(const QString &path)
{
    // Native files are parsed from the raw bytes a piece at a time; imports decode the whole text
    // first.
    return nativesheet::parseEncoded(textfile::readEncoded(path));
}

void saveNativeSheet(const QString &path, const Sheet &sheet)
{
    const QString text = nativesheet::text(sheet);
    textfile::write(path, text, textencoding::encodingFor(text));
}

Sheet importDelimitedText(const QString &path, QChar delimiter)
{
    return delimitedtext::parse(textfile::read(path), delimiter);
}

void exportDelimitedText(const QString &path, const Sheet &sheet, QChar delimiter)
{
    writeDelimitedText(path, delimitedtext::text(sheet, delimiter));
}

void writeDelimitedText(const QString &path, QStringView text)
{
    textfile::write(path, text, textencoding::Encoding::Utf8WithBom);
}

} // namespace sheetfiles

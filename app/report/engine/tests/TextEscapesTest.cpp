// The text formats against files kept beside the test: every character that a format escapes
// or pads differently, as the writers have always written it.
#include "EscapedTexts.h"
#include "ReportExport.h"

#include "FileBytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(TextEscapes, EachTextFormatWritesTheEscapedTextsAsKept)
{
    const PreparedReport report = escapedTextsReport();
    const struct {
        ExportFormat format;
        const char *kept;
    } cases[] = {
        {ExportFormat::PlainText, "escaped-texts.txt"},
        {ExportFormat::FramedText, "escaped-texts-framed.txt"},
        {ExportFormat::Html, "escaped-texts.html"},
        {ExportFormat::Rtf, "escaped-texts.rtf"},
        {ExportFormat::Csv, "escaped-texts.csv"},
    };
    QTemporaryDir dir;
    for (const auto &[format, kept] : cases) {
        const QString path = dir.filePath(QString::fromUtf8(kept));
        exportReport(report, format, path);
        EXPECT_EQ(readBytes(path), readBytes(keptFile(QString::fromUtf8(kept)))) << kept;
    }
}

} // namespace

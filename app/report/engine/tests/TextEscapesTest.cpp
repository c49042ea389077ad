// The text formats against files kept beside the test: every character that a format escapes
// or pads differently, as the writers have always written it.
#include "ReportExport.h"
#include "SpecialTexts.h"

#include "FileBytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

TEST(TextEscapes, EachTextFormatWritesTheSpecialTextsAsKept)
{
    const PreparedReport report = specialTextsReport();
    const struct {
        ExportFormat format;
        const char *kept;
    } cases[] = {
        {ExportFormat::PlainText, "special-texts.txt"},
        {ExportFormat::FramedText, "special-texts-framed.txt"},
        {ExportFormat::Html, "special-texts.html"},
        {ExportFormat::Rtf, "special-texts.rtf"},
        {ExportFormat::Csv, "special-texts.csv"},
    };
    QTemporaryDir dir;
    for (const auto &[format, kept] : cases) {
        const QString path = dir.filePath(QString::fromUtf8(kept));
        exportReport(report, format, path);
        EXPECT_EQ(readBytes(path), readBytes(keptFile(QString::fromUtf8(kept)))) << kept;
    }
}

} // namespace

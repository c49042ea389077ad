// The text formats against files kept beside the test: every character that a format escapes
// or pads differently (markup and RTF control characters, line breaks, Greek letters, characters
// outside the basic plane) in a title, a caption, column and row labels and cells.
#include "PreparedReport.h"
#include "ReportExport.h"

#include "FileBytes.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

const QStringList specialTexts = {
    QStringLiteral("plain"),
    QStringLiteral("Ωμέγα"),
    QStringLiteral("€ 3"),
    QStringLiteral("😀"),
    QStringLiteral("a😀b𝛑"),
    QStringLiteral("<b>&amp;\"q\" 'a'</b>"),
    QStringLiteral("{\\rtf1} \\par"),
    QStringLiteral("two\nlines"),
    QStringLiteral("tab\there\x7f"),
    QString(),
    QStringLiteral("1.250"),
    QStringLiteral("-3.5e-07"),
};

PreparedReport specialReport()
{
    ReportContent content;
    content.title = QStringLiteral("Τίτλος <&> \"{😀}\"");
    ReportSection section;
    section.caption = QStringLiteral("Λεζάντα 'α' & \\ 𝛑");
    section.table.addColumn(QStringLiteral("v"));
    section.table.addColumn(QStringLiteral("Ω😀"));
    section.table.addColumn(QStringLiteral("<th>"));
    for (qsizetype i = 0; i < specialTexts.size(); ++i) {
        const QString &text = specialTexts[i];
        section.table.appendRow(text.isEmpty() ? QStringLiteral("r%1").arg(i) : text,
                                {text, QStringLiteral("x%1").arg(i), text + text});
    }
    content.sections.push_back(section);
    ReportSection empty;
    empty.caption = QStringLiteral("Χωρίς πίνακα");
    content.sections.push_back(empty);
    return PreparedReport(content, PageSetup{});
}

TEST(TextEscapes, EachTextFormatWritesTheSpecialTextsAsKept)
{
    const PreparedReport report = specialReport();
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
        EXPECT_EQ(readBytes(path), readBytes(QDir(EXPORT_FIXTURES).filePath(kept))) << kept;
    }
}

} // namespace

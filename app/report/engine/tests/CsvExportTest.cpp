/*
 * Tests CSV export through exportReport on a one-section report written to a temporary folder.
 * They check which fields get quoted and how inner quotes are doubled. They also check the caption
 * and column-header lines, the CRLF line ends, and that a report far larger than the writer's
 * buffer comes out whole.
 */
#include "report/engine/PreparedReport.h"
#include "report/engine/ReportExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// A report of one section: one column "v", a row per text.
PreparedReport reportOf(const QString &caption, const QStringList &rowLabels,
                        const QStringList &cells)
{
    ReportSection section;
    section.caption = caption;
    const int column = section.table.addColumn(QStringLiteral("v"));
    for (qsizetype r = 0; r < rowLabels.size(); ++r)
        section.table.put(section.table.addRow(rowLabels[r]), column, cells[r]);
    ReportContent content;
    content.title = QStringLiteral("Αναφορά");
    content.sections.push_back(std::move(section));
    return PreparedReport::withoutPages(std::move(content));
}

QByteArray csvOf(const PreparedReport &report)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.csv"));
    // The folder is removed when csvOf returns, after the file has been read.
    exportReport(report, ExportFormat::Csv, path);
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

TEST(CsvExport, QuotesOnlyTheFieldsThatNeedItAndWritesUtf8)
{
    struct Case {
        QString text;
        QString field;
    };
    // A field is quoted only for ';', '"', '\n' or '\r'; spaces and non-ASCII text alone leave it
    // bare, and a null text gives an empty field.
    const std::vector<Case> cases = {
        {QStringLiteral("1.25"), QStringLiteral("1.25")},
        {QStringLiteral("a;b"), QStringLiteral("\"a;b\"")},
        {QStringLiteral("say \"hi\""), QStringLiteral("\"say \"\"hi\"\"\"")},
        {QStringLiteral("two\nlines"), QStringLiteral("\"two\nlines\"")},
        {QStringLiteral("end\r"), QStringLiteral("\"end\r\"")},
        // The opening quote goes before bytes already written for non-ASCII text.
        {QStringLiteral("Νέα;1"), QStringLiteral("\"Νέα;1\"")},
        {QStringLiteral("\"Ω\""), QStringLiteral("\"\"\"Ω\"\"\"")},
        {QStringLiteral("😀 x"), QStringLiteral("😀 x")},
        {QString(), QString()},
    };
    QStringList labels, cells;
    // The caption line is quoted for its ';' with its inner quotes doubled; the header row has an
    // empty field for the label column, then v.
    QString expected = QStringLiteral("\"Πίνακας; \"\"1\"\"\"\r\n;v\r\n");
    for (std::size_t i = 0; i < cases.size(); ++i) {
        labels << QStringLiteral("r%1").arg(i);
        cells << cases[i].text;
        // Every line is label;field ending in CRLF.
        expected += labels.back() + u';' + cases[i].field + QStringLiteral("\r\n");
    }
    EXPECT_EQ(csvOf(reportOf(QStringLiteral("Πίνακας; \"1\""), labels, cells)), expected.toUtf8());
}

// Far more than the writer holds at once, with characters outside the basic plane throughout.
TEST(CsvExport, ALongReportComesOutWholeAcrossItsWrites)
{
    QStringList labels, cells;
    QString expected = QStringLiteral("Π\r\n;v\r\n");
    // 20000 rows of at least a dozen bytes each run to several hundred kilobytes; every cell holds
    // ';' and so is quoted.
    for (int r = 0; r < 20000; ++r) {
        labels << QStringLiteral("😀%1").arg(r);
        cells << QStringLiteral("Ω;%1").arg(r);
        expected += labels.back() + QStringLiteral(";\"") + cells.back() + QStringLiteral("\"\r\n");
    }
    EXPECT_EQ(csvOf(reportOf(QStringLiteral("Π"), labels, cells)), expected.toUtf8());
}

} // namespace

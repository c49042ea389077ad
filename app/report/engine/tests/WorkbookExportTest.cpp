// The workbook and OpenDocument exports: their XML against parts kept beside the test, and a
// report too wide for a worksheet refused with a message rather than cut short.
#include "EscapedTexts.h"
#include "ReportExport.h"

#include "FileBytes.h"
#include "ZipEntry.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Only the one XML entry that carries the texts is compared byte for byte with its kept part, so
// other entries of each package, such as styles or the manifest, can change without failing this
// test.
TEST(WorkbookExport, EachPackageHoldsTheEscapedTextsAsKept)
{
    const PreparedReport report = escapedTextsReport();
    const struct {
        ExportFormat format;
        const char *entry;
        const char *kept;
    } cases[] = {
        {ExportFormat::Odt, "content.xml", "escaped-texts-odt.xml"},
        {ExportFormat::Ods, "content.xml", "escaped-texts-ods.xml"},
        {ExportFormat::Xlsx, "xl/worksheets/sheet1.xml", "escaped-texts-xlsx.xml"},
    };
    QTemporaryDir dir;
    for (const auto &[format, entry, kept] : cases) {
        // The file name depends only on the suffix, and each case is read back right after it is
        // written, so a later case writing the same name cannot spoil an earlier comparison.
        const QString path = dir.filePath(QStringLiteral("report.") + formatInfo(format).suffix);
        exportReport(report, format, path);
        EXPECT_EQ(zipEntry(path, entry), readBytes(keptFile(QString::fromUtf8(kept)))) << kept;
    }
}

// A section of one row under the given number of columns.
PreparedReport reportOfColumns(int columns)
{
    ReportSection section;
    section.caption = QStringLiteral("Αποστάσεις");
    for (int c = 0; c < columns; ++c)
        section.table.addColumn(QStringLiteral("X%1").arg(c + 1));
    section.table.appendRow(QStringLiteral("d"), {QStringLiteral("1.000")});
    ReportContent content;
    content.sections.push_back(std::move(section));
    return PreparedReport::withoutPages(std::move(content));
}

// The message counts the row label column too: 16,383 table columns make 16,384 worksheet columns
// and fit, while 16,384 make 16,385 and are refused.
TEST(WorkbookExport, ATableWiderThanAWorksheetIsRefusedByName)
{
    QTemporaryDir dir;
    // Both worksheet formats must keep the same column limit and give the same message.
    for (const ExportFormat format : {ExportFormat::Xlsx, ExportFormat::Ods}) {
        const QString suffix = formatInfo(format).suffix;
        const QString fits = dir.filePath(QStringLiteral("fits.") + suffix);
        // The row labels and 16,383 columns fill a worksheet's 16,384.
        EXPECT_NO_THROW(exportReport(reportOfColumns(16383), format, fits));
        EXPECT_TRUE(QFile::exists(fits));
        const QString wide = dir.filePath(QStringLiteral("wide.") + suffix);
        try {
            exportReport(reportOfColumns(16384), format, wide);
            // Reached only if the wide export returned normally; the report name is printed to
            // show which format wrote it.
            ADD_FAILURE() << "exported " << suffix.toStdString();
        } catch (const ExportError &error) {
            EXPECT_EQ(error.message(),
                      QStringLiteral("Σφάλμα κατά την εξαγωγή της αναφοράς στο αρχείο ") + wide +
                          QStringLiteral(". Ο πίνακας «Αποστάσεις» έχει 16385 στήλες, ενώ ένα "
                                         "φύλλο εργασίας δέχεται έως 16384."));
        }
        // A refused export must leave nothing at the path, not a truncated workbook.
        EXPECT_FALSE(QFile::exists(wide));
    }
}

// XML cannot hold these characters: the export fails rather than write a document no reader
// opens.
TEST(WorkbookExport, ATextXmlCannotHoldFailsTheOpenDocumentExport)
{
    QTemporaryDir dir;
    // The four texts are the control character U+0001 between letters, a lone high surrogate
    // before an x, a lone low surrogate, and U+FFFE, none of which XML 1.0 allows as a character.
    for (const QString &text : {QStringLiteral("a\x01b"), QString(QChar(0xD800)) + u'x',
                                QString(QChar(0xDC00)), QString(QChar(0xFFFE))}) {
        ReportSection section;
        section.caption = QStringLiteral("Πίνακας");
        section.table.addColumn(QStringLiteral("v"));
        section.table.appendRow(QStringLiteral("o1"), {text});
        ReportContent content;
        content.sections.push_back(std::move(section));
        const PreparedReport report = PreparedReport::withoutPages(std::move(content));
        // Only the two OpenDocument formats are held to this rule here.
        for (const ExportFormat format : {ExportFormat::Odt, ExportFormat::Ods}) {
            // The same path is reused for every text, so the check that no file exists after each
            // throw also shows that no earlier attempt left one.
            const QString path = dir.filePath(QStringLiteral("r.") + formatInfo(format).suffix);
            EXPECT_THROW(exportReport(report, format, path), ExportError);
            EXPECT_FALSE(QFile::exists(path));
        }
    }
}

} // namespace

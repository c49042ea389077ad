// The text of an exported PDF, as a reader extracts it with its layout, against a text kept
// beside the test: a change in how pages are drawn must not move, lose or change a text.
#include "PdfFixture.h"
#include "ReportExport.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using pdffixture::fixtureReport;
using pdffixture::pdfText;

TEST(PdfText, ReadsBackAsKept)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("report.pdf"));
    const PreparedReport report = fixtureReport();
    ASSERT_GE(report.pageCount(), 2);
    exportReport(report, ExportFormat::Pdf, path);
    QFile expected(QStringLiteral(PDF_TEXT_EXPECTED));
    ASSERT_TRUE(expected.open(QIODevice::ReadOnly));
    EXPECT_EQ(pdfText(path).toStdString(), QString::fromUtf8(expected.readAll()).toStdString());
}

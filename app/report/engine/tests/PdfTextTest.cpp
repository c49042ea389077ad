// The text of an exported PDF, as a reader extracts it with its layout, against a text kept
// beside the test: a change in how pages are drawn must not move, lose or change a text.
#include "PreparedReport.h"
#include "ReportExport.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{

// Every role and path of the page painter: a title, a caption long enough to wrap, column and
// row labels, numbers that repeat, a cell too long for its column, a table that goes on over a
// second page, an empty cell, and a retyped text.
PreparedReport fixtureReport()
{
    ReportContent content;
    content.title = QStringLiteral("Αριθμητικά Αποτελέσματα");
    ReportSection wide;
    wide.caption = QStringLiteral("Πίνακας με λεζάντα που δεν χωράει σε μία γραμμή της σελίδας, "
                                  "γιατί είναι πολύ μεγαλύτερη από το πλάτος του χαρτιού");
    for (const char *label : {"X1", "X2", "Σχόλιο"})
        wide.table.addColumn(QString::fromUtf8(label));
    wide.table.appendRow(QStringLiteral("Α"),
                         {"1.000", "0.250", "κείμενο κελιού που αναδιπλώνεται"});
    wide.table.appendRow(QStringLiteral("Β"), {"0.250", "", "-3.5e-07"});
    content.sections.push_back(wide);
    ReportSection tall;
    tall.caption = QStringLiteral("Μακρύς πίνακας");
    tall.keepTogether = false;
    tall.table.addColumn(QStringLiteral("p"));
    tall.table.addColumn(QStringLiteral("Sig. (2-tailed)"));
    for (int r = 0; r < 80; ++r)
        tall.table.appendRow(QStringLiteral("o%1").arg(r + 1),
                             {QString::number(r % 7 / 8.0, 'f', 3), QStringLiteral("0.050")});
    content.sections.push_back(tall);
    PreparedReport report(content, PageSetup{});
    report.setItemText(0, {ItemRole::Cell, 0, 1, 0}, QStringLiteral("Νέα τιμή μεγαλύτερη"));
    return report;
}

QString pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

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

/*
 * Builds the shared fixture report and reads a PDF's text back through pdftotext. The report has a
 * Greek title, a wide section with a wrapped caption, a long cell and an empty cell, and an 80-row
 * section allowed to split across pages. One cell is given a new, longer text after layout.
 * pdfText runs the layout mode of pdftotext with "-" so that the text comes back on standard
 * output.
 */
#include "PdfFixture.h"

#include <QProcess>

#include <gtest/gtest.h>

PreparedReport pdffixture::fixtureReport()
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
    // Without this the 80-row table would be kept whole, and the report could not be made to run
    // over two pages.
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

QString pdffixture::pdfText(const QString &path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  {QStringLiteral("-layout"), path, QStringLiteral("-")});
    // On a timeout or a missing program, the expectation fails and whatever output was read is
    // returned, possibly empty.
    EXPECT_TRUE(process.waitForFinished(60000));
    return QString::fromUtf8(process.readAllStandardOutput());
}

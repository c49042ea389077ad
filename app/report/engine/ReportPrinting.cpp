/*
 * Sets a printer up for a prepared report and prints a range of its pages, turning a thrown
 * ExportError into a false result.
 */
#include "ReportPrinting.h"

#include "ReportExporters.h"

#include <QPrinter>

void preparePrinter(QPrinter &printer, const PageSetup &setup)
{
    printer.setFullPage(true);
    printer.setPageLayout(QPageLayout(QPageSize(setup.paper), setup.orientation, QMarginsF()));
}

bool printReport(const PreparedReport &report, QPrinter &printer, const ExportProgress &progress)
{
    const int last = report.pageCount() - 1;
    // Printer pages count from 1 and 0 means no range was set; fromPage 3 and toPage 9 on a 5-page
    // report give first 2 and end min(8, 4) = 4.
    const int first = printer.fromPage() > 0 ? std::min(printer.fromPage() - 1, last) : 0;
    const int end = printer.toPage() > 0 ? std::min(printer.toPage() - 1, last) : last;
    exporters::Progress counter(progress, end - first + 1, printer.printerName());
    try {
        // std::max prints the single page `first` when toPage names a page before fromPage.
        exporters::paintPages(report, printer, first, std::max(first, end), counter);
    } catch (const ExportError &) {
        return false;
    }
    return true;
}

/*
 * Draws pages either through a QPainter on a paged device or through PdfWriter, advancing the
 * progress once per page and reporting failures to it.
 */
#include "ReportExporters.h"

#include "PagePainter.h"
#include "PdfWriter.h"

#include <QPagedPaintDevice>
#include <QPainter>

namespace exporters
{

void paintPages(const PreparedReport &report, QPagedPaintDevice &device, int firstPage,
                int lastPage, Progress &progress)
{
    QPainter painter;
    if (!painter.begin(&device))
        progress.fail();
    const PagePainter pagePainter(painter);
    // Report pixels are 1/96 inch, so at 300 dpi they are scaled by 3.125; save and restore keep
    // the scale from compounding across pages.
    const double scale = device.logicalDpiX() / PageSetup::pixelsPerInch;
    for (int page = firstPage; page <= lastPage; ++page) {
        // Every page after the first starts on a new device page.
        if (page > firstPage && !device.newPage())
            progress.fail();
        painter.save();
        painter.scale(scale, scale);
        pagePainter.paint(painter, report.pageItems(page));
        painter.restore();
        progress.advance();
    }
    if (!painter.end())
        progress.fail();
}

void writePdf(const PreparedReport &report, QIODevice &out, Progress &progress)
{
    PdfWriter writer(out, report.setup(), [&progress] { progress.fail(); });
    writer.writePages(
        report.pageCount(),
        [&report](int page, std::vector<PageItem> &items) {
            return report.fillPageItems(page, items);
        },
        [&progress] { progress.advance(); });
    writer.finish(titleOf(report));
}

} // namespace exporters

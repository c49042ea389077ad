// Writes a report's pages as a PDF: each page drawn by PagePainter into a content stream of its
// own, compressed on a worker thread while the next page is drawn, then the embedded font
// subsets, the page tree and the cross-reference table. Pages are written as they come, so a
// document of any length takes little memory. A failed write calls the failure handler, which
// does not return.
#pragma once

#include "PageDeflater.h"
#include "PageItem.h"
#include "PagePainter.h"
#include "PageSetup.h"
#include "PdfFile.h"
#include "PdfFonts.h"
#include "PdfPageContent.h"

#include <QImage>

#include <deque>
#include <functional>
#include <string>
#include <vector>

class QIODevice;

class PdfWriter
{
  public:
    PdfWriter(QIODevice &out, const PageSetup &setup, std::function<void()> writeFailed);

    void addPage(const std::vector<PageItem> &items);
    // The rest of the file; title goes into its information, the creator is Vistrel.
    void finish(const QString &title);

  private:
    void writeOldestPage();

    PdfFile file_;
    int catalog_;
    int pageTree_;
    int resources_;
    QImage shapingDevice_;
    PdfFonts fonts_;
    PagePainter painter_;
    PdfPageContent content_;
    QRect paper_; // in points
    PageDeflater deflater_;
    std::deque<int> streams_; // of the pages in flight; each page's object follows its stream
    std::string kids_;
    int pageCount_ = 0;
};

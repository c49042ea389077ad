// Writes a report's pages as a PDF: each page drawn by PagePainter into a content stream of its
// own and compressed, on as many threads as the machine has cores, then written in order; then the
// embedded font subsets, the forms that pages share, the page tree and the cross-reference table. Pages are written as they
// come, so a document of any length takes little memory. A failed write calls the failure
// handler, which does not return.
#pragma once

#include "PageItem.h"
#include "PageSetup.h"
#include "PdfFile.h"
#include "PdfFonts.h"
#include "PdfForms.h"

#include <QImage>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class QIODevice;

class PdfWriter
{
  public:
    PdfWriter(QIODevice &out, const PageSetup &setup, std::function<void()> writeFailed);
    ~PdfWriter();

    // Adds `count` pages. fillItems(page, items), for page 0 to count - 1, is called on the
    // drawing threads, several at a time: it writes the page's items into the first elements of
    // a vector kept from page to page (as PreparedReport::fillPageItems) and returns how many.
    // pageWritten, when given, is called on the caller's thread after each page.
    using ItemFilling = std::function<std::size_t(int page, std::vector<PageItem> &items)>;
    void writePages(int count, const ItemFilling &fillItems,
                    const std::function<void()> &pageWritten = {});
    // The rest of the file; title goes into its information, the creator is Vistrel.
    void finish(const QString &title);

  private:
    struct Lane;
    // The page's content, uncompressed, in the lane's buffer.
    const std::string &drawContent(Lane &lane, int page, const ItemFilling &fillItems) const;
    void writePage(const std::string &deflated);

    PdfFile file_;
    int catalog_;
    int pageTree_;
    int resources_;
    QImage shapingDevice_;
    PdfFonts fonts_;
    PdfForms forms_;
    QRect paper_; // in points
    std::vector<std::unique_ptr<Lane>> lanes_;
    bool codesFitted_ = false; // the lanes compress with codes fitted to the first page
    std::string kids_;
    int pageCount_ = 0;
};

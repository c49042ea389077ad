// Pieces of page content that come back page after page — a table's frames, its label
// backgrounds — kept once in the file as form XObjects and drawn by name: the pages are smaller
// and quicker to compress. Pages drawn on several threads share one set; a form is named after
// its content, so a page reads the same whichever thread made the form first.
#pragma once

#include <QRectF>

#include <map>
#include <mutex>
#include <string>
#include <string_view>

class PdfFile;

class PdfForms
{
  public:
    // The name (slash included) under which a form of these operators is drawn; empty in the
    // unlikely case that another form already has the name, which leaves the operators inline.
    std::string nameOf(std::string_view operators);
    // Writes every form, each as large as box, and returns their entries of a resource
    // dictionary: "/XObject<<...>>", or nothing when there is none.
    std::string write(PdfFile &file, const QRectF &box);

  private:
    std::mutex mutex_;
    std::map<std::string, std::string, std::less<>> operators_; // by name
};

/*
 * Writes a report as one XHTML page: a fixed head with inline CSS, then the title as both <title>
 * and <h1>, then for each section an <h2> caption and, when the section has columns, a table.
 * Every report text goes through escaped, so the markup characters and both quotes become
 * references. Progress advances once per section caption and once per table row.
 */
#include "MarkupReferences.h"
#include "ReportExporters.h"
#include "Utf8Writer.h"

namespace exporters
{

namespace
{

// HTML that is also well-formed XML: the markup characters and both quotes as references.
void escaped(Utf8Writer &out, QStringView text)
{
    out.append(text, [](char16_t unit, Utf8Buffer &buffer) {
        // Apostrophes are turned into references as well as double quotes, and tabs and line
        // breaks are left as they are.
        return appendMarkupReference(unit, buffer, {.apostrophe = true});
    });
}

// The page before and after the text of its title.
constexpr const char *headBeforeTitle =
    "<!DOCTYPE html>\n"
    "<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"el\">\n"
    "<head>\n<meta charset=\"utf-8\"/>\n<title>";
constexpr const char *headAfterTitle =
    "</title>\n<style>\n"
    "body { font-family: 'Times New Roman', 'Liberation Serif', serif; font-size: 10pt; }\n"
    "h1 { font: bold 10pt Arial, 'Liberation Sans', sans-serif; text-align: center;"
    " background: #D4D0C8; border: 1px solid black; box-shadow: 3px 3px #808080;"
    " padding: 6px; }\n"
    "h2 { font: bold 10pt Arial, 'Liberation Sans', sans-serif; text-decoration: underline; }\n"
    "table { border-collapse: collapse; font: 10pt Arial, 'Liberation Sans', sans-serif; }\n"
    "th, td { border: 1px solid black; padding: 3px; min-width: 24px; vertical-align: middle; }\n"
    "th { background: #E0EEE0; font-weight: bold; text-align: center; }\n"
    "tbody th { text-align: left; }\n"
    "td { text-align: right; }\n"
    "</style>\n</head>\n<body>\n";

void writeTable(Utf8Writer &out, const PreparedReport &report, int s, Progress &progress)
{
    const CrossTable &table = tableOf(report, s);
    // The empty first header cell sits above the column of row labels.
    out << "<table>\n<thead><tr><th></th>";
    for (int c = 0; c < table.columnCount(); ++c) {
        out << "<th>";
        escaped(out, columnLabelOf(report, s, c));
        out << "</th>";
    }
    out << "</tr></thead>\n<tbody>\n";
    for (int r = 0; r < table.rowCount(); ++r) {
        // Each body row starts with its row label as a <th>, which the tbody th rule in the CSS
        // aligns left, while the values are right-aligned <td> cells.
        out << "<tr><th>";
        escaped(out, rowLabelOf(report, s, r));
        out << "</th>";
        for (int c = 0; c < table.columnCount(); ++c) {
            out << "<td>";
            escaped(out, cellOf(report, s, r, c));
            out << "</td>";
        }
        out << "</tr>\n";
        // The writer is told about each finished row, after the row's closing tag has been
        // written.
        out.pieceDone();
        progress.advance();
    }
    out << "</tbody>\n</table>\n";
}

} // namespace

void writeHtml(const PreparedReport &report, QIODevice &device, Progress &progress)
{
    Utf8Writer out(device, progress);
    const QString title = titleOf(report);
    out << headBeforeTitle;
    escaped(out, title);
    out << headAfterTitle << "<h1>";
    escaped(out, title);
    out << "</h1>\n";
    for (int s = 0; s < sectionCount(report); ++s) {
        out << "<h2>";
        escaped(out, captionOf(report, s));
        out << "</h2>\n";
        progress.advance();
        // A section without columns is written as its caption alone.
        if (tableOf(report, s).columnCount() > 0)
            writeTable(out, report, s, progress);
    }
    out << "</body>\n</html>\n";
    out.finish();
}

} // namespace exporters

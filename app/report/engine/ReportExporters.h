// The writers behind exportReport, one per format. Each writes to a staged path or a checked
// device and throws ExportError on failure.
#pragma once

#include "PreparedReport.h"
#include "ReportExport.h"

#include <optional>

class QIODevice;
class QPagedPaintDevice;

namespace exporters
{

// Counts the work of an export in rows and pages and passes it on to the caller's progress.
class Progress
{
  public:
    Progress(const ExportProgress &report, qint64 total, const QString &path)
        : report_(report), total_(total), path_(path)
    {
    }
    void advance(qint64 steps = 1);
    [[noreturn]] void fail() const { throw ExportError(path_); }
    [[noreturn]] void fail(const QString &reason) const { throw ExportError(path_, reason); }

  private:
    const ExportProgress &report_;
    qint64 total_;
    qint64 done_ = 0;
    qint64 reported_ = 0;
    QString path_;
};

qint64 rowWork(const PreparedReport &report); // the rows of every section

// The report's texts as their home pages show them, edits included.
inline QString titleOf(const PreparedReport &r)
{
    return r.text({ItemRole::Title});
}
inline QString captionOf(const PreparedReport &r, int s)
{
    return r.text({ItemRole::Caption, s});
}
inline QString columnLabelOf(const PreparedReport &r, int s, int c)
{
    return r.text({ItemRole::ColumnLabel, s, -1, c});
}
inline QString rowLabelOf(const PreparedReport &r, int s, int row)
{
    return r.text({ItemRole::RowLabel, s, row, -1});
}
inline QString cellOf(const PreparedReport &r, int s, int row, int c)
{
    return r.text({ItemRole::Cell, s, row, c});
}
inline const CrossTable &tableOf(const PreparedReport &r, int s)
{
    return r.content().sections[static_cast<std::size_t>(s)].table;
}
inline int sectionCount(const PreparedReport &r)
{
    return static_cast<int>(r.content().sections.size());
}

// A cell that holds one number: spreadsheets get it as a number, shown with three decimals when
// its text has exactly three.
struct NumberCell {
    double value = 0;
    bool threeDecimals = false;
};
std::optional<NumberCell> numberCell(const QString &text, QChar decimal);

// The report as the lines of one worksheet, as the CSV file and the workbooks hold it: for each
// section its caption, a line with an empty first field and the column labels, one line per row
// (the row label and its cells), and a blank line between sections.
struct SheetRow {
    enum class Kind { Caption, Header, Values, Blank };
};

// Hands the worksheet's lines to the writer field by field, with no list made per line:
// out.beginRow(kind), out.field(text) for each field, out.endRow().
template <typename RowWriter>
void walkSheetRows(const PreparedReport &report, Progress &progress, RowWriter &out)
{
    for (int s = 0; s < sectionCount(report); ++s) {
        const CrossTable &table = tableOf(report, s);
        if (s > 0) {
            out.beginRow(SheetRow::Kind::Blank);
            out.endRow();
        }
        out.beginRow(SheetRow::Kind::Caption);
        out.field(captionOf(report, s));
        out.endRow();
        if (table.columnCount() > 0) {
            out.beginRow(SheetRow::Kind::Header);
            out.field(QString());
            for (int c = 0; c < table.columnCount(); ++c)
                out.field(columnLabelOf(report, s, c));
            out.endRow();
        }
        progress.advance();
        for (int r = 0; r < table.rowCount(); ++r) {
            out.beginRow(SheetRow::Kind::Values);
            out.field(rowLabelOf(report, s, r));
            for (int c = 0; c < table.columnCount(); ++c)
                out.field(cellOf(report, s, r, c));
            out.endRow();
            progress.advance();
        }
    }
}

// Worksheets hold at most this many rows; a longer report continues on another worksheet.
constexpr int worksheetRowLimit = 1048576;
// and at most this many columns, which a section's row labels and columns must fit in: rows are
// continued on another worksheet, columns could not be.
constexpr int worksheetColumnLimit = 16384;
// Fails the export, saying which table is too wide, unless every section fits.
void checkFitsWorksheets(const PreparedReport &report, const Progress &progress);

// Paints pages firstPage .. lastPage on the device (a PDF writer or a printer).
void paintPages(const PreparedReport &report, QPagedPaintDevice &device, int firstPage,
                int lastPage, Progress &progress);

void writePdf(const PreparedReport &report, QIODevice &out, Progress &progress);
void writeRtf(const PreparedReport &report, QIODevice &out, Progress &progress);
void writeHtml(const PreparedReport &report, QIODevice &out, Progress &progress);
void writeCsv(const PreparedReport &report, QIODevice &out, Progress &progress);
void writeText(const PreparedReport &report, QIODevice &out, bool framed, Progress &progress);
void writeOdt(const PreparedReport &report, const QString &path, Progress &progress);
void writeOds(const PreparedReport &report, const QString &path, Progress &progress);
void writeXlsx(const PreparedReport &report, const QString &path, Progress &progress);

} // namespace exporters

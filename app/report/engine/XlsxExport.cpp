/*
 * Writes the report as an .xlsx workbook through libxlsxwriter in constant-memory mode. writeXlsx
 * checks the report, opens a WorkbookWriter, walks the sheet rows with it, then finishes. The
 * writer tracks the current sheet, row, column and row kind, and opens a fresh worksheet once the
 * row count reaches the limit. For each cell it chooses between a number and a formatted string.
 * Library errors go to progress rather than being returned, and the file is written only by
 * finish().
 */
#include "ReportExporters.h"

#include <QFileInfo>

#include <xlsxwriter.h>

namespace exporters
{

namespace
{

// One workbook being written row by row (libxlsxwriter's constant-memory mode, so a report of
// millions of rows needs little memory); the rows go on as many worksheets as they need.
class WorkbookWriter
{
  public:
    WorkbookWriter(const QString &path, QChar decimal, Progress &progress)
        : progress_(progress), decimal_(decimal)
    {
        const QByteArray file = QFile::encodeName(path);
        const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
        lxw_workbook_options options{};
        options.constant_memory = LXW_TRUE;
        // Temporary files go into the output file's own folder.
        options.tmpdir = const_cast<char *>(folder.constData());
        workbook_ = workbook_new_opt(file.constData(), &options);
        if (!workbook_)
            progress_.fail();
        three_ = workbook_add_format(workbook_);
        format_set_num_format(three_, "0.000");
        label_ = workbook_add_format(workbook_);
        format_set_bold(label_);
        format_set_bg_color(label_, 0xE0EEE0);
        caption_ = workbook_add_format(workbook_);
        format_set_bold(caption_);
        format_set_underline(caption_, LXW_UNDERLINE_SINGLE);
    }

    ~WorkbookWriter()
    {
        if (workbook_)
            workbook_close(workbook_); // after a failure: only frees it; the file is discarded
    }

    void beginRow(SheetRow::Kind kind)
    {
        // A sheet is added before the first row and whenever the row count reaches
        // worksheetRowLimit; addSheet restarts row_ at 0.
        if (!sheet_ || row_ == worksheetRowLimit)
            addSheet();
        kind_ = kind;
        column_ = 0;
    }
    void field(const QString &text)
    {
        cell(text);
        // The column advances even for an empty cell, so later fields stay in their columns.
        ++column_;
    }
    void endRow() { ++row_; }

    void finish()
    {
        // A report with no rows still gets one worksheet.
        if (!sheet_)
            addSheet();
        lxw_workbook *workbook = workbook_;
        // Cleared before closing, so the destructor never closes the workbook a second time,
        // whether or not this close succeeds.
        workbook_ = nullptr;
        if (workbook_close(workbook) != LXW_NO_ERROR)
            progress_.fail();
    }

  private:
    void addSheet()
    {
        ++sheets_;
        const QByteArray name =
            (sheets_ == 1 ? QStringLiteral("Αναφορά") : QStringLiteral("Αναφορά %1").arg(sheets_))
                .toUtf8();
        sheet_ = workbook_add_worksheet(workbook_, name.constData());
        if (!sheet_)
            progress_.fail();
        row_ = 0;
    }

    void cell(const QString &text)
    {
        if (text.isEmpty())
            return;
        // Cells of header rows and of the first column are labels and are never read as numbers,
        // so a row label such as "1.250" stays text.
        const bool label = kind_ == SheetRow::Kind::Header || column_ == 0;
        lxw_error error = LXW_NO_ERROR;
        if (const auto number = label ? std::nullopt : numberCell(text, decimal_))
            error = worksheet_write_number(sheet_, row_, column_, number->value,
                                           number->threeDecimals ? three_ : nullptr);
        else
            error = worksheet_write_string(sheet_, row_, column_, text.toUtf8().constData(),
                                           kind_ == SheetRow::Kind::Caption ? caption_
                                           : label                          ? label_
                                                                            : nullptr);
        if (error != LXW_NO_ERROR)
            progress_.fail();
    }

    Progress &progress_;
    QChar decimal_;
    lxw_workbook *workbook_ = nullptr;
    lxw_worksheet *sheet_ = nullptr;
    lxw_format *three_ = nullptr;
    lxw_format *label_ = nullptr;
    lxw_format *caption_ = nullptr;
    lxw_row_t row_ = 0;
    lxw_col_t column_ = 0;
    SheetRow::Kind kind_ = SheetRow::Kind::Blank;
    int sheets_ = 0;
};

} // namespace

void writeXlsx(const PreparedReport &report, const QString &path, Progress &progress)
{
    checkFitsWorksheets(report, progress);
    WorkbookWriter workbook(path, report.content().decimal, progress);
    walkSheetRows(report, progress, workbook);
    workbook.finish();
}

} // namespace exporters

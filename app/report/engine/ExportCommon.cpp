#include "ReportExporters.h"

#include "common/NumberText.h"

namespace exporters
{

void Progress::advance(qint64 steps)
{
    done_ += steps;
    if (!report_ || (done_ - reported_ < total_ / 200 + 1 && done_ < total_))
        return;
    reported_ = done_;
    if (!report_(done_, total_))
        fail();
}

qint64 rowWork(const PreparedReport &report)
{
    qint64 rows = 0;
    for (const ReportSection &section : report.content().sections)
        rows += section.table.rowCount() + 1;
    return rows;
}

namespace
{

// Collects each line's fields and passes the whole line on.
class SheetRowCollector
{
  public:
    explicit SheetRowCollector(const std::function<void(const SheetRow &)> &write) : write_(write)
    {
    }
    void beginRow(SheetRow::Kind kind) { row_ = {kind, {}}; }
    void field(const QString &text) { row_.fields << text; }
    void endRow() { write_(row_); }

  private:
    const std::function<void(const SheetRow &)> &write_;
    SheetRow row_{SheetRow::Kind::Blank, {}};
};

} // namespace

void forEachSheetRow(const PreparedReport &report, Progress &progress,
                     const std::function<void(const SheetRow &)> &write)
{
    SheetRowCollector collector(write);
    walkSheetRows(report, progress, collector);
}

std::optional<NumberCell> numberCell(const QString &text, QChar decimal)
{
    if (!numbertext::isPlainNumber(text, decimal))
        return std::nullopt;
    const double value = *numbertext::parseNumber(text, decimal);
    const qsizetype separator = text.indexOf(decimal);
    const bool three = separator >= 0 && text.size() - separator - 1 == 3 &&
                       !text.contains(u'e', Qt::CaseInsensitive);
    return NumberCell{value, three};
}

} // namespace exporters

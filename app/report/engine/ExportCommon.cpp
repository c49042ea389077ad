/*
 * Helpers shared by the exporters: progress reports thinned out over the work, the row count that
 * work is measured in, a check of tables against the worksheet column limit, and recognition of
 * cell texts that read as plain numbers.
 */
#include "ReportExporters.h"

#include "common/NumberText.h"

namespace exporters
{

void Progress::advance(qint64 steps)
{
    done_ += steps;
    // Reports only after about 1/200 of the total since the last report, or at the end: with a
    // total of 1000 that is every 6 steps.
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

void checkFitsWorksheets(const PreparedReport &report, const Progress &progress)
{
    for (int s = 0; s < sectionCount(report); ++s) {
        // The row labels take a column beside the table's own.
        const int columns = tableOf(report, s).columnCount() + 1;
        if (columns > worksheetColumnLimit)
            progress.fail(QStringLiteral("Ο πίνακας «%1» έχει %2 στήλες, ενώ ένα φύλλο εργασίας "
                                         "δέχεται έως %3.")
                              .arg(captionOf(report, s))
                              .arg(columns)
                              .arg(worksheetColumnLimit));
    }
}

std::optional<NumberCell> numberCell(const QString &text, QChar decimal)
{
    if (!numbertext::isPlainNumber(text, decimal))
        return std::nullopt;
    const double value = *numbertext::parseNumber(text, decimal);
    const qsizetype separator = text.indexOf(decimal);
    // Exactly three digits after the separator and no exponent: "12.345" has its separator at 2
    // and size 6, so 6 - 2 - 1 = 3.
    const bool three = separator >= 0 && text.size() - separator - 1 == 3 &&
                       !text.contains(u'e', Qt::CaseInsensitive);
    return NumberCell{value, three};
}

} // namespace exporters

/*
 * Lays a report out on pages and later turns each page back into positioned items. For each
 * section it measures the caption height, the row-label and column widths, the row heights and the
 * slices of columns that fit across a page, taking them from SectionMeasures when those match.
 * Paginator then places the title, the captions and the blocks of table rows down the pages,
 * recording the page of each caption and of each table block. fillItems rebuilds one page's items
 * from those blocks, and homePage uses the recorded pages to find where an item first appears.
 * keepGoing is polled while measuring and paging, and throws LayoutCancelled to abandon the work.
 */
#include "ReportLayout.h"

#include "ParallelParts.h"
#include "SectionMeasures.h"
#include "TextMeasure.h"

#include <algorithm>
#include <memory>

using namespace reportstyle;

namespace
{

// Cell measuring is cut into parts of this many rows, each one unit of parallel work, and
// keepGoing is polled when worker 0 starts a part. For example, 10,000 rows make 3 parts.
constexpr int rowsBetweenChecks = 4096;
// Below this many cells a table is measured faster than threads start.
constexpr double cellsWorthThreads = 50000;
// A cell's padding on both sides, added to every measured width and height.
constexpr double gaps = 2 * cellGap;
constexpr double slack = 1; // beside a text's width, against rounding on the output device

void checkKeepGoing(const std::function<bool()> &keepGoing)
{
    // An empty keepGoing means the layout cannot be cancelled.
    if (keepGoing && !keepGoing())
        throw LayoutCancelled();
}

// A cell's width; a three-decimal number's from its shape, without writing it.
double cellWidth(const CrossTable &table, int row, int column, TextMeasure &measure, QString &text)
{
    // When the table gives the cell a shape and the measure can size it, no text is formatted.
    // Otherwise the cell is written into the caller's reused buffer and that text is measured.
    if (const auto shape = table.fixed3Shape(row, column))
        if (const auto width = measure.fixed3Width(ItemRole::Cell, *shape, table.decimal()))
            return *width;
    table.writeCell(row, column, text);
    return measure.width(ItemRole::Cell, text);
}

} // namespace

// Places blocks down the pages, opening a new page when a block does not fit.
class ReportLayout::Paginator
{
  public:
    // The first page is opened at construction, so page() is valid from the start and the title
    // lands on page 0.
    Paginator(ReportLayout &layout, double bottom)
        : layout_(layout), top_(layout.content_.top()), bottom_(bottom)
    {
        newPage();
    }

    double remaining() const { return bottom_ - y_; }
    double pageHeight() const { return bottom_ - top_; }
    // The index of the last page, the one being filled.
    int page() const { return layout_.pageCount() - 1; }

    void newPage()
    {
        layout_.pages_.emplace_back();
        y_ = top_;
    }

    // A block at the top of a page stays there even when it is taller than the page.
    void ensure(double height)
    {
        // The y_ > top_ test stops a block taller than a page from opening empty pages without
        // end.
        if (height > remaining() && y_ > top_)
            newPage();
    }

    void place(PageBlock block, double height)
    {
        // The block gets the current height, and y_ moves by the height given here, which for the
        // title includes its shadow.
        block.top = y_;
        layout_.pages_.back().push_back(block);
        y_ += height;
    }

    // Spacing may run past the bottom; remaining() then goes negative, and the next ensure opens a
    // page.
    void skip(double height) { y_ += height; }

  private:
    ReportLayout &layout_;
    double top_;
    double bottom_;
    double y_ = 0;
};

ReportLayout ReportLayout::compute(const ReportContent &content, const PageSetup &setup,
                                   const std::function<bool()> &keepGoing,
                                   SectionMeasures *measures)
{
    ReportLayout layout;
    // First of all: once taken, the sections are read on no other thread.
    if (measures)
        layout.sections_ = measures->take(setup.contentRect().width());
    // The measures above are taken before these fields are set, so no other thread reads the
    // sections once this layout holds them.
    layout.setup_ = setup;
    layout.content_ = setup.contentRect();
    const QRectF &area = layout.content_;
    TextMeasure measure;
    layout.footerHeight_ = measure.lineHeight(ItemRole::Footer);

    // The title's natural one-line width plus padding, capped so the box and its shadow fit the
    // content width. A longer title wraps within the cap and grows taller.
    const double titleWidth =
        std::min(measure.width(ItemRole::Title, content.title) + 2 * titlePadding,
                 area.width() - shadowOffset);
    const double titleHeight =
        measure.wrappedHeight(ItemRole::Title, content.title, titleWidth - 2 * titlePadding) +
        2 * titlePadding;
    // The title is centred horizontally at y 0; fillItems moves it down to its block's top.
    layout.titleRect_ =
        QRectF(area.left() + (area.width() - titleWidth) / 2, 0, titleWidth, titleHeight);

    // Taken measures are used only when they cover exactly as many sections as the content;
    // otherwise every section is measured again here.
    if (layout.sections_.size() != content.sections.size()) {
        layout.sections_.clear();
        for (const ReportSection &section : content.sections)
            layout.sections_.push_back(measureSection(section, area.width(), measure, keepGoing));
    }

    // Every page's usable bottom leaves room for the footer and its spacing.
    Paginator paginator(layout, area.bottom() - layout.footerHeight_ - footerSpacing);
    paginator.place({BlockKind::Title}, titleHeight + shadowOffset);
    paginator.skip(bandSpacing);
    layout.placements_.resize(content.sections.size());
    for (std::size_t s = 0; s < content.sections.size(); ++s) {
        const SectionGeometry &g = layout.sections_[s];
        const CrossTable &table = content.sections[s].table;
        const int rows = table.rowCount();
        const bool hasTable = table.columnCount() > 0;
        double tableHeight = hasTable ? g.headerHeight : 0;
        for (const float h : g.rowHeights)
            tableHeight += h;
        // The header plus the first row, only the header when the table has no rows, and nothing
        // when the section has no columns.
        const double firstHeight = hasTable ? g.headerHeight + (rows ? g.rowHeights[0] : 0) : 0;
        const double captionBand = g.captionHeight + captionSpacing;

        // A caption never ends a page alone: it takes at least its table's first row with it.
        const bool wholeTable =
            content.sections[s].keepTogether && captionBand + tableHeight <= paginator.pageHeight();
        // A keep-together section moves whole to a new page only if caption and table fit on one
        // page. A taller one just keeps its caption with the first row.
        paginator.ensure(captionBand + (wholeTable ? tableHeight : firstHeight));
        layout.captionPages_.push_back(paginator.page());
        paginator.place({BlockKind::Caption, static_cast<int>(s)}, g.captionHeight);
        paginator.skip(captionSpacing);

        // Rows that fit go on this page, once per slice of columns, then down to the next.
        for (int row = 0; hasTable && (row < rows || row == 0);) {
            checkKeepGoing(keepGoing);
            paginator.ensure(g.headerHeight + (row < rows ? g.rowHeights[row] : 0));
            double height = g.headerHeight;
            int end = row;
            // Each block always takes its first row, even if that row alone overflows, so every
            // pass advances. Later rows join while they fit. For example, with 100 remaining, a 20
            // header and 30 rows, two rows fit (80) and a third would make 110.
            while (end < rows &&
                   (end == row || height + g.rowHeights[end] <= paginator.remaining()))
                height += g.rowHeights[end++];
            // Slices after the first each start a new page with the same rows. Placements are
            // stored in groups of one per slice, in slice order, and placementOf relies on that.
            // For example, 2 row blocks and 3 slices give 6 blocks.
            for (int slice = 0; slice < static_cast<int>(g.slices.size()); ++slice) {
                if (slice > 0)
                    paginator.newPage();
                layout.placements_[s].push_back({paginator.page(), row, end, slice});
                paginator.place({BlockKind::Table, static_cast<int>(s), row, end, slice}, height);
            }
            if (end >= rows)
                break;
            row = end;
            // Only blocks before the last one force a page break; a table's final block leaves the
            // rest of its page to what follows.
            paginator.newPage();
        }
        paginator.skip(bandSpacing);
    }
    return layout;
}

void ReportLayout::measureCells(const CrossTable &table, double columnLimit, TextMeasure &measure,
                                const std::function<bool()> &keepGoing,
                                std::vector<double> &columnWidths, std::vector<char> &wraps)
{
    const int rows = table.rowCount();
    const int columns = table.columnCount();
    // Rounds up: 4,097 rows make 2 parts.
    const int parts = (rows + rowsBetweenChecks - 1) / rowsBetweenChecks;
    // For example, 1,000 rows by 50 columns reach 50,000 cells and are measured on several
    // workers.
    const bool large = double(rows) * columns >= cellsWorthThreads;
    const int workers = large ? reportWorkers() : 1;
    // Each thread widens columns of its own and measures with its own cache of advances; the
    // widest of each column is the same whichever thread met it. Rows are each one thread's.
    std::vector<std::vector<double>> widths(static_cast<std::size_t>(workers), columnWidths);
    // Every worker's widths start from the caller's header widths and are merged by maximum at the
    // end. Each entry in wraps belongs to one row, so only the worker measuring that row's part
    // writes it.
    std::vector<std::unique_ptr<TextMeasure>> measures(static_cast<std::size_t>(workers));
    parallelParts(parts, workers, [&](int worker, int part) {
        if (worker == 0)
            checkKeepGoing(keepGoing);
        auto &own = measures[static_cast<std::size_t>(worker)];
        // Worker 0 measures with the caller's TextMeasure. Every other worker creates its own the
        // first time it runs and keeps it for later parts.
        if (worker > 0 && !own)
            own = std::make_unique<TextMeasure>();
        TextMeasure &m = worker == 0 ? measure : *own;
        std::vector<double> &widest = widths[static_cast<std::size_t>(worker)];
        QString text;
        const int end = std::min(rows, (part + 1) * rowsBetweenChecks);
        for (int r = part * rowsBetweenChecks; r < end; ++r)
            for (int c = 0; c < columns; ++c) {
                const double w = cellWidth(table, r, c, m, text) + gaps + slack;
                // A row is marked to wrap when any of its cells is wider than the column limit.
                wraps[r] |= w > columnLimit;
                widest[c] = std::max(widest[c], w);
            }
    });
    for (const std::vector<double> &widest : widths)
        for (int c = 0; c < columns; ++c)
            columnWidths[c] = std::max(columnWidths[c], widest[c]);
}

ReportLayout::SectionGeometry ReportLayout::measureSection(const ReportSection &section,
                                                           double width, TextMeasure &measure,
                                                           const std::function<bool()> &keepGoing)
{
    const CrossTable &table = section.table;
    SectionGeometry g;
    // The caption wraps to the full width. A section without columns gets only this height, with
    // no slices or rows.
    g.captionHeight = measure.wrappedHeight(ItemRole::Caption, section.caption, width);
    if (table.columnCount() == 0)
        return g;
    const int rows = table.rowCount();
    const int columns = table.columnCount();

    // Natural widths; a text wider than its column's limit is wrapped, which makes its row taller.
    std::vector<float> labelWidths(static_cast<std::size_t>(rows));
    double labelWidth = minColumnWidth;
    for (int r = 0; r < rows; ++r) {
        labelWidths[r] =
            static_cast<float>(measure.width(ItemRole::RowLabel, table.rowLabel(r)) + gaps + slack);
        labelWidth = std::max(labelWidth, double(labelWidths[r]));
    }
    // Row labels take at most half the width, and columns at most what remains beside them, each
    // never below minColumnWidth. For example, width 500 with labels naturally 300 gives a 250
    // label column and a 250 column limit.
    const double labelLimit = std::max(minColumnWidth, width / 2);
    g.rowLabelWidth = std::min(labelWidth, labelLimit);
    const double columnLimit = std::max(minColumnWidth, width - g.rowLabelWidth);

    g.columnWidths.assign(static_cast<std::size_t>(columns), minColumnWidth);
    std::vector<double> headerWidths(static_cast<std::size_t>(columns));
    for (int c = 0; c < columns; ++c) {
        headerWidths[c] = measure.width(ItemRole::ColumnLabel, table.columnLabel(c)) + gaps + slack;
        g.columnWidths[c] = std::max(g.columnWidths[c], headerWidths[c]);
    }
    std::vector<char> wraps(static_cast<std::size_t>(rows), 0);
    for (int r = 0; r < rows; ++r)
        wraps[r] = labelWidths[r] > labelLimit;
    measureCells(table, columnLimit, measure, keepGoing, g.columnWidths, wraps);
    // Columns wider than the limit are clamped to it; their texts were marked to wrap above.
    for (double &w : g.columnWidths)
        w = std::min(w, columnLimit);

    const double lineHeight =
        std::max(measure.lineHeight(ItemRole::Cell), measure.lineHeight(ItemRole::RowLabel)) + gaps;
    // All column labels share one header height: one line, or the tallest wrapped label when some
    // label exceeds its limit.
    g.headerHeight = measure.lineHeight(ItemRole::ColumnLabel) + gaps;
    for (int c = 0; c < columns; ++c)
        if (headerWidths[c] > columnLimit)
            g.headerHeight = std::max(
                g.headerHeight, measure.wrappedHeight(ItemRole::ColumnLabel, table.columnLabel(c),
                                                      g.columnWidths[c] - gaps) +
                                    gaps);
    // Unmarked rows stay one line tall. A marked row takes the tallest wrapped text among its
    // label and cells, and is never shorter than a line.
    g.rowHeights.assign(static_cast<std::size_t>(rows), static_cast<float>(lineHeight));
    for (int r = 0; r < rows; ++r) {
        if (!wraps[r])
            continue;
        double h =
            measure.wrappedHeight(ItemRole::RowLabel, table.rowLabel(r), g.rowLabelWidth - gaps);
        for (int c = 0; c < columns; ++c)
            h = std::max(h, measure.wrappedHeight(ItemRole::Cell, table.cell(r, c),
                                                  g.columnWidths[c] - gaps));
        g.rowHeights[r] = static_cast<float>(std::max(lineHeight, h + gaps));
    }

    // Slices of columns that fit beside the row labels, filled from the left.
    const double across = width - g.rowLabelWidth;
    // Slices fill greedily: a column starts a new slice when it would overflow the width beside
    // the labels, but every slice holds at least one column, however wide. For example, 400 across
    // with widths 150, 150, 150 gives slices [0,2) and [2,3).
    TableSlice slice;
    double used = 0;
    for (int c = 0; c < columns; ++c) {
        if (c > slice.firstColumn && used + g.columnWidths[c] > across) {
            slice.endColumn = c;
            g.slices.push_back(slice);
            slice.firstColumn = c;
            used = 0;
        }
        used += g.columnWidths[c];
    }
    slice.endColumn = columns;
    g.slices.push_back(slice);
    return g;
}

// Writes items over the elements of a vector, one after the other, growing it when full.
class ReportLayout::ItemFiller
{
  public:
    // Elements past count() keep whatever an earlier fill left. next resets key, rect and edited
    // but leaves text for the caller to overwrite, so callers must use only the first count()
    // items.
    explicit ItemFiller(std::vector<PageItem> &items) : items_(items) {}

    std::size_t count() const { return count_; }
    PageItem &next(const ItemKey &key, const QRectF &rect)
    {
        if (count_ == items_.size())
            items_.emplace_back();
        PageItem &item = items_[count_++];
        item.key = key;
        item.rect = rect;
        item.edited = false;
        return item;
    }
    void add(const ItemKey &key, const QRectF &rect, const QString &text)
    {
        next(key, rect).text = text;
    }

  private:
    std::vector<PageItem> &items_;
    std::size_t count_ = 0;
};

std::vector<PageItem> ReportLayout::items(const ReportContent &content, int page) const
{
    std::vector<PageItem> items;
    // Trims the vector to the items this page actually filled.
    items.resize(fillItems(content, page, items));
    return items;
}

std::size_t ReportLayout::fillItems(const ReportContent &content, int page,
                                    std::vector<PageItem> &items) const
{
    ItemFiller filler(items);
    // A page outside the layout yields no items, not even a footer.
    if (page < 0 || page >= pageCount())
        return 0;
    for (const PageBlock &block : pages_[static_cast<std::size_t>(page)]) {
        switch (block.kind) {
        case BlockKind::Title:
            filler.add({ItemRole::Title}, titleRect_.translated(0, block.top), content.title);
            break;
        case BlockKind::Caption: {
            const auto &section = content.sections[static_cast<std::size_t>(block.section)];
            const QRectF rect(content_.left(), block.top, content_.width(),
                              sections_[static_cast<std::size_t>(block.section)].captionHeight);
            filler.add({ItemRole::Caption, block.section}, rect, section.caption);
            break;
        }
        case BlockKind::Table:
            appendTableItems(content.sections[static_cast<std::size_t>(block.section)],
                             block.section, block, filler);
            break;
        }
    }
    const QRectF footer(content_.left(), content_.bottom() - footerHeight_, content_.width(),
                        footerHeight_);
    // The footer shows the one-based page number between dashes, so page index 2 reads -3-.
    filler.add({ItemRole::Footer}, footer, QStringLiteral("-%1-").arg(page + 1));
    return filler.count();
}

void ReportLayout::appendTableItems(const ReportSection &section, int s, const PageBlock &block,
                                    ItemFiller &items) const
{
    const SectionGeometry &g = sections_[static_cast<std::size_t>(s)];
    const TableSlice &slice = g.slices[static_cast<std::size_t>(block.slice)];
    const CrossTable &table = section.table;
    const double left = content_.left();
    double y = block.top;
    double x = left + g.rowLabelWidth;
    for (int c = slice.firstColumn; c < slice.endColumn; ++c) {
        items.add({ItemRole::ColumnLabel, s, -1, c},
                  QRectF(x, y, g.columnWidths[c], g.headerHeight), table.columnLabel(c));
        x += g.columnWidths[c];
    }
    y += g.headerHeight;
    for (int r = block.firstRow; r < block.endRow; ++r) {
        const double h = g.rowHeights[r];
        items.add({ItemRole::RowLabel, s, r, -1}, QRectF(left, y, g.rowLabelWidth, h),
                  table.rowLabel(r));
        x = left + g.rowLabelWidth;
        for (int c = slice.firstColumn; c < slice.endColumn; ++c) {
            // The cell is written straight into the item's text, so a reused vector keeps its
            // strings from earlier fills instead of building new ones.
            table.writeCell(
                r, c,
                items.next({ItemRole::Cell, s, r, c}, QRectF(x, y, g.columnWidths[c], h)).text);
            x += g.columnWidths[c];
        }
        y += h;
    }
}

// Finds the block showing a cell with two binary searches: over slices by column, then over the
// groups of placements by row. Negative rows and columns, as in label keys, count as 0, so a
// column label resolves to the first row block and a row label to the first slice.
const ReportLayout::TablePlacement *ReportLayout::placementOf(int section, int row,
                                                              int column) const
{
    if (section < 0 || section >= static_cast<int>(placements_.size()))
        return nullptr;
    const auto &placements = placements_[static_cast<std::size_t>(section)];
    const auto &slices = sections_[static_cast<std::size_t>(section)].slices;
    if (placements.empty())
        return nullptr;
    const auto sliceAt =
        std::partition_point(slices.begin(), slices.end(), [&](const TableSlice &s) {
            // Finds the first slice whose end lies past the column; a column beyond the last slice
            // gives null.
            return s.endColumn <= std::max(column, 0);
        });
    if (sliceAt == slices.end())
        return nullptr;
    const std::size_t sliceCount = slices.size();
    // Each group holds one placement per slice, so this is the number of row blocks.
    const std::size_t blocks = placements.size() / sliceCount;
    // The first block whose rows end after the row; placements come in groups, one per slice.
    std::size_t low = 0, high = blocks;
    while (low < high) {
        const std::size_t mid = (low + high) / 2;
        if (placements[mid * sliceCount].endRow <= std::max(row, 0))
            low = mid + 1;
        else
            high = mid;
    }
    // A row past the last block resolves to the last block.
    const std::size_t block = std::min(low, blocks - 1);
    return &placements[block * sliceCount + static_cast<std::size_t>(sliceAt - slices.begin())];
}

// The title's home is always page 0. The footer has none (-1), and so does a caption or cell whose
// section or column is out of range. A caption uses the page recorded when it was placed, and
// every other role uses its table block's page.
int ReportLayout::homePage(const ItemKey &key) const
{
    switch (key.role) {
    case ItemRole::Title:
        return 0;
    case ItemRole::Footer:
        return -1;
    case ItemRole::Caption:
        return key.section >= 0 && key.section < static_cast<int>(captionPages_.size())
                   ? captionPages_[static_cast<std::size_t>(key.section)]
                   : -1;
    default: {
        const TablePlacement *placement = placementOf(key.section, key.row, key.column);
        return placement ? placement->page : -1;
    }
    }
}

/*
 * Keeps a report's content together with its computed layout and the texts edited on each page,
 * and answers what any page or item shows once those edits are laid over the layout's own texts.
 * fillPageItems lets the layout fill the items, then replaces the text of each item whose key has
 * an edit on that page. text looks for an edit on the key's home page before falling back to the
 * content.
 */
#include "PreparedReport.h"

PreparedReport::PreparedReport(ReportContent content, const PageSetup &setup,
                               const std::function<bool()> &keepGoing,
                               ReportLayout::SectionMeasures *measures)
    : content_(std::move(content)),
      layout_(ReportLayout::compute(content_, setup, keepGoing, measures))
{
}

PreparedReport PreparedReport::withoutPages(ReportContent content)
{
    PreparedReport report;
    report.content_ = std::move(content);
    return report;
}

std::vector<PageItem> PreparedReport::pageItems(int page) const
{
    std::vector<PageItem> items;
    // fillPageItems returns how many elements it filled; resizing to that count keeps just those.
    items.resize(fillPageItems(page, items));
    return items;
}

std::size_t PreparedReport::fillPageItems(int page, std::vector<PageItem> &items) const
{
    // Only the first count elements belong to this page; any beyond them are left over from an
    // earlier fill and are not touched.
    const std::size_t count = layout_.fillItems(content_, page, items);
    const auto edits = edits_.find(page);
    // A page with no edits returns the layout's texts as they are.
    if (edits == edits_.end())
        return count;
    for (std::size_t i = 0; i < count; ++i) {
        PageItem &item = items[i];
        const auto edited = edits->second.constFind(item.key);
        if (edited != edits->second.constEnd()) {
            item.text = edited.value();
            item.edited = true;
        }
    }
    return count;
}

QString PreparedReport::text(const ItemKey &key) const
{
    // Skipped when there are no edits at all, so the layout is not asked for the key's home page.
    if (!edits_.empty()) {
        const auto edits = edits_.find(layout_.homePage(key));
        if (edits != edits_.end()) {
            const auto edited = edits->second.constFind(key);
            if (edited != edits->second.constEnd())
                return edited.value();
        }
    }
    if (key.role == ItemRole::Title)
        return content_.title;
    // A section outside the content, such as -1 or sections.size(), yields an empty text.
    if (key.section < 0 || key.section >= static_cast<int>(content_.sections.size()))
        return {};
    const ReportSection &section = content_.sections[static_cast<std::size_t>(key.section)];
    switch (key.role) {
    case ItemRole::Caption:
        return section.caption;
    case ItemRole::ColumnLabel:
        return section.table.columnLabel(key.column);
    case ItemRole::RowLabel:
        return section.table.rowLabel(key.row);
    case ItemRole::Cell:
        return section.table.cell(key.row, key.column);
    default:
        return {};
    }
}

void PreparedReport::setItemText(int page, const ItemKey &key, const QString &text)
{
    // operator[] creates the page's map on its first edit; editing the same key again on that page
    // replaces the earlier text.
    edits_[page].insert(key, text);
}

void PreparedReport::relayout(const PageSetup &setup)
{
    layout_ = ReportLayout::compute(content_, setup);
    // Edits are keyed by page number, and the new layout may put other items on those pages, so
    // every edit is dropped.
    edits_.clear();
}

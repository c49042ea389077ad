/*
 * Keeps a pointer to a PreparedReport, copies the current page's items on refresh and paints them
 * scaled by the zoom inside a grey border with a dropped shadow; clicks are mapped back to report
 * pixels to find the item.
 */
#include "PageView.h"

#include "PagePainter.h"

#include <QMouseEvent>
#include <QPainter>

namespace
{

constexpr int border = 12; // grey around the page

} // namespace

PageView::PageView(QWidget *parent) : QWidget(parent)
{
    setBackgroundRole(QPalette::Dark);
    setAutoFillBackground(true);
}

void PageView::setReport(const PreparedReport *report)
{
    report_ = report;
    page_ = 0;
    highlight_.reset();
    refresh();
}

void PageView::showPage(int page)
{
    page_ = page;
    refresh();
}

void PageView::setZoom(double zoom)
{
    zoom_ = zoom;
    updateGeometry();
    resize(sizeHint());
    update();
}

void PageView::setHighlight(std::optional<ItemKey> key)
{
    highlight_ = key;
    update();
}

void PageView::refresh()
{
    items_.clear();
    // No report or an out-of-range page leaves the items empty, which paints a blank page.
    if (report_ && page_ >= 0 && page_ < report_->pageCount())
        items_ = report_->pageItems(page_);
    updateGeometry();
    resize(sizeHint());
    update();
}

QRectF PageView::pageRect() const
{
    // Without a report the default paper gives the size.
    const QSizeF size = report_ ? report_->setup().pageSize() : PageSetup{}.pageSize();
    return QRectF(QPointF(border, border), size * zoom_);
}

QSize PageView::sizeHint() const
{
    return pageRect().size().toSize() + QSize(2 * border, 2 * border);
}

void PageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRectF page = pageRect();
    painter.fillRect(page.translated(4, 4), Qt::black);
    painter.fillRect(page, Qt::white);
    if (items_.empty())
        return;
    // Items are in report pixels from the page's corner, so the painter is moved to the page and
    // scaled by the zoom.
    painter.translate(page.topLeft());
    painter.scale(zoom_, zoom_);
    PagePainter(painter).paint(painter, items_, highlight_);
}

std::optional<PageItem> PageView::itemAt(const QPoint &position) const
{
    // Undoes paintEvent's mapping: at zoom 2 a click at (112, 52) lands on (50, 20). The first
    // item containing the point wins.
    const QPointF onPage = (QPointF(position) - pageRect().topLeft()) / zoom_;
    for (const PageItem &item : items_)
        if (item.rect.contains(onPage))
            return item;
    return std::nullopt;
}

void PageView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    if (const auto item = itemAt(event->position().toPoint()))
        emit itemClicked(page_, *item);
}

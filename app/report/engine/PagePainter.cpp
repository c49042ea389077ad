/*
 * Builds each role's font and background once, then draws a page into a PageTarget in three
 * passes: every fill, one stroked path of all frames, then the texts through the ShapedTexts
 * cache. The fill list, the last page's frame rectangles and their path are mutable members kept
 * between calls, so paint changes state though it is const, and the frame path is rebuilt only
 * when the grid differs.
 */
#include "PagePainter.h"

#include "FrameLines.h"
#include "PageSetup.h"
#include "PainterTarget.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

using namespace reportstyle;

namespace
{

constexpr double frameWidth = 0.75;
constexpr double smallestScale = 0.2; // of the role's size
const QColor highlightColor(0xFF, 0xE0, 0x40);

} // namespace

PagePainter::PagePainter(const QPaintDevice *device)
{
    // Without a device 96 dpi is assumed. Sizes are scaled by 96 over the device's dpi so a text
    // covers the same number of report pixels on any device: a 10 pt font becomes 5 pt at 192 dpi.
    const double deviceDpi = device ? device->logicalDpiY() : 96;
    for (std::size_t r = 0; r < fonts_.size(); ++r) {
        backgrounds_[r] = background(static_cast<ItemRole>(r));
        fonts_[r] = reportstyle::font(static_cast<ItemRole>(r));
        fonts_[r].setPointSizeF(fonts_[r].pointSizeF() * PageSetup::pixelsPerInch / deviceDpi);
    }
}

PagePainter::PagePainter(const QPainter &painter) : PagePainter(painter.device()) {}

void PagePainter::paint(PageTarget &target, std::span<const PageItem> items,
                        const std::optional<ItemKey> &highlight) const
{
    // Backgrounds first, then every frame as one path, then the texts: a page of cells is a few
    // drawing operations rather than several per cell.
    std::vector<QRectF> frames;
    fills_.clear();
    for (const PageItem &item : items) {
        addBackground(item, highlight && *highlight == item.key);
        if (framed(item.key.role))
            frames.push_back(item.rect);
    }
    target.fillRects(fills_);
    // The pages of a long table repeat one grid, to the bit: its lines are worked out once.
    if (!std::equal(frames.begin(), frames.end(), lastFrames_.begin(), lastFrames_.end(),
                    sameRect)) {
        // Reached on the first page and whenever the framed rectangles differ in count or in any
        // coordinate; an unchanged grid reuses the stored path.
        lastFrameLines_ = frameLines(frames);
        lastFrames_ = std::move(frames);
    }
    target.strokePath(lastFrameLines_, frameWidth);
    for (const PageItem &item : items)
        paintText(target, item);
}

void PagePainter::paint(QPainter &painter, std::span<const PageItem> items,
                        const std::optional<ItemKey> &highlight) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterTarget target(painter);
    paint(target, items, highlight);
    painter.restore();
}

void PagePainter::addBackground(const PageItem &item, bool highlighted) const
{
    // A title's shadow is queued before its own fill so the fill covers it and only the offset
    // edge shows; the shadow stays even when the title is highlighted.
    if (item.key.role == ItemRole::Title)
        fills_.push_back({item.rect.translated(shadowOffset, shadowOffset), shadowColor});
    const QColor &fill =
        highlighted ? highlightColor : backgrounds_[static_cast<std::size_t>(item.key.role)];
    // A role whose background is an invalid colour gets no fill.
    if (fill.isValid())
        fills_.push_back({item.rect, fill});
}

void PagePainter::paintText(PageTarget &target, const PageItem &item) const
{
    const ItemRole role = item.key.role;
    QRectF textRect = item.rect;
    // Titles lose titlePadding on each side, framed cells lose cellGap, and other roles keep their
    // whole rectangle.
    if (role == ItemRole::Title)
        textRect.adjust(titlePadding, titlePadding, -titlePadding, -titlePadding);
    else if (framed(role))
        textRect.adjust(cellGap, cellGap, -cellGap, -cellGap);
    const auto roleIndex = static_cast<std::size_t>(role);
    const int flags = static_cast<int>(alignment(role));
    // Untouched texts wrap, breaking anywhere, in the role's own font; retyped texts get a copy of
    // that font shrunk until they fit on a single line.
    if (!item.edited) {
        shapedTexts_.draw(target, fonts_[roleIndex], static_cast<int>(roleIndex), textRect,
                          flags | Qt::TextWrapAnywhere, item.text);
        return;
    }
    QFont font = fonts_[roleIndex];
    shrinkToFit(target.device(), font, textRect, item.text);
    shapedTexts_.draw(target, font, static_cast<int>(roleIndex), textRect,
                      flags | Qt::TextSingleLine, item.text);
}

// A retyped text longer than its place is drawn smaller, on one line, rather than cut.
void PagePainter::shrinkToFit(const QPaintDevice *device, QFont &font, const QRectF &rect,
                              const QString &text)
{
    // Each step cuts the size by 10% until the text fits both ways, the 0.01 allowing for rounding
    // in the height. The last step may pass just below the floor: from 10 pt, fifteen steps give
    // about 2.06 pt, still above 2, so one more gives about 1.85 pt and the loop ends.
    const double smallest = font.pointSizeF() * smallestScale;
    while (font.pointSizeF() > smallest &&
           (QFontMetricsF(font, device).horizontalAdvance(text) > rect.width() ||
            QFontMetricsF(font, device).height() > rect.height() + 0.01))
        font.setPointSizeF(font.pointSizeF() * 0.9);
}

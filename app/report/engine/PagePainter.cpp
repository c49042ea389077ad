#include "PagePainter.h"

#include "FrameLines.h"
#include "PageSetup.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>

using namespace reportstyle;

namespace
{

constexpr double frameWidth = 0.75;
constexpr double smallestScale = 0.2; // of the role's size
const QColor highlightColor(0xFF, 0xE0, 0x40);

} // namespace

PagePainter::PagePainter(const QPainter &painter)
{
    const double deviceDpi = painter.device() ? painter.device()->logicalDpiY() : 96;
    for (std::size_t r = 0; r < fonts_.size(); ++r) {
        fonts_[r] = reportstyle::font(static_cast<ItemRole>(r));
        fonts_[r].setPointSizeF(fonts_[r].pointSizeF() * PageSetup::pixelsPerInch / deviceDpi);
    }
}

void PagePainter::paint(QPainter &painter, const std::vector<PageItem> &items,
                        const std::optional<ItemKey> &highlight) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    // Backgrounds first, then every frame as one path, then the texts: a page of cells is a few
    // drawing operations rather than several per cell.
    std::vector<QRectF> frames;
    for (const PageItem &item : items) {
        paintBackground(painter, item, highlight && *highlight == item.key);
        if (framed(item.key.role))
            frames.push_back(item.rect);
    }
    painter.strokePath(frameLines(frames), QPen(Qt::black, frameWidth));
    painter.setPen(Qt::black);
    for (const PageItem &item : items)
        paintText(painter, item);
    painter.restore();
}

void PagePainter::paintBackground(QPainter &painter, const PageItem &item, bool highlighted) const
{
    if (item.key.role == ItemRole::Title)
        painter.fillRect(item.rect.translated(shadowOffset, shadowOffset), shadowColor);
    const QColor fill = highlighted ? highlightColor : background(item.key.role);
    if (fill.isValid())
        painter.fillRect(item.rect, fill);
}

void PagePainter::paintText(QPainter &painter, const PageItem &item) const
{
    const ItemRole role = item.key.role;
    QRectF textRect = item.rect;
    if (role == ItemRole::Title)
        textRect.adjust(titlePadding, titlePadding, -titlePadding, -titlePadding);
    else if (framed(role))
        textRect.adjust(cellGap, cellGap, -cellGap, -cellGap);
    const auto roleIndex = static_cast<std::size_t>(role);
    const int flags = static_cast<int>(alignment(role));
    if (!item.edited) {
        shapedTexts_.draw(painter, fonts_[roleIndex], static_cast<int>(roleIndex), textRect,
                          flags | Qt::TextWrapAnywhere, item.text);
        return;
    }
    QFont font = fonts_[roleIndex];
    shrinkToFit(painter, font, textRect, item.text);
    painter.setFont(font);
    painter.drawText(textRect, flags | Qt::TextSingleLine | Qt::TextDontClip, item.text);
}

// A retyped text longer than its place is drawn smaller, on one line, rather than cut.
void PagePainter::shrinkToFit(const QPainter &painter, QFont &font, const QRectF &rect,
                              const QString &text)
{
    const double smallest = font.pointSizeF() * smallestScale;
    while (font.pointSizeF() > smallest &&
           (QFontMetricsF(font, painter.device()).horizontalAdvance(text) > rect.width() ||
            QFontMetricsF(font, painter.device()).height() > rect.height() + 0.01))
        font.setPointSizeF(font.pointSizeF() * 0.9);
}

// Where PagePainter's drawing goes: a QPainter (screen, printing, thumbnails) or the PDF writer.
// PagePainter decides what a page shows; a target only knows how to put it down. Coordinates
// are report pixels on the page, y downwards.
#pragma once

#include "ShapedTexts.h"

#include <QColor>
#include <QPainterPath>
#include <QRectF>

#include <memory>
#include <span>

class QPaintDevice;

// Whether two rectangles are the same to the bit; QRectF's == allows for rounding. Pages of one
// table repeat their grid exactly, which lets what is made of it be kept from page to page.
inline bool sameRect(const QRectF &a, const QRectF &b)
{
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// A rectangle filled with a colour.
struct Fill {
    QRectF rect;
    QColor color;
    bool operator==(const Fill &other) const
    {
        return color == other.color && sameRect(rect, other.rect);
    }
};

class PageTarget
{
  public:
    virtual ~PageTarget() = default;

    // The device whose resolution texts are shaped for.
    virtual const QPaintDevice *device() const = 0;

    // Fills the rectangles one after the other.
    virtual void fillRects(std::span<const Fill> fills) = 0;
    // Strokes the path in black with a pen of the given width.
    virtual void strokePath(const QPainterPath &path, double width) = 0;
    // Until endClip, nothing is drawn outside the rectangle (as well as any outer clip).
    virtual void beginClip(const QRectF &rect) = 0;
    virtual void endClip() = 0;
    // Draws the shaped text in black with its rectangle's top left corner at origin.
    virtual void drawText(const std::shared_ptr<const ShapedText> &text, const QPointF &origin) = 0;
};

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

// A rectangle filled with a colour.
struct Fill {
    QRectF rect;
    QColor color;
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

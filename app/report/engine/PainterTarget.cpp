/*
 * Forwards each drawing call to the wrapped QPainter; a clip is a save and restore pair on it, so
 * each beginClip needs its endClip and clips nest.
 */
#include "PainterTarget.h"

#include <QPainter>

const QPaintDevice *PainterTarget::device() const
{
    return painter_.device();
}

void PainterTarget::fillRects(std::span<const Fill> fills)
{
    for (const Fill &fill : fills)
        painter_.fillRect(fill.rect, fill.color);
}

void PainterTarget::strokePath(const QPainterPath &path, double width)
{
    painter_.strokePath(path, QPen(Qt::black, width));
}

void PainterTarget::beginClip(const QRectF &rect)
{
    painter_.save();
    painter_.setClipRect(rect, Qt::IntersectClip);
}

void PainterTarget::endClip()
{
    painter_.restore();
}

void PainterTarget::drawText(const std::shared_ptr<const ShapedText> &text, const QPointF &origin)
{
    painter_.setPen(Qt::black);
    // A text without a QTextLayout carries one plain line; its offset plus its baseline gives the
    // baseline point that drawText expects.
    if (!text->layout) {
        // Through the painter's own shaping, which lays out a plain line as QTextLayout does and
        // draws it to the same pixels.
        const PlainLine &line = text->plainLine;
        painter_.setFont(line.font->font);
        painter_.drawText(origin + text->lineOffsets.front() + QPointF(0, line.baseline),
                          *line.text);
        return;
    }
    // Every laid-out line is drawn at the origin shifted by its own offset.
    for (int i = 0; i < text->layout->lineCount(); ++i)
        text->layout->lineAt(i).draw(&painter_, origin + text->lineOffsets[static_cast<size_t>(i)]);
}

// Puts a page's drawing on a QPainter: the preview, thumbnails and printing.
#pragma once

#include "PageTarget.h"

class QPainter;

class PainterTarget : public PageTarget
{
  public:
    explicit PainterTarget(QPainter &painter) : painter_(painter) {}

    const QPaintDevice *device() const override;
    void fillRects(std::span<const Fill> fills) override;
    void strokePath(const QPainterPath &path, double width) override;
    void beginClip(const QRectF &rect) override;
    void endClip() override;
    void drawText(const std::shared_ptr<const ShapedText> &text, const QPointF &origin) override;

  private:
    QPainter &painter_;
};

// Decides what one page shows — fills, frames, texts with their fonts and places, clipping of
// overflowing texts, retyped texts shrunk to fit — and hands it to a target (a QPainter, or the
// PDF writer), in report pixels: the target maps report pixels to its device, and the fonts are
// sized so that a text is as wide, relative to its cell, as when the page was laid out. One
// painter drawing many pages shapes each distinct text once.
#pragma once

#include "PageItem.h"
#include "PageTarget.h"
#include "ShapedTexts.h"

#include <QColor>
#include <QFont>
#include <QPainterPath>

#include <array>
#include <optional>
#include <span>
#include <vector>

class QPainter;
class QPaintDevice;

class PagePainter
{
  public:
    // Fonts sized for the device's resolution; the painter's device when given a painter.
    explicit PagePainter(const QPaintDevice *device);
    explicit PagePainter(const QPainter &painter);

    // highlight, when given, is drawn marked (a found text).
    void paint(PageTarget &target, std::span<const PageItem> items,
               const std::optional<ItemKey> &highlight = std::nullopt) const;
    void paint(QPainter &painter, std::span<const PageItem> items,
               const std::optional<ItemKey> &highlight = std::nullopt) const;
    // The font of each role, sized for the device.
    const std::array<QFont, 6> &fonts() const { return fonts_; }

  private:
    void addBackground(const PageItem &item, bool highlighted) const;
    void paintText(PageTarget &target, const PageItem &item) const;
    static void shrinkToFit(const QPaintDevice *device, QFont &font, const QRectF &rect,
                            const QString &text);

    std::array<QFont, 6> fonts_;
    std::array<QColor, 6> backgrounds_; // by role: looked up for every text of every page
    mutable ShapedTexts shapedTexts_;
    mutable std::vector<Fill> fills_;        // of the page being drawn, kept for their storage
    mutable std::vector<QRectF> lastFrames_; // of the page drawn last
    mutable QPainterPath lastFrameLines_;
};

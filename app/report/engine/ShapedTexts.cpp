#include "ShapedTexts.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <cmath>

namespace
{

// Enough for the distinct texts of many pages (a shaped text takes about 1.6 KB, so the cache
// stays under 100 MB); a report with more starts afresh.
constexpr qsizetype capacity = 50000;

} // namespace

// Texts that need more than wrapping (line breaks, tabs) or that shape right to left are left to
// QPainter, which handles them all.
bool ShapedTexts::drawsPlainly(const QString &text)
{
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (unit < 0x20 || unit >= 0x0590)
            return false;
    }
    return true;
}

// Breaks the text into lines as QPainter does for a text wrapped anywhere: lines as wide as the
// rectangle, each on a whole pixel below the last, none begun once the rectangle is full.
std::shared_ptr<const ShapedTexts::Shaped> ShapedTexts::shape(const QFont &font,
                                                              const QPaintDevice *device,
                                                              const QRectF &rect,
                                                              const QString &text)
{
    auto shaped = std::make_shared<Shaped>();
    shaped->layout = std::make_unique<QTextLayout>(text, font, const_cast<QPaintDevice *>(device));
    QTextLayout &layout = *shaped->layout;
    layout.setCacheEnabled(true); // keeps the shaped glyphs for every later draw
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(layout.font(), device).leading();
    shaped->height = -leading;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(std::max(0.0, rect.width()));
        shaped->height = std::ceil(shaped->height + leading);
        line.setPosition(QPointF(0, shaped->height));
        shaped->height += line.ascent() + line.descent();
        shaped->width = std::max(shaped->width, line.naturalTextWidth());
        if (shaped->height >= rect.height())
            break;
    }
    layout.endLayout();
    return shaped;
}

void ShapedTexts::draw(QPainter &painter, const QFont &font, int fontKey, const QRectF &rect,
                       int flags, const QString &text)
{
    if (text.isEmpty())
        return;
    if (!drawsPlainly(text)) {
        painter.setFont(font);
        painter.drawText(rect, flags, text);
        return;
    }
    Key key{text, fontKey, rect.width(), rect.height()};
    auto found = shaped_.constFind(key);
    if (found == shaped_.constEnd()) {
        if (shaped_.size() >= capacity)
            shaped_.clear();
        found = shaped_.insert(key, shape(font, painter.device(), rect, text));
    }
    const Shaped &shaped = *found.value();

    double yOffset = 0;
    if (flags & Qt::AlignBottom)
        yOffset = rect.height() - shaped.height;
    else if (flags & Qt::AlignVCenter)
        yOffset = (rect.height() - shaped.height) / 2;
    const auto xOffset = [&](double width) {
        if (flags & Qt::AlignRight)
            return rect.width() - width;
        if (flags & Qt::AlignHCenter)
            return (rect.width() - width) / 2;
        return 0.0;
    };
    const QRectF bounds(rect.x() + xOffset(shaped.width), rect.y() + yOffset, shaped.width,
                        shaped.height);
    const bool clipped = !rect.contains(bounds);
    if (clipped) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    for (int i = 0; i < shaped.layout->lineCount(); ++i) {
        const QTextLine line = shaped.layout->lineAt(i);
        line.draw(&painter,
                  QPointF(rect.x() + xOffset(line.horizontalAdvance()), rect.y() + yOffset));
    }
    if (clipped)
        painter.restore();
}

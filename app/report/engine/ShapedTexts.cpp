#include "ShapedTexts.h"

#include "HarfBuzzFace.h"
#include "PainterTarget.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <atomic>
#include <cmath>

namespace
{

// Enough for the distinct texts of many pages (a shaped text takes about 1.6 KB, so the cache
// stays under 100 MB); a report with more starts afresh.
constexpr qsizetype capacity = 50000;

// Line breaks in the text break its lines as QPainter::drawText breaks them; on a single line
// they are spaces.
QString laidOutText(const QString &text, bool singleLine)
{
    QString laidOut = text;
    const QChar lineBreak = singleLine ? QChar(u' ') : QChar(QChar::LineSeparator);
    for (QChar &c : laidOut)
        if (c == u'\n')
            c = lineBreak;
    return laidOut;
}

// Characters that shape alone, one glyph each, advancing by their own width: as the layout
// measures them (no kerning; fonts whose shaping joins letters take no plain path).
constexpr char16_t plainEnd = 0x0590;
bool shapesAlone(char16_t unit)
{
    return unit >= 0x20 && unit < plainEnd && !(unit >= 0x0300 && unit < 0x0370);
}

// QRectF(QPointF(), room).contains(bounds), asked for every cell of a report: spelled out for
// the usual sizes, left to Qt for the empty and negative ones.
bool holds(const QSizeF &room, const QRectF &bounds)
{
    if (room.width() <= 0 || room.height() <= 0 || bounds.width() <= 0 || bounds.height() <= 0)
        return QRectF(QPointF(), room).contains(bounds);
    return bounds.left() >= 0 && bounds.right() <= room.width() && bounds.top() >= 0 &&
           bounds.bottom() <= room.height();
}

} // namespace

PlainFont &ShapedTexts::plainFont(const QFont &font, int fontKey, const QPaintDevice *device)
{
    // The last font asked for is most often asked for again.
    for (auto plain = plainFonts_.rbegin(); plain != plainFonts_.rend(); ++plain)
        if (plain->fontKey == fontKey && plain->pointSize == font.pointSizeF() &&
            plain->device == device)
            return *plain;
    static std::atomic<std::uint64_t> lastId = 0;
    const QFont deviceFont(font, device);
    const QRawFont raw = QRawFont::fromFont(deviceFont);
    plainFonts_.push_back({++lastId, fontKey, font.pointSizeF(), device, font, raw,
                           HarfBuzzFace(raw).joinsGlyphs(), raw.ascent(), raw.descent(),
                           raw.pixelSize(), font.underline(), std::vector<quint32>(plainEnd, 0),
                           std::vector<qint64>(plainEnd, -1)});
    return plainFonts_.back();
}

// The text as one line of glyphs from the font's character map; false where a character needs
// shaping with its neighbours, is missing from the font, or the text would wrap.
bool ShapedTexts::shapePlainLine(PlainFont &font, const QRectF &rect, int flags,
                                 const QString &text)
{
    if (font.joinsGlyphs || text.back() == u' ')
        return false; // trailing spaces do not count towards the line's width
    if (!plain_ || plain_.use_count() > 1) {
        auto made = std::make_shared<ShapedText>();
        plainText_ = made.get();
        plain_ = std::move(made);
    }
    qint64 x = 0; // in 1/64 pixel
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (!shapesAlone(unit))
            return false;
        if (font.advances[unit] < 0) {
            quint32 glyph = 0;
            int count = 1;
            font.raw.glyphIndexesForChars(&c, 1, &glyph, &count);
            QPointF advance;
            font.raw.advancesForGlyphIndexes(&glyph, &advance, 1);
            font.glyphs[unit] = glyph;
            font.advances[unit] = qRound64(advance.x() * 64);
        }
        if (font.glyphs[unit] == 0)
            return false;
        x += font.advances[unit];
    }
    const bool singleLine = flags & Qt::TextSingleLine;
    if (!singleLine && x > qRound64(std::max(0.0, rect.width()) * 64))
        return false;
    PlainLine &line = plainText_->plainLine;
    line.font = &font;
    line.text = &text;
    line.baseline = font.ascent;
    const double width = x / 64.0;
    plainText_->lineOffsets.clear();
    place(*plainText_, std::span(&width, 1), width, line.baseline + font.descent, rect, flags);
    return true;
}

// Breaks the text into lines as QPainter does for a text wrapped anywhere: lines as wide as the
// rectangle, each on a whole pixel below the last, none begun once the rectangle is full. Then
// aligns every line in the rectangle.
std::shared_ptr<const ShapedText> ShapedTexts::shape(const QFont &font, const QPaintDevice *device,
                                                     const QRectF &rect, int flags,
                                                     const QString &text)
{
    const bool singleLine = flags & Qt::TextSingleLine;
    auto shaped = std::make_shared<ShapedText>();
    shaped->layout = std::make_unique<QTextLayout>(laidOutText(text, singleLine), font,
                                                   const_cast<QPaintDevice *>(device));
    QTextLayout &layout = *shaped->layout;
    layout.setCacheEnabled(true); // keeps the shaped glyphs for every later draw
    QTextOption option;
    option.setWrapMode(singleLine ? QTextOption::NoWrap : QTextOption::WrapAnywhere);
    layout.setTextOption(option);
    const double leading = QFontMetricsF(layout.font(), device).leading();
    double height = -leading;
    double width = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (!singleLine)
            line.setLineWidth(std::max(0.0, rect.width()));
        height = std::ceil(height + leading);
        line.setPosition(QPointF(0, height));
        height += line.ascent() + line.descent();
        width = std::max(width, line.naturalTextWidth());
        if (singleLine || height >= rect.height())
            break;
    }
    layout.endLayout();
    std::vector<double> lineAdvances;
    for (int i = 0; i < layout.lineCount(); ++i)
        lineAdvances.push_back(layout.lineAt(i).horizontalAdvance());
    place(*shaped, lineAdvances, width, height, rect, flags);
    return shaped;
}

// Aligns every line in the rectangle; a text that does not fit is clipped, unless it is a single
// line (a retyped text shrunk to fit).
void ShapedTexts::place(ShapedText &shaped, std::span<const double> lineAdvances, double width,
                        double height, const QRectF &rect, int flags)
{
    double yOffset = 0;
    if (flags & Qt::AlignBottom)
        yOffset = rect.height() - height;
    else if (flags & Qt::AlignVCenter)
        yOffset = (rect.height() - height) / 2;
    const auto xOffset = [&](double lineWidth) {
        if (flags & Qt::AlignRight)
            return rect.width() - lineWidth;
        if (flags & Qt::AlignHCenter)
            return (rect.width() - lineWidth) / 2;
        return 0.0;
    };
    for (const double advance : lineAdvances)
        shaped.lineOffsets.emplace_back(xOffset(advance), yOffset);
    const QRectF bounds(xOffset(width), yOffset, width, height);
    shaped.overflows = !(flags & Qt::TextSingleLine) && !holds(rect.size(), bounds);
}

void ShapedTexts::draw(PageTarget &target, const QFont &font, int fontKey, const QRectF &rect,
                       int flags, const QString &text)
{
    if (text.isEmpty())
        return;
    // Plain lines are quicker to shape than to look up, and most of a long report's texts are
    // numbers seen once.
    if (shapePlainLine(plainFont(font, fontKey, target.device()), rect, flags, text)) {
        drawShaped(target, plain_, rect);
        return;
    }
    Key key{text, fontKey, font.pointSizeF(), rect.width(), rect.height(), flags};
    auto found = shaped_.constFind(key);
    if (found == shaped_.constEnd()) {
        if (shaped_.size() >= capacity)
            shaped_.clear();
        found = shaped_.insert(key, shape(font, target.device(), rect, flags, text));
    }
    drawShaped(target, found.value(), rect);
}

void ShapedTexts::drawShaped(PageTarget &target, const std::shared_ptr<const ShapedText> &shaped,
                             const QRectF &rect)
{
    if (shaped->overflows)
        target.beginClip(rect);
    target.drawText(shaped, rect.topLeft());
    if (shaped->overflows)
        target.endClip();
}

void ShapedTexts::draw(QPainter &painter, const QFont &font, int fontKey, const QRectF &rect,
                       int flags, const QString &text)
{
    PainterTarget target(painter);
    draw(target, font, fontKey, rect, flags, text);
}

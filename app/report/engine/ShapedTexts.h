// Draws texts wrapped anywhere in a rectangle, as QPainter::drawText(rect, flags, text) draws
// them, but shapes each distinct text once: a long report repeats the same numbers and labels on
// thousands of pages, and shaping them again for every page is most of the cost of drawing.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>
#include <vector>

class PageTarget;
class QPainter;
class QPaintDevice;

// A text shaped and placed in its rectangle: where each line goes relative to the rectangle's
// top left corner, and whether it must be clipped to the rectangle. A plain text that fits on one
// line (most numbers and labels) is its glyphs alone; any other text is a laid-out QTextLayout.
struct ShapedText {
    std::unique_ptr<QTextLayout> layout; // its lines placed from its origin; none for a plain line
    QGlyphRun plainLine;                 // a plain line's glyphs, placed from its origin
    QString plainText;                   // and its characters, one for each glyph
    QFont font;                          // it is drawn in
    std::vector<QPointF> lineOffsets;    // per line, added to the line's own position
    bool overflows = false;
};

class ShapedTexts
{
  public:
    // flags: an alignment and either Qt::TextWrapAnywhere or Qt::TextSingleLine (a single line
    // is never clipped). fontKey names the font among the caller's.
    void draw(PageTarget &target, const QFont &font, int fontKey, const QRectF &rect, int flags,
              const QString &text);
    void draw(QPainter &painter, const QFont &font, int fontKey, const QRectF &rect, int flags,
              const QString &text);

  private:
    struct Key {
        QString text;
        int fontKey;
        double pointSize;
        double width;
        double height;
        int flags;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.fontKey, key.pointSize, key.width, key.height,
                          key.flags);
    }

    // A font's glyphs and advances (in 1/64 pixel, as Qt's layout adds them) for the characters
    // that shape alone, looked up as they are first needed.
    struct PlainFont {
        int fontKey;
        double pointSize;
        const QPaintDevice *device;
        QFont font;
        QRawFont raw;
        std::vector<quint32> glyphs;  // 0 where not looked up yet or missing
        std::vector<qint64> advances; // -1 where not looked up yet
    };

    PlainFont &plainFont(const QFont &font, int fontKey, const QPaintDevice *device);
    static std::shared_ptr<ShapedText> shapePlainLine(PlainFont &font, const QRectF &rect,
                                                      int flags, const QString &text);
    static std::shared_ptr<const ShapedText> shape(const QFont &font, const QPaintDevice *device,
                                                   const QRectF &rect, int flags,
                                                   const QString &text);
    static void drawShaped(PageTarget &target, const std::shared_ptr<const ShapedText> &shaped,
                           const QRectF &rect);
    static void place(ShapedText &shaped, const std::vector<double> &lineAdvances, double width,
                      double height, const QRectF &rect, int flags);

    QHash<Key, std::shared_ptr<const ShapedText>> shaped_;
    std::vector<PlainFont> plainFonts_;
};

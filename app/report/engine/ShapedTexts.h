// Draws texts wrapped anywhere in a rectangle, as QPainter::drawText(rect, flags, text) draws
// them, but shapes each distinct text once: a long report repeats the same numbers and labels on
// thousands of pages, and shaping them again for every page is most of the cost of drawing.
#pragma once

#include <QFont>
#include <QHash>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <cstdint>
#include <deque>
#include <memory>
#include <span>
#include <vector>

class PageTarget;
class QPainter;
class QPaintDevice;

// A font as plain lines are shaped in: its glyphs and advances (in 1/64 pixel, as Qt's layout
// adds them) for the characters that shape alone, looked up as they are first needed.
struct PlainFont {
    // Never the same for two fonts of a process, so that a target may key what it keeps of the
    // font's texts by it.
    std::uint64_t id;
    int fontKey;
    double pointSize;
    const QPaintDevice *device;
    QFont font;       // as the caller gave it
    QRawFont raw;     // at the device's resolution
    bool joinsGlyphs; // shaping may join letters: no text of it is plain
    // Of `raw`, asked for every text drawn, and each a call into the font engine.
    double ascent;
    double descent;
    double pixelSize;
    bool underline;               // of `font`
    std::vector<quint32> glyphs;  // by character, 0 where not looked up yet or missing
    std::vector<qint64> advances; // by character, -1 where not looked up yet
};

// A text on one line whose characters each have a glyph of their own: the glyph of each
// character of `text` is font->glyphs[character], the next glyph standing font->advances
// [character] / 64 pixels further on.
struct PlainLine {
    const PlainFont *font = nullptr;
    const QString *text = nullptr; // the caller's, while the line is drawn
    double baseline = 0;           // below the line's top
};

// A text shaped and placed in its rectangle: where each line goes relative to the rectangle's
// top left corner, and whether it must be clipped to the rectangle. A plain text that fits on one
// line (most numbers and labels) is its glyphs alone; any other text is a laid-out QTextLayout.
struct ShapedText {
    std::unique_ptr<QTextLayout> layout; // its lines placed from its origin; none for a plain line
    PlainLine plainLine;
    std::vector<QPointF> lineOffsets; // per line, added to the line's own position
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

    PlainFont &plainFont(const QFont &font, int fontKey, const QPaintDevice *device);
    // Shapes into plain_, reused from text to text while no target keeps it.
    bool shapePlainLine(PlainFont &font, const QRectF &rect, int flags, const QString &text);
    static std::shared_ptr<const ShapedText> shape(const QFont &font, const QPaintDevice *device,
                                                   const QRectF &rect, int flags,
                                                   const QString &text);
    static void drawShaped(PageTarget &target, const std::shared_ptr<const ShapedText> &shaped,
                           const QRectF &rect);
    static void place(ShapedText &shaped, std::span<const double> lineAdvances, double width,
                      double height, const QRectF &rect, int flags);

    QHash<Key, std::shared_ptr<const ShapedText>> shaped_;
    std::deque<PlainFont> plainFonts_; // stay in place for the plain lines that point to them
    // Passed to targets as it is: a conversion to a pointer to const, for every text, would
    // count references up and down.
    std::shared_ptr<const ShapedText> plain_;
    ShapedText *plainText_ = nullptr; // the same, to shape into
};

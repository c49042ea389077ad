// Draws texts wrapped anywhere in a rectangle, as QPainter::drawText(rect, flags, text) draws
// them, but shapes each distinct text once: a long report repeats the same numbers and labels on
// thousands of pages, and shaping them again for every page is most of the cost of drawing.
#pragma once

#include <QFont>
#include <QHash>
#include <QRectF>
#include <QString>
#include <QTextLayout>

#include <memory>

class QPainter;
class QPaintDevice;

class ShapedTexts
{
  public:
    // flags: an alignment and Qt::TextWrapAnywhere. fontKey names the font among the caller's.
    void draw(QPainter &painter, const QFont &font, int fontKey, const QRectF &rect, int flags,
              const QString &text);

  private:
    struct Key {
        QString text;
        int fontKey;
        double width;
        double height;
        bool operator==(const Key &) const = default;
    };
    friend size_t qHash(const Key &key, size_t seed)
    {
        return qHashMulti(seed, key.text, key.fontKey, key.width, key.height);
    }
    struct Shaped {
        std::unique_ptr<QTextLayout> layout; // its lines placed from its origin
        double width = 0;                    // of the widest line
        double height = 0;
    };

    static std::shared_ptr<const Shaped> shape(const QFont &font, const QPaintDevice *device,
                                               const QRectF &rect, const QString &text);
    static bool drawsPlainly(const QString &text);

    QHash<Key, std::shared_ptr<const Shaped>> shaped_;
};

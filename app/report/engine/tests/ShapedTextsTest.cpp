// Shaped once and drawn from the cache, a text must come out exactly as QPainter::drawText draws
// it: the same pixels for every alignment, for wrapped, overflowing and underlined texts, and at
// the enlarged scale of printing.
#include "ShapedTexts.h"
#include "ReportStyle.h"

#include <QFontDatabase>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

struct Case {
    const char *name;
    ItemRole role;
    QRectF rect;
    Qt::Alignment alignment;
    const char *text;
};

const Case cases[] = {
    {"number right", ItemRole::Cell, {10, 10, 60, 18}, Qt::AlignRight | Qt::AlignVCenter, "-0.125"},
    {"label centred", ItemRole::ColumnLabel, {5, 40, 90, 18}, Qt::AlignCenter, "Sig. (2-tailed)"},
    {"greek left",
     ItemRole::RowLabel,
     {3, 70, 120, 18},
     Qt::AlignLeft | Qt::AlignVCenter,
     "Αντικείμενο 12"},
    {"wrapped caption",
     ItemRole::Caption,
     {0, 95, 110, 60},
     Qt::AlignLeft | Qt::AlignVCenter,
     "Πίνακας με λεζάντα πολύ μεγαλύτερη από τη θέση της"},
    {"overflowing cell",
     ItemRole::Cell,
     {20, 160, 30, 16},
     Qt::AlignRight | Qt::AlignVCenter,
     "123456789.123456"},
    {"wrapped title",
     ItemRole::Title,
     {0, 180, 140, 70},
     Qt::AlignCenter,
     "Αριθμητικά Αποτελέσματα της Ανάλυσης"},
    {"page number", ItemRole::Footer, {0, 255, 150, 20}, Qt::AlignCenter, "-12-"},
};

QImage drawn(double scale, const std::function<void(QPainter &, const Case &, const QFont &)> &draw)
{
    QImage image(QSize(160, 280) * scale, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(scale, scale);
    for (const Case &c : cases) {
        QFont font = reportstyle::font(c.role);
        font.setPointSizeF(font.pointSizeF() / scale);
        draw(painter, c, font);
    }
    return image;
}

} // namespace

TEST(ShapedTexts, DrawsWhatThePainterDraws)
{
    for (const double scale : {1.0, 2.5}) {
        ShapedTexts shaped;
        const QImage expected =
            drawn(scale, [](QPainter &painter, const Case &c, const QFont &font) {
                painter.setFont(font);
                painter.drawText(c.rect, static_cast<int>(c.alignment) | Qt::TextWrapAnywhere,
                                 QString::fromUtf8(c.text));
            });
        // Twice over the same cache: the second time every text comes shaped from it.
        for (int pass = 0; pass < 2; ++pass) {
            const QImage image =
                drawn(scale, [&](QPainter &painter, const Case &c, const QFont &font) {
                    shaped.draw(painter, font, static_cast<int>(c.role), c.rect,
                                static_cast<int>(c.alignment) | Qt::TextWrapAnywhere,
                                QString::fromUtf8(c.text));
                });
            EXPECT_TRUE(image == expected) << "scale " << scale << " pass " << pass;
        }
    }
}

// Where a font joins letters (here the fi and ffi ligatures of a URW face), a text is not its
// characters' glyphs side by side: it must still come out as the painter shapes it.
TEST(ShapedTexts, AFontThatJoinsLettersIsShapedAsThePainterShapesIt)
{
    if (!QFontDatabase::hasFamily(QStringLiteral("Nimbus Roman")))
        GTEST_SKIP() << "no font with ligatures installed";
    QFont font(QStringLiteral("Nimbus Roman"));
    font.setPointSizeF(14);
    font.setKerning(false);
    const QRectF rect(0, 0, 150, 30);
    const QString text = QStringLiteral("office fix");
    const auto image = [&](const std::function<void(QPainter &)> &draw) {
        QImage drawn(160, 40, QImage::Format_ARGB32_Premultiplied);
        drawn.fill(Qt::white);
        QPainter painter(&drawn);
        painter.setRenderHint(QPainter::TextAntialiasing);
        draw(painter);
        return drawn;
    };
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWrapAnywhere;
    const QImage expected = image([&](QPainter &painter) {
        painter.setFont(font);
        painter.drawText(rect, flags, text);
    });
    ShapedTexts shaped;
    EXPECT_TRUE(expected == image([&](QPainter &painter) {
                    shaped.draw(painter, font, 0, rect, flags, text);
                }));
}

/*
 * Draws the preview's two custom icons as pixmaps. drawnIcon paints each one on a transparent
 * 32-pixel square with antialiasing, and ends the painter before the pixmap becomes an icon.
 * drawCaption sets a small bold font and centres a word in a box.
 */
#include "PreviewIcons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace
{

constexpr int size = 32;
const QColor ink(0x30, 0x30, 0x30);

// An icon drawn by `paint` on a clear, antialiased square.
template <typename Paint> QIcon drawnIcon(Paint &&paint)
{
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // The painter is ended before the pixmap is handed to QIcon, so the painting is finished
    // first.
    painter.end();
    return QIcon(pixmap);
}

// A short word centred in `box`, in the small bold type of the icons' captions.
void drawCaption(QPainter &painter, const QRectF &box, const QString &word)
{
    QFont font = painter.font();
    font.setPixelSize(9);
    font.setBold(true);
    painter.setFont(font);
    painter.drawText(box, Qt::AlignCenter, word);
}

} // namespace

QIcon quickExportIcon()
{
    return drawnIcon([](QPainter &painter) {
        QPainterPath page;
        // The outline's top right corner is cut from (20.5, 2.5) to (26.5, 8.5); the polyline
        // below draws the fold of that corner.
        page.moveTo(6.5, 2.5);
        page.lineTo(20.5, 2.5);
        page.lineTo(26.5, 8.5);
        page.lineTo(26.5, 29.5);
        page.lineTo(6.5, 29.5);
        page.closeSubpath();
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(Qt::white);
        painter.drawPath(page);
        painter.drawPolyline(QPolygonF({{20.5, 2.5}, {20.5, 8.5}, {26.5, 8.5}}));
        const QRectF band(3, 14, 26, 11);
        // The band is filled without an outline; the white pen set afterwards colours only the
        // caption.
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0xc0, 0x20, 0x20));
        painter.drawRoundedRect(band, 2, 2);
        painter.setPen(Qt::white);
        drawCaption(painter, band, QStringLiteral("PDF"));
    });
}

QIcon actualSizeIcon()
{
    return drawnIcon([](QPainter &painter) {
        painter.setPen(QPen(ink, 3, Qt::SolidLine, Qt::RoundCap));
        // The handle is drawn before the lens, so the lens's white fill covers the handle's inner
        // end.
        painter.drawLine(QPointF(20, 20), QPointF(28.5, 28.5));
        painter.setPen(QPen(ink, 1.5));
        painter.setBrush(Qt::white);
        const QRectF lens(2.5, 2.5, 21, 21);
        painter.drawEllipse(lens);
        drawCaption(painter, lens, QStringLiteral("1:1"));
    });
}

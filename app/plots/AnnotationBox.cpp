/*
 * Draws the annotation box as a QCustomPlot layerable, in an 8-point copy of the plot's font. The
 * box is the text's size plus 3 pixels of padding on each side, but never smaller than
 * minimumSize_. rect() measures with plain font metrics; draw measures against the painter's
 * device, so the drawn box fits the device it is drawn on.
 */
#include "AnnotationBox.h"

namespace plots
{

namespace
{

constexpr double kTextPadding = 3;

} // namespace

AnnotationBox::AnnotationBox(QCustomPlot *plot, const QString &layer)
    : QCPLayerable(plot, layer), font_(plot->font())
{
    setObjectName(QStringLiteral("ChartTool2"));
    font_.setPointSize(8);
}

QRectF AnnotationBox::rect(const QFontMetricsF &metrics) const
{
    // Example: text measuring 40 by 12 gives 46 by 18. With the default minimum of 85 by 15, the
    // box is 85 by 18.
    const QSizeF text = metrics.size(0, text_) + QSizeF(2 * kTextPadding, 2 * kTextPadding);
    return QRectF(topLeft_, minimumSize_.expandedTo(text));
}

QRectF AnnotationBox::rect() const
{
    return rect(QFontMetricsF(font_));
}

QColor AnnotationBox::fillColour() const
{
    QColor fill(Qt::white);
    // kTransparencyPercent of 75 gives an alpha of 0.25, a mostly transparent white.
    fill.setAlphaF(1.0 - kTransparencyPercent / 100.0);
    return fill;
}

QRect AnnotationBox::clipRect() const
{
    // Clips to the whole plot viewport, not to one axis rectangle, so the box can sit anywhere in
    // the chart.
    return mParentPlot->viewport();
}

void AnnotationBox::applyDefaultAntialiasingHint(QCPPainter *painter) const
{
    applyAntialiasingHint(painter, mAntialiased, QCP::aeOther);
}

void AnnotationBox::draw(QCPPainter *painter)
{
    // A box without text draws nothing at all, not even an empty frame.
    if (text_.isEmpty())
        return;
    painter->setFont(font_);
    const QRectF box = rect(QFontMetricsF(font_, painter->device()));
    painter->setPen(QPen(Qt::gray, 1));
    painter->setBrush(fillColour());
    painter->drawRect(box);
    painter->setPen(Qt::black);
    painter->drawText(box.adjusted(kTextPadding, kTextPadding, -kTextPadding, -kTextPadding),
                      Qt::AlignLeft | Qt::AlignTop, text_);
}

} // namespace plots

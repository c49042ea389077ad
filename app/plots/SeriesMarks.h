// The point labels ("marks") of every series on a chart, drawn above the series, each with a plain
// line to its point. The user may drag a label; its line follows. Labels may show the points'
// object names, and may be placed where they cover no other label, point or axis label.
#pragma once

#include <qcustomplot.h>

#include <QFont>
#include <QRectF>

#include <functional>
#include <optional>
#include <vector>

namespace plots
{

class PointSeries;

struct MarkRef {
    PointSeries *series = nullptr;
    int index = -1;
};

class SeriesMarks : public QCPLayerable
{
    Q_OBJECT
  public:
    // Up to this many points on the chart every label is drawn; beyond it, labels are drawn for
    // the points in view once fewer than the second number are in view.
    static constexpr int kEveryLabelLimit = 5000;
    static constexpr int kLabelsInViewLimit = 2000;
    // Placing compares every label with those placed before it: beyond this many, labels stay
    // above their points.
    static constexpr int kPlacedLabelLimit = 1000;
    // What labels should not cover besides points and other labels, in pixels.
    using KeepClear = std::function<std::vector<QRectF>()>;

    SeriesMarks(QCustomPlot *plot, const QString &layer);

    QFont font() const { return font_; }
    void setFont(const QFont &font) { font_ = font; }
    void setClipsToPlotArea(bool clips) { clipsToPlotArea_ = clips; }
    void setObjectNameLabels(bool names) { objectNameLabels_ = names; }
    void setLabelPlacement(bool place) { labelPlacement_ = place; }
    void setKeepClear(KeepClear keepClear) { keepClear_ = std::move(keepClear); }

    // The label's text: the point's own label, or the name of its object when names are chosen
    // and the point has one.
    QString labelText(const MarkRef &mark) const;

    // Whether the label of the point is drawn with the chart as it stands.
    bool labelShown(const MarkRef &mark) const;
    // Where the label is drawn, in pixels, with the current layout.
    QRectF labelRect(const MarkRef &mark) const;
    // The topmost drawn label under the pixel.
    std::optional<MarkRef> markAt(QPointF pixel) const;

    QRect clipRect() const override;

  protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

  private:
    enum class LabelScope { All, InView, None };
    struct ShownLabel {
        MarkRef mark;
        QRectF rect;
    };
    LabelScope labelScope() const;
    // Calls the visitor for every drawn label in drawing order; the visitor returns false to stop.
    void forEachShownLabel(const std::function<bool(const MarkRef &)> &visit) const;
    // Every drawn label where it is drawn, in drawing order.
    std::vector<ShownLabel> layOut(const QFontMetricsF &metrics) const;
    std::vector<QRectF> pointsAndKeepClear() const;

    QFont font_;
    bool clipsToPlotArea_ = false;
    bool objectNameLabels_ = false;
    bool labelPlacement_ = false;
    KeepClear keepClear_;
};

} // namespace plots

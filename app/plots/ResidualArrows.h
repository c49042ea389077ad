// The residuals of the configuration plot: an arrow from each target point to the same object's
// rotated point in every further table, in that table's colour, drawn beneath the points.
#pragma once

#include <qcustomplot.h>

namespace plots
{

class ResidualArrows : public QCPLayerable
{
    Q_OBJECT
  public:
    // Hidden until shown. The first series of the plot is the target.
    ResidualArrows(QCustomPlot *plot, const QString &layer);

    void setClipsToPlotArea(bool clips) { clipsToPlotArea_ = clips; }
    QRect clipRect() const override;

  protected:
    void applyDefaultAntialiasingHint(QCPPainter *painter) const override;
    void draw(QCPPainter *painter) override;

  private:
    bool clipsToPlotArea_ = false;
};

} // namespace plots

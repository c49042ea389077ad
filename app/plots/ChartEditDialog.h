// The chart editor: the title line, the axis titles, the point size, the series' colours, the
// scale of PNG files and, on the configuration plot, what it shows beyond its points. It only
// returns the settings; the caller applies them.
#pragma once

#include "ChartSettings.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QFormLayout;
class QLineEdit;
class QListWidget;
class QSpinBox;

namespace plots
{

class ChartEditDialog : public QDialog
{
    Q_OBJECT
  public:
    explicit ChartEditDialog(const ChartSettings &settings, QWidget *parent = nullptr);

    ChartSettings settings() const;
    void setSeriesColour(int index, const QColor &colour);

  private:
    void showColourOfSeries(int index);
    void addConfigurationChoices(QFormLayout &form, const ConfigurationOptions &options);
    QCheckBox *addChoice(QFormLayout &form, const QString &name, const QString &text, bool on);

    QLineEdit *title_;
    QLineEdit *horizontalTitle_;
    QLineEdit *verticalTitle_;
    QDoubleSpinBox *pointSize_;
    QListWidget *series_;
    QComboBox *colour_;
    QSpinBox *pngScale_;
    std::vector<SeriesColour> colours_;
    // On the configuration plot only.
    QCheckBox *residualArrows_ = nullptr;
    QCheckBox *objectNameLabels_ = nullptr;
    QCheckBox *labelPlacement_ = nullptr;
    QCheckBox *legend_ = nullptr;
};

} // namespace plots

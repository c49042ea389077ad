// What the chart editor lets the user change.
#pragma once

#include <QColor>
#include <QString>

#include <optional>
#include <vector>

namespace plots
{

struct SeriesColour {
    QString name;
    QColor colour;

    bool operator==(const SeriesColour &) const = default;
};

// What the configuration plot may show beyond its points; all off as the plot first opens.
struct ConfigurationOptions {
    bool residualArrows = false;   // from each target point to the same object in every table
    bool objectNameLabels = false; // the object's name instead of "Xi-k"
    bool labelPlacement = false;   // labels moved to a free side of their points
    bool legend = false;           // the target's and every table's colour named

    bool operator==(const ConfigurationOptions &) const = default;
};

constexpr int kLargestPngScale = 4;

struct ChartSettings {
    QString title; // the title line below the chart
    QString horizontalTitle;
    QString verticalTitle;
    double pointSize = 8;
    std::vector<SeriesColour> seriesColours; // one per series, in the chart's order
    int pngScale = 1; // a PNG file has this many pixels for each of the chart's, 1 to 4
    std::optional<ConfigurationOptions> configuration; // only on the configuration plot

    bool operator==(const ChartSettings &) const = default;
};

} // namespace plots

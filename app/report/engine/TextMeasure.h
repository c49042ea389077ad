// Measures report texts in report pixels (1/96 inch). A report of a million rows needs tens of
// millions of widths, so a width is summed from cached character advances instead of shaping
// the text each time; the report fonts have kerning off, so the sum is the drawn width.
#pragma once

#include "ReportStyle.h"
#include "common/NumberText.h"

#include <QFontMetricsF>
#include <QImage>

#include <array>
#include <memory>
#include <optional>
#include <vector>

class TextMeasure
{
  public:
    TextMeasure();

    double width(ItemRole role, const QString &text);
    // The width of a three-decimal number of this shape under the separator, without its text:
    // in a font whose digits are all as wide (as report fonts' are), the same advances summed in
    // the same order as width() of the text, so the very same value. None in other fonts.
    std::optional<double> fixed3Width(ItemRole role, numbertext::FixedShape shape, QChar decimal);
    double lineHeight(ItemRole role) const;
    // Height of the text broken into lines no wider than the width.
    double wrappedHeight(ItemRole role, const QString &text, double width) const;

  private:
    static constexpr std::size_t roleCount = 6;
    struct RoleFont {
        std::unique_ptr<QFontMetricsF> metrics;
        std::vector<double> advances; // per UTF-16 unit; negative until measured
        std::optional<bool> evenDigits;
        std::optional<QChar> fixed3Decimal; // none until a width is asked for
        // By sign and count of whole digits, under fixed3Decimal; negative until measured.
        std::array<std::array<double, 17>, 2> fixed3Widths{};
    };
    double advanceOf(RoleFont &font, QChar c);
    RoleFont &fontOf(ItemRole role) { return fonts_[static_cast<std::size_t>(role)]; }
    const RoleFont &fontOf(ItemRole role) const { return fonts_[static_cast<std::size_t>(role)]; }

    QImage device_; // a 96 dpi surface for the metrics
    std::array<RoleFont, roleCount> fonts_;
};

/*
 * Builds one enlarged font-metrics object per item role on a 96 dpi image and gives widths and
 * heights in report pixels by dividing what those metrics return by the enlargement. width() sums
 * per-character advances from each role's cache and measures the whole text instead once a unit
 * needs shaping. fixed3Width() builds on width() and keeps its own results per sign and digit
 * count. The caches live in the RoleFont entries and fill lazily, so only the two height queries
 * leave them untouched.
 */
#include "TextMeasure.h"

#include "PageSetup.h"

namespace
{

// Characters whose advance depends on their neighbours: combining marks, surrogates, and the
// scripts that shape; a text holding one is measured whole.
bool shapesWithNeighbours(char16_t unit)
{
    // Units from 0x0300 to 0x036F and every unit from 0x0590 up, surrogates included, count as
    // shaping. width() therefore only reaches advanceOf with units below 0x0590, which is the size
    // of each advances table.
    return (unit >= 0x0300 && unit < 0x0370) || unit >= 0x0590;
}

constexpr int dotsPerMeter(double dotsPerInch)
{
    // Rounds to the nearest whole dot per meter: 96 / 0.0254 is 3779.53, stored as 3780.
    return static_cast<int>(dotsPerInch / 0.0254 + 0.5);
}

// Fonts are measured this many times larger and the results scaled back: small sizes round
// advances to whole pixels, which printed or zoomed text does not.
constexpr double enlargement = 16;

} // namespace

TextMeasure::TextMeasure() : device_(1, 1, QImage::Format_ARGB32)
{
    device_.setDotsPerMeterX(dotsPerMeter(PageSetup::pixelsPerInch));
    device_.setDotsPerMeterY(dotsPerMeter(PageSetup::pixelsPerInch));
    for (std::size_t r = 0; r < roleCount; ++r) {
        QFont font(reportstyle::font(static_cast<ItemRole>(r)), &device_);
        font.setPointSizeF(font.pointSizeF() * enlargement);
        fonts_[r].metrics = std::make_unique<QFontMetricsF>(font, &device_);
        fonts_[r].advances.assign(0x0590, -1.0);
    }
}

double TextMeasure::width(ItemRole role, const QString &text)
{
    RoleFont &font = fontOf(role);
    double sum = 0;
    for (const QChar c : text) {
        const char16_t unit = c.unicode();
        if (shapesWithNeighbours(unit))
            return font.metrics->horizontalAdvance(text) / enlargement;
        sum += advanceOf(font, c);
    }
    return sum;
}

double TextMeasure::advanceOf(RoleFont &font, QChar c)
{
    double &advance = font.advances[c.unicode()];
    if (advance < 0)
        advance = font.metrics->horizontalAdvance(c) / enlargement;
    return advance;
}

std::optional<double> TextMeasure::fixed3Width(ItemRole role, numbertext::FixedShape shape,
                                               QChar decimal)
{
    RoleFont &font = fontOf(role);
    if (!font.evenDigits) {
        const double zero = advanceOf(font, u'0');
        font.evenDigits = true;
        for (char16_t digit = u'1'; digit <= u'9'; ++digit)
            *font.evenDigits = *font.evenDigits && advanceOf(font, digit) == zero;
    }
    const auto digits = static_cast<std::size_t>(shape.wholeDigits);
    // Only fonts whose ten digits share one advance qualify; 17 or more whole digits fall outside
    // the cache and also get no value.
    if (!*font.evenDigits || digits >= font.fixed3Widths[0].size())
        return std::nullopt;
    // The cache holds widths for one separator only, so a different one clears both sign rows
    // first.
    if (decimal != font.fixed3Decimal) {
        for (auto &widths : font.fixed3Widths)
            widths.fill(-1);
        font.fixed3Decimal = decimal;
    }
    double &known = font.fixed3Widths[shape.negative ? 1 : 0][digits];
    if (known < 0) {
        // For a negative shape with 3 whole digits under ',', the sample is "-000,000"; it is
        // measured once through width() and reused.
        const QString sample = (shape.negative ? QStringLiteral("-") : QString()) +
                               QString(qsizetype(digits), u'0') + decimal + QStringLiteral("000");
        known = width(role, sample);
    }
    return known;
}

double TextMeasure::lineHeight(ItemRole role) const
{
    return fontOf(role).metrics->height() / enlargement;
}

double TextMeasure::wrappedHeight(ItemRole role, const QString &text, double width) const
{
    // The 1e12 height keeps the box from cutting lines off; TextWrapAnywhere may break inside a
    // word.
    const QRectF bounds(0, 0, width * enlargement, 1e12);
    return fontOf(role).metrics->boundingRect(bounds, Qt::TextWrapAnywhere, text).height() /
           enlargement;
}

/*
 * Maps each item role of a report to its font, alignment, frame and background, choosing the font
 * families once from those installed.
 */
#include "ReportStyle.h"

#include <QFontDatabase>

namespace reportstyle
{

namespace
{

// Only the wanted family is checked; the substitute is returned whether or not it is installed.
QString installedFamily(const QString &wanted, const QString &substitute)
{
    return QFontDatabase::hasFamily(wanted) ? wanted : substitute;
}

QFont baseFont(const QString &family)
{
    QFont font(family);
    font.setPointSizeF(10);
    font.setKerning(false);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::ForceOutline);
    return font;
}

} // namespace

QFont font(ItemRole role)
{
    // Static, so the font database is asked once per process, on the first call.
    static const QString sans =
        installedFamily(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    static const QString serif =
        installedFamily(QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"));
    // Only footers are serif; every other role takes the sans family.
    QFont font = baseFont(role == ItemRole::Footer ? serif : sans);
    const bool bold = role == ItemRole::Title || role == ItemRole::Caption ||
                      role == ItemRole::ColumnLabel || role == ItemRole::RowLabel;
    font.setBold(bold);
    font.setUnderline(role == ItemRole::Caption);
    return font;
}

Qt::Alignment alignment(ItemRole role)
{
    switch (role) {
    case ItemRole::Title:
    case ItemRole::ColumnLabel:
    case ItemRole::Footer:
        return Qt::AlignHCenter | Qt::AlignVCenter;
    case ItemRole::Caption:
    case ItemRole::RowLabel:
        return Qt::AlignLeft | Qt::AlignVCenter;
    case ItemRole::Cell:
        return Qt::AlignRight | Qt::AlignVCenter;
    }
    // Reached only for a value outside the enum's named roles, since each named role returns
    // above.
    return Qt::AlignCenter;
}

bool framed(ItemRole role)
{
    return role != ItemRole::Caption && role != ItemRole::Footer;
}

QColor background(ItemRole role)
{
    switch (role) {
    case ItemRole::Title:
        return titleBackground;
    case ItemRole::ColumnLabel:
    case ItemRole::RowLabel:
        return labelBackground;
    default:
        // An invalid QColor, so captions, cells and footers get no fill.
        return {};
    }
}

} // namespace reportstyle

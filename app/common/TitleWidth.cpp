#include "TitleWidth.h"

#include <QFontMetrics>
#include <QWidget>

int titleWidth(const QWidget &window)
{
    QFont bold = window.font();
    bold.setBold(true);
    const QFontMetrics metrics(bold);
    // An icon and up to three buttons, each about as wide as the bar is high.
    const int decorations = 4 * 2 * metrics.height();
    return metrics.horizontalAdvance(window.windowTitle()) + decorations;
}

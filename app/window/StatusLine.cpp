/*
 * Builds the status text: four labelled numbers, each followed by ten spaces, e.g. "Γραμμή: 3"
 * then ten spaces then "Στήλη: 2".
 */
#include "StatusLine.h"

QString statusLine(int cursorRow, int cursorColumn, int objectCount, int columnCount)
{
    const QString gap(10, u' ');
    return QStringLiteral("Γραμμή: ") + QString::number(cursorRow) + gap +
           QStringLiteral("Στήλη: ") + QString::number(cursorColumn) + gap +
           QStringLiteral("Γραμμές: ") + QString::number(objectCount) + gap +
           QStringLiteral("Στήλες: ") + QString::number(columnCount) + gap;
}

// The sheet the crash-safety test has a child process save, made the same way in both.
#pragma once

#include "sheet/Sheet.h"

inline Sheet killedSaveSheet()
{
    Sheet sheet(12000, 8);
    for (int column = 1; column <= sheet.columnCount(); ++column)
        sheet.setCell(column, 0, QStringLiteral("μεταβλητή %1").arg(column));
    for (int row = 1; row <= sheet.objectCount(); ++row) {
        sheet.setCell(0, row, QStringLiteral("αντικείμενο %1").arg(row));
        for (int column = 1; column <= sheet.columnCount(); ++column)
            sheet.setCell(column, row, QString::number(row * 0.37 + column, 'f', 4));
    }
    return sheet;
}

// A cell that a file format cannot carry, named for the user: the row by its number and object
// name, the column by its number and name, so that it can be found and mended before saving.
#pragma once

#include "common/ExplainedError.h"
#include "sheet/Sheet.h"

#include <QString>

// "Το κελί στη γραμμή 2 («b») και στη στήλη 1 («x») περιέχει " + content + "."
ExplainedError unsavableCell(const Sheet &sheet, int column, int row, const QString &content);

// The text formats' round trip: the file's bytes decoded and read into a sheet, the sheet written
// in the encoding a save would choose, and those bytes read again must give the same sheet. An
// input that is refused (limits, a cell the format cannot carry) or makes a large sheet is the
// end of the run.
#pragma once

#include "sheet/Sheet.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <functional>

namespace fuzzing
{

void checkSheetTextRoundTrip(const QByteArray &bytes,
                             const std::function<Sheet(QStringView)> &parse,
                             const std::function<QString(const Sheet &)> &write);

} // namespace fuzzing

// What the readers' fuzz targets share: the program's setting without a display, the input as a
// file where a reader takes only paths, and the sheet compared cell by cell for round trips.
#pragma once

#include "Broken.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>

class Sheet;

namespace fuzzing
{

// A file of a few bytes may ask for a sheet at the size limit (50 million cells), which the
// sheet's own tests cover; the targets keep to sheets small enough to run thousands of.
inline constexpr qint64 LargeSheetCells = qint64(1) << 20;

// A Qt application on the offscreen platform, as the tests run, for readers that lay out text.
void startApplication(int *argc, char ***argv);

QByteArray bytesOf(const std::uint8_t *data, std::size_t size);

// A path named `name` in a folder of this process's own, removed when the process ends.
QString scratchPath(const QString &name);

// The scratch file "input", rewritten with the bytes on every call; its path.
QString scratchFile(const QByteArray &bytes);

// Stops the run, so that the fuzzer keeps the input, when a sheet read back differs.
void requireSameSheet(const Sheet &written, const Sheet &readBack);

} // namespace fuzzing

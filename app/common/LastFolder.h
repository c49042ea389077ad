// The folder every file dialog opens in: the folder of the file last chosen in any of them,
// kept between runs.
#pragma once

#include <QString>

namespace lastfolder
{

// The folder last used, or the nearest folder above it when it is gone since; empty when none
// was used yet.
QString folder();

// Remembers the folder that holds the chosen file.
void rememberFileIn(const QString &filePath);

} // namespace lastfolder

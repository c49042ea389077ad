// The sheet files last opened or saved, most recent first, kept between runs.
#pragma once

#include <QStringList>

namespace recentfiles
{

constexpr int Capacity = 8;

QStringList paths();

// Puts the file first, once, dropping the oldest beyond the capacity.
void add(const QString &path);

void remove(const QString &path);

} // namespace recentfiles

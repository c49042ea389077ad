// A report of every character that some export escapes or pads differently, for tests that
// compare exports with files kept beside them.
#pragma once

#include "PreparedReport.h"

#include <QString>

// Markup and RTF control characters, line breaks, Greek letters and characters outside the basic
// plane, in a title, a caption, column and row labels and cells, numbers among them; and a
// section with no table. Laid out on the default pages.
PreparedReport escapedTextsReport();

// A kept file of this folder's data.
QString keptFile(const QString &name);

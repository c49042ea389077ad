// Icons of the preview's tools that the style has no fitting picture for, drawn so that they
// look as enabled as the tools are.
#pragma once

#include <QIcon>

// Export to PDF in one step: a page with a red band.
QIcon quickExportIcon();

// The page at its real size: "1:1" on a magnifier.
QIcon actualSizeIcon();

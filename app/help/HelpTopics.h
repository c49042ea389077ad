// Where the manual answers a request for help: the context topics the dialogs' Βοήθεια buttons
// ask for, and the section of each window that F1 opens. Windows are known by their class
// names, so the help needs none of the subsystems that make them.
#pragma once

#include <QString>
#include <QStringList>

class QWidget;

namespace help
{

// The manual's first section, with the contents.
extern const QString StartAnchor;

// The section of a context topic: 12 the worksheet chooser, 14 the options; others the start.
QString anchorForContext(int contextId);

// The section of the window, or of the nearest window under it that has one (a message box
// answers with its window's section); the start for any other.
QString anchorForWindow(const QWidget *window);

// Every section named above, for the tests that check the manual holds them.
QStringList namedAnchors();

} // namespace help

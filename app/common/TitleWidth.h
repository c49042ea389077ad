// The width a window needs so that the window manager shows its whole title: a title wider than
// its window is cut short.
#pragma once

class QWidget;

// The title's text in bold, as most title bars draw it, and room for the window's icon and
// its buttons.
int titleWidth(const QWidget &window);

// The manual, wired to the program's windows: Βοήθεια → Περιεχόμενα, the Βοήθεια buttons of the
// options dialog and the worksheet chooser (context topics 14 and 12), and F1 in any window.
// Made once at start, after the windows, and kept as long.
#pragma once

#include "help/HelpKey.h"
#include "help/HelpWindow.h"

class Forms;

class ProgramHelp
{
  public:
    explicit ProgramHelp(Forms &forms);

    help::HelpWindow &window() { return window_; }

  private:
    help::HelpWindow window_;
    help::HelpKey key_;
};

// Everything the file work plugs into the program at start: the file dialogs, the commands of the
// sheet file with its recent files and examples, and those of the interchange. Made once, right
// after the windows, and kept as long.
#pragma once

#include "files/DialogFileChooser.h"
#include "files/ExampleSheetsMenu.h"
#include "files/InterchangeCommands.h"
#include "files/RecentFilesMenu.h"
#include "files/SheetFileCommands.h"

class Forms;

class FileCommands
{
  public:
    explicit FileCommands(Forms &forms);

    SheetFileCommands &sheetFiles() { return sheetFiles_; }
    // Where the workbook interchange plugs in.
    InterchangeCommands &interchange() { return interchange_; }

  private:
    DialogFileChooser chooser_;
    SheetFileCommands sheetFiles_;
    RecentFilesMenu recentFiles_;
    ExampleSheetsMenu examples_;
    InterchangeCommands interchange_;
};

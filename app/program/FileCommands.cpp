/*
 * Builds the file commands on the main window, one dialog file chooser and one set of sheet-file
 * commands shared by the others.
 */
#include "FileCommands.h"

#include "Forms.h"

FileCommands::FileCommands(Forms &forms)
    : sheetFiles_(forms.MainForm(), chooser_), recentFiles_(forms.MainForm(), sheetFiles_),
      examples_(forms.MainForm(), sheetFiles_),
      interchange_(forms.MainForm(), forms.OptionsFrm(), chooser_)
{
}

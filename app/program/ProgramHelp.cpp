/*
 * Connects the help window to the program's windows. The main window's contents action opens the
 * manual's contents, and the help requests of the options dialog and the worksheet chooser open
 * fixed context topics. The help key is built over the window member, so that window must be
 * constructed first; the order of declaration in the class ensures this.
 */
#include "ProgramHelp.h"

#include "Forms.h"
#include "files/TOptionsFrm.h"
#include "files/workbook/TXLSFrm.h"
#include "window/TMainForm.h"

#include <QAction>

namespace
{

constexpr int WorksheetChooserTopic = 12;
constexpr int OptionsTopic = 14;

} // namespace

ProgramHelp::ProgramHelp(Forms &forms) : key_(window_)
{
    QObject::connect(forms.MainForm().menuHooks().contents, &QAction::triggered, &window_,
                     &help::HelpWindow::showContents);
    // Every connection uses the help window as its context object, so Qt drops it when that member
    // is destroyed together with this object, and the lambdas never run on a dead `this`.
    QObject::connect(&forms.OptionsFrm(), &TOptionsFrm::helpRequested, &window_,
                     [this] { window_.showContext(OptionsTopic); });
    QObject::connect(&forms.XLSFrm(), &TXLSFrm::helpRequested, &window_,
                     [this] { window_.showContext(WorksheetChooserTopic); });
}

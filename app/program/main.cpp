/*
 * Starts the program. A command-line run returns before any application object exists. Otherwise
 * it names the application, sets the icon fallback and installs the Greek Qt texts, builds every
 * window through Forms, and wires the file, workbook, analysis and help commands onto them. It
 * then shows the main window and enters the event loop. The command objects live on main's stack,
 * so they last as long as that loop.
 */
#include "FileCommands.h"
#include "Forms.h"
#include "LargePages.h"
#include "ProgramHelp.h"
#include "QtTranslation.h"
#include "ReportAndPlotWindows.h"
#include "analysis/AnalysisCommands.h"
#include "cli/CommandLineEntry.h"
#include "common/DialogPrompter.h"
#include "files/workbook/WorkbookCommands.h"
#include "plots/TOutPutFrm2.h"
#include "plots/TOutputFrm.h"
#include "window/TMainForm.h"

#include <QApplication>
#include <QIcon>

int main(int argc, char *argv[])
{
    largepages::restartAskingForThem(argv);
    // Batch analyses and conversions are decided before any window or display is needed.
    if (cli::isCommandLine(argc, argv))
        return cli::runCommandLine(argc, argv);

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistrel"));
    QApplication::setApplicationVersion(QStringLiteral("1.0"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vistrel"));
    // Icons come from the desktop's theme; Adwaita fills in where the theme has none.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    installGreekQtTexts(application);

    DialogPrompter prompter;
    Forms forms(prompter, QApplication::arguments());
    FileCommands fileCommands(forms);
    // The workbook interchange is reached through FileCommands, so it can only be set once that
    // object exists.
    fileCommands.interchange().setWorkbookInterchange(
        workbookcommands::interchange(forms.MainForm(), prompter, forms.XLSFrm()));
    // The two plot forms are owned by Forms, and the analysis commands hand every finished run to
    // these windows.
    analysis::ReportAndPlotWindows results(forms.OutputFrm(), forms.OutPutFrm2());
    analysis::AnalysisCommands analysisCommands(forms.MainForm(), forms.KestAFCfrm(), results);
    ProgramHelp help(forms);
    forms.MainForm().show();
    return QApplication::exec();
}

/*
 * Handles the Options, Import and Export actions of the main window. Import and export each build
 * a dialog filter from the workbook entry and the delimiter option, and ask the chooser, starting
 * in the last folder. isWorkbookChoice then sends the choice to the workbook callbacks or to the
 * delimited-text code here. A successful import replaces the sheet through the window's commands
 * and leaves it untitled. Text failures are caught and shown through the window's prompter, and
 * the export dialog reopens on the entry last chosen.
 */
#include "InterchangeCommands.h"

#include "GridClipboard.h"
#include "InterchangeFilters.h"
#include "SheetFiles.h"
#include "SheetLimits.h"
#include "TOptionsFrm.h"
#include "common/BusyCursor.h"
#include "common/ExplainedError.h"
#include "common/NumberText.h"
#include "common/Prompter.h"
#include "sheet/SheetCommands.h"
#include "sheet/SheetModel.h"
#include "window/TMainForm.h"

#include <QAction>

#include <exception>

const QString InterchangeCommands::ImportFailed =
    QStringLiteral("Σφάλμα κατά την εισαγωγή δεδομένων από αρχείο κειμένου.");
const QString InterchangeCommands::ExportFailed =
    QStringLiteral("Σφάλμα κατά την εξαγωγή δεδομένων σε αρχείο κειμένου.");
const QString InterchangeCommands::ExportFileName = QStringLiteral("mydata");

QString InterchangeCommands::importedMessage(const QString &path)
{
    return QStringLiteral("Η εισαγωγή δεδομένων από το αρχείο ") + path +
           QStringLiteral(" έγινε με επιτυχία.");
}

QString InterchangeCommands::exportedMessage(const QString &path)
{
    return QStringLiteral("Τα δεδομένα αποθηκεύτηκαν στο αρχείο ") + path +
           QStringLiteral(" με επιτυχία.");
}

InterchangeCommands::InterchangeCommands(TMainForm &window, TOptionsFrm &options,
                                         FileChooser &chooser)
    : window_(window), options_(options), chooser_(chooser)
{
    const MainActions &actions = window.actions();
    connect(actions.Options, &QAction::triggered, this, &InterchangeCommands::OptionsExecute);
    connect(actions.ImportXLSData, &QAction::triggered, this,
            &InterchangeCommands::ImportXLSDataExecute);
    connect(actions.ExportXLSData, &QAction::triggered, this,
            &InterchangeCommands::ExportXLSDataExecute);
    // Every new sheet reinitialises the options dialog.
    connect(&window, &TMainForm::newSheetMade, &options, &TOptionsFrm::InitOptions);
    connect(&options, &TOptionsFrm::decimalSeparatorApplied, this,
            &numbertext::setDecimalSeparator);
    // The separator the dialog shows is the one in effect from the start, whatever the locale
    // and however the first sheet comes.
    options.InitOptions();
}

void InterchangeCommands::OptionsExecute()
{
    options_.exec();
}

void InterchangeCommands::ImportXLSDataExecute()
{
    const FileFilter filter(
        interchangefilters::importFilter(workbook_.importFilterEntry, options_.delimiterIndex()));
    // The unsaved-changes check comes before the dialog, so the user is not asked to pick a file
    // only to have the import dropped.
    if (!window_.canDiscardChanges())
        return;
    const auto choice = chooser_.chooseFromLastFolder(
        &window_, {FileChooser::Purpose::Open, filter, 1, QString(), QString()});
    if (!choice)
        return;
    if (interchangefilters::isWorkbookChoice(choice->path, choice->entry))
        importWorkbook(choice->path);
    else
        importText(choice->path);
}

void InterchangeCommands::importWorkbook(const QString &path)
{
    // With no workbook import plugged in, a workbook choice does nothing.
    if (!workbook_.importWorkbook)
        return;
    std::optional<Sheet> sheet = workbook_.importWorkbook(path);
    // No sheet back from the workbook import leaves the window as it was and shows no message.
    if (!sheet)
        return;
    // Unlike a text import, a workbook import always marks the sheet modified.
    sheet->setModified(true);
    window_.commands().replaceSheet(std::move(*sheet));
    showImported();
}

bool InterchangeCommands::importText(const QString &path)
{
    try {
        // The busy cursor ends with the try block, so it is gone before any error or success
        // message appears.
        BusyCursor busy;
        Sheet sheet = sheetfiles::importDelimitedText(path, options_.delimiter());
        // The text import leaves the modified flag as it was.
        sheet.setModified(window_.sheetModel().sheet().isModified());
        window_.commands().replaceSheet(std::move(sheet));
    } catch (const std::exception &error) {
        // The shown message is built from ImportFailed and the caught exception by
        // sheetlimits::failureMessage.
        window_.prompter().error(&window_, sheetlimits::failureMessage(ImportFailed, error));
        return false;
    }
    // Reached only when no exception was thrown, so the sheet has already been replaced.
    showImported();
    window_.prompter().information(&window_, importedMessage(path));
    return true;
}

// An imported sheet is untitled: Save asks for a name rather than replace the sheet file that was
// open before, and the caption does not pass the imported file off as the document.
void InterchangeCommands::showImported()
{
    window_.enableAnalysis();
    window_.setDocument(QString());
    window_.updateStatusLine();
}

void InterchangeCommands::ExportXLSDataExecute()
{
    const FileFilter filter(
        interchangefilters::exportFilter(workbook_.exportFilterEntry, options_.delimiterIndex()));
    const auto choice =
        chooser_.chooseFromLastFolder(&window_, {FileChooser::Purpose::Save, filter,
                                                 lastExportEntry_, ExportFileName, QString()});
    if (!choice)
        return;
    // Kept even when the write later fails: choosing entry 2 once makes every later export open on
    // entry 2.
    lastExportEntry_ = choice->entry;
    if (!interchangefilters::isWorkbookChoice(choice->path, choice->entry)) {
        exportText(choice->path);
        return;
    }
    // No message is shown here for a workbook export.
    if (workbook_.exportWorkbook)
        workbook_.exportWorkbook(choice->path, window_.sheetModel().sheet());
}

bool InterchangeCommands::exportText(const QString &path)
{
    try {
        BusyCursor busy;
        const QString text =
            copyGridToClipboard(window_.sheetModel().sheet(), options_.delimiter());
        sheetfiles::writeDelimitedText(path, text);
    } catch (const std::exception &failure) {
        // The message joins ExportFailed with the failure's explanation through withExplanation.
        window_.prompter().error(&window_, withExplanation(ExportFailed, failure));
        return false;
    }
    window_.prompter().information(&window_, exportedMessage(path));
    return true;
}

/*
 * Wraps workbookfiles' import and export in the messages and busy cursor the commands need, and
 * bundles them into a WorkbookInterchange whose callbacks keep references to the window and
 * prompter. Import reports any std::exception as an error and returns nothing, so the caller sees
 * a failure and a cancellation alike as no sheet. Export reports its outcome as a boolean.
 */
#include "WorkbookCommands.h"

#include "TXLSFrm.h"
#include "common/BusyCursor.h"
#include "common/NumberText.h"
#include "common/Prompter.h"
#include "files/GridClipboard.h"
#include "files/InterchangeCommands.h"
#include "files/SheetLimits.h"

#include <exception>

namespace workbookcommands
{

const QString ImportFailed = QStringLiteral("Σφάλμα κατά την εισαγωγή δεδομένων από αρχείο Excel.");
const QString ExportFailed = QStringLiteral("Σφάλμα κατά την εξαγωγή δεδομένων σε αρχείο Excel.");

QString exportedMessage(const QString &path)
{
    return QStringLiteral("Η εξαγωγή των δεδομένων στο αρχείο ") + path +
           QStringLiteral(" έγινε με επιτυχία.");
}

namespace
{

// The busy pointer while the file is read, but not over the chooser.
std::optional<Sheet> readWorkbook(const QString &path,
                                  const workbookfiles::WorksheetChooser &choose)
{
    // Held in an optional so the chooser callback can drop the cursor while the dialog waits, then
    // bring it back for reading the chosen worksheet.
    std::optional<BusyCursor> busy(std::in_place);
    return workbookfiles::importWorkbook(
        path,
        [&busy, &choose](const QStringList &names) {
            busy.reset();
            const std::optional<int> chosen = choose(names);
            busy.emplace();
            return chosen;
        },
        numbertext::decimalSeparator());
}

std::optional<Sheet> importWorkbook(QWidget &window, Prompter &prompter,
                                    const workbookfiles::WorksheetChooser &choose,
                                    const QString &path)
{
    std::optional<Sheet> sheet;
    try {
        sheet = readWorkbook(path, choose);
    } catch (const std::exception &error) {
        prompter.error(&window, sheetlimits::failureMessage(ImportFailed, error));
        return std::nullopt;
    }
    // A cancelled choice returns nothing without any message.
    if (sheet)
        prompter.information(&window, InterchangeCommands::importedMessage(path));
    return sheet;
}

// The tab-delimited grid stays on the clipboard whatever becomes of the file.
bool exportWorkbook(QWidget &window, Prompter &prompter, const QString &path, const Sheet &sheet)
{
    copyGridToClipboard(sheet, u'\t');
    try {
        BusyCursor busy;
        workbookfiles::exportWorkbook(path, sheet, numbertext::decimalSeparator());
    } catch (const std::exception &) {
        // The export error message carries no reason from the exception, unlike the import's.
        prompter.error(&window, ExportFailed);
        return false;
    }
    prompter.information(&window, exportedMessage(path));
    return true;
}

} // namespace

WorkbookInterchange interchange(QWidget &window, Prompter &prompter,
                                workbookfiles::WorksheetChooser choose)
{
    WorkbookInterchange hook;
    // The chooser is moved into the callback; window and prompter are captured by reference.
    hook.importWorkbook = [&window, &prompter, choose = std::move(choose)](const QString &path) {
        return importWorkbook(window, prompter, choose, path);
    };
    hook.exportWorkbook = [&window, &prompter](const QString &path, const Sheet &sheet) {
        return exportWorkbook(window, prompter, path, sheet);
    };
    return hook;
}

WorkbookInterchange interchange(QWidget &window, Prompter &prompter, TXLSFrm &chooser)
{
    // The dialog is captured by reference, so it must live as long as the returned callbacks.
    return interchange(window, prompter,
                       [&chooser](const QStringList &names) { return chooser.choose(names); });
}

} // namespace workbookcommands

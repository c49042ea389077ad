/*
 * Runs the window's file commands on the sheet's own .vtl files. Each command first asks the
 * window whether changes may be dropped or gets a file from the chooser. Then read() or write()
 * does the work through sheetfiles and turns any std::exception into a message, so callers see
 * only a bool. Only on success are the window's document name, caption, modified flag and status
 * line updated, and sheetFileUsed emitted.
 */
#include "SheetFileCommands.h"

#include "SheetFiles.h"
#include "SheetLimits.h"
#include "common/BusyCursor.h"
#include "common/ExplainedError.h"
#include "common/Prompter.h"
#include "sheet/SheetCommands.h"
#include "sheet/SheetModel.h"
#include "window/TMainForm.h"

#include <QAction>

#include <exception>

const QString SheetFileCommands::Filter = QStringLiteral("Aρχείο Vistrel (*.vtl)|*.vtl");
const QString SheetFileCommands::OpenFailed = QStringLiteral("Σφάλμα κατά το άνοιγμα του αρχείου.");
const QString SheetFileCommands::SaveFailed =
    QStringLiteral("Σφάλμα κατά την αποθήκευση του αρχείου.");

// For C:/a.vtl this gives "Το αρχείο C:/a.vtl αποθηκεύτηκε με επιτυχία.".
QString SheetFileCommands::savedMessage(const QString &path)
{
    return QStringLiteral("Το αρχείο ") + path + QStringLiteral(" αποθηκεύτηκε με επιτυχία.");
}

SheetFileCommands::SheetFileCommands(TMainForm &window, FileChooser &chooser)
    : window_(window), chooser_(chooser)
{
    const MainActions &actions = window.actions();
    connect(actions.FileNew, &QAction::triggered, this, &SheetFileCommands::FileNewExecute);
    connect(actions.FileOpen, &QAction::triggered, this, &SheetFileCommands::FileOpenExecute);
    connect(actions.FileSave1, &QAction::triggered, this, &SheetFileCommands::FileSave1Execute);
    connect(actions.FileSaveAs, &QAction::triggered, this, &SheetFileCommands::FileSaveAsExecute);
    // The save step passes on save()'s result, so the window can tell whether the sheet was
    // written. The open step drops openFile()'s result, since openFile() shows its own error.
    window.setSaveStep([this] { return save(); });
    window.setOpenStep([this](const QString &path) { openFile(path); });
}

FileChooser::Request SheetFileCommands::request(FileChooser::Purpose purpose) const
{
    return {purpose, FileFilter(Filter), 1, QString(), QString()};
}

void SheetFileCommands::FileNewExecute()
{
    // The || short-circuits: when changes may not be discarded, the new-sheet dialog is never
    // shown. The empty document name leaves the new sheet untitled.
    if (!window_.canDiscardChanges() || !window_.showNewSheetDialog())
        return;
    window_.setDocument(QString());
    window_.updateStatusLine();
}

void SheetFileCommands::FileOpenExecute()
{
    if (!window_.canDiscardChanges())
        return;
    const auto choice =
        chooser_.chooseFromLastFolder(&window_, request(FileChooser::Purpose::Open));
    if (choice)
        openFile(choice->path);
}

bool SheetFileCommands::openFile(const QString &path)
{
    if (!read(path))
        return false;
    window_.setDocument(path);
    emit sheetFileUsed(path);
    return true;
}

bool SheetFileCommands::openUntitledCopy(const QString &path)
{
    if (!read(path))
        return false;
    // Unlike openFile(), nothing is emitted here, so the file the sheet came from is not reported
    // as used.
    window_.setDocument(QString());
    return true;
}

// The analysis is enabled first, as a sheet is shown whether the file reads or not.
bool SheetFileCommands::read(const QString &path)
{
    window_.enableAnalysis();
    try {
        // The busy cursor lives only inside the try block, so it is gone again before the catch
        // shows the error message.
        BusyCursor busy;
        Sheet sheet = sheetfiles::openNativeSheet(path);
        window_.commands().replaceSheet(std::move(sheet));
    } catch (const std::exception &error) {
        // failureMessage adds the size explanation only when the error is SheetTooLarge; any other
        // failure shows just OpenFailed.
        window_.prompter().error(&window_, sheetlimits::failureMessage(OpenFailed, error));
        return false;
    }
    window_.updateStatusLine();
    return true;
}

void SheetFileCommands::FileSave1Execute()
{
    if (window_.sheetModel().sheet().isModified())
        save();
}

bool SheetFileCommands::save()
{
    const QString path = window_.currentFileName();
    // With no current file name, save() becomes Save As. Its result then says whether a file was
    // chosen and written.
    return path.isEmpty() ? FileSaveAsExecute() : write(path);
}

bool SheetFileCommands::FileSaveAsExecute()
{
    const auto choice =
        chooser_.chooseFromLastFolder(&window_, request(FileChooser::Purpose::Save));
    if (!choice)
        return false;
    if (!write(choice->path))
        return false;
    // write() has already set the caption and emitted the path. The current file name changes only
    // after a successful write, so a cancelled or failed Save As keeps the old name.
    window_.setCurrentFileName(choice->path);
    return true;
}

bool SheetFileCommands::write(const QString &path)
{
    try {
        BusyCursor busy;
        sheetfiles::saveNativeSheet(path, window_.sheetModel().sheet());
    } catch (const std::exception &failure) {
        window_.prompter().error(&window_, withExplanation(SaveFailed, failure));
        return false;
    }
    // The flag is cleared only after saveNativeSheet returned, so a failed save leaves the sheet
    // marked as changed and Save will try again.
    window_.sheetModel().setModified(false);
    window_.showCaptionFor(path);
    emit sheetFileUsed(path);
    window_.prompter().information(&window_, savedMessage(path));
    return true;
}

/*
 * Carries out the sheet's editing commands at the view's cursor and selection. Each command hands
 * its change to SheetModel, which records it on the undo history, and then sets the view right: it
 * moves the cursor, puts back the column widths or refits them with the fitter. A growth that the
 * sheet's limits refuse leaves the sheet as it was and is reported through the prompter, with the
 * message sheetsize::refusal gives for the size asked. Copy, cut and paste go through the
 * application clipboard as tab-separated rows.
 */
#include "SheetCommands.h"

#include "SheetModel.h"
#include "SheetView.h"
#include "common/Prompter.h"

#include <QClipboard>
#include <QGuiApplication>

namespace
{

const QString RenameColumnCaption = QStringLiteral("Ονομασία Στήλης");
const QString RenameObjectCaption = QStringLiteral("Ονομασία Γραμμής");
const QString RenamePrompt = QStringLiteral("Δώστε όνομα:");

} // namespace

SheetCommands::SheetCommands(SheetView &view, SheetModel &model, Prompter &prompter)
    : view_(view), model_(model), prompter_(prompter), fitter_(view.font())
{
}

// Always returns false, so a command can hand back its refusal directly, as appendObject does
// after ||.
bool SheetCommands::refuseGrowth(qint64 objects, qint64 columns)
{
    prompter_.error(&view_, sheetsize::refusal(objects, columns));
    return false;
}

void SheetCommands::insertObject()
{
    const int row = view_.cursorRow();
    const Sheet &sheet = model_.sheet();
    // On refusal the sheet is unchanged, so its counts plus one are the size refused: with 3
    // objects the message names 4.
    if (!model_.insertObject(row)) {
        refuseGrowth(sheet.objectCount() + 1, sheet.columnCount());
        return;
    }
    // Puts the cursor on the row where the new object went in.
    view_.moveCursorTo(view_.cursorColumn(), row);
}

void SheetCommands::insertColumn()
{
    const int column = view_.cursorColumn();
    const Sheet &sheet = model_.sheet();
    if (!model_.insertColumn(column)) {
        refuseGrowth(sheet.objectCount(), sheet.columnCount() + 1);
        return;
    }
    view_.moveCursorTo(column, view_.cursorRow());
}

// Deleting the last object or column resets the sheet but leaves the column widths as they were.
void SheetCommands::deleteObject()
{
    const int column = view_.cursorColumn(), row = view_.cursorRow();
    // The widths and the last-object test are taken before the delete, because deleting the only
    // object resets the sheet and the view with it.
    const std::vector<int> widths = view_.columnWidths();
    const bool last = model_.sheet().objectCount() == 1;
    model_.deleteObject(row);
    if (last) {
        view_.setColumnWidths(widths);
        return;
    }
    // The row is clamped to the new count: deleting row 5 of 5 leaves the cursor on row 4.
    view_.moveCursorTo(column, std::min(row, model_.sheet().objectCount()));
}

void SheetCommands::deleteColumn()
{
    const int column = view_.cursorColumn(), row = view_.cursorRow();
    const std::vector<int> widths = view_.columnWidths();
    const bool last = model_.sheet().columnCount() == 1;
    model_.deleteColumn(column);
    if (last) {
        view_.setColumnWidths(widths);
        return;
    }
    view_.moveCursorTo(std::min(column, model_.sheet().columnCount()), row);
}

bool SheetCommands::appendObject()
{
    const Sheet &sheet = model_.sheet();
    // refuseGrowth runs only when the append is refused.
    return model_.appendObject() || refuseGrowth(sheet.objectCount() + 1, sheet.columnCount());
}

bool SheetCommands::appendColumn()
{
    const Sheet &sheet = model_.sheet();
    if (!model_.appendColumn())
        return refuseGrowth(sheet.objectCount(), sheet.columnCount() + 1);
    view_.moveCursorTo(model_.sheet().columnCount(), view_.cursorRow());
    return true;
}

void SheetCommands::copy()
{
    QGuiApplication::clipboard()->setText(model_.sheet().copyText(view_.selectionRange()));
}

void SheetCommands::cut()
{
    // Only the clear changes the sheet, so only it goes on the undo history.
    copy();
    clear();
}

void SheetCommands::paste()
{
    const CellRange at = view_.selectionRange();
    const QString text = QGuiApplication::clipboard()->text();
    // The model refuses a paste only when its growth passes the limits. The growth is worked out
    // again just to name the size in the message, summed as qint64 so the total cannot overflow
    // int.
    if (!model_.paste(at.left, at.top, text)) {
        const Sheet &sheet = model_.sheet();
        const Sheet::Growth growth = sheet.pasteGrowth(at.left, at.top, text);
        refuseGrowth(qint64{sheet.objectCount()} + growth.objects,
                     qint64{sheet.columnCount()} + growth.columns);
        return;
    }
    autoFormat();
}

void SheetCommands::selectAll()
{
    view_.selectRange(model_.sheet().dataRange());
}

void SheetCommands::clear()
{
    model_.clear(view_.selectionRange());
    autoFormat();
}

void SheetCommands::autoFormat()
{
    view_.setColumnWidths(fitter_.widths(model_.sheet()));
}

void SheetCommands::renameColumn(int column)
{
    // The cursor goes to the column's first data row before the prompt opens, and the prompt
    // starts from the current name.
    view_.moveCursorTo(column, 1);
    const QString name = model_.sheet().columnName(column);
    model_.renameColumn(column, prompter_.input(&view_, RenameColumnCaption, RenamePrompt, name));
    autoFormat();
}

void SheetCommands::renameObject(int row)
{
    view_.moveCursorTo(1, row);
    const QString name = model_.sheet().objectName(row);
    model_.renameObject(row, prompter_.input(&view_, RenameObjectCaption, RenamePrompt, name));
    autoFormat();
}

void SheetCommands::markModified()
{
    model_.setModified(true);
}

void SheetCommands::newSheet(int objects, int variables)
{
    model_.makeNew(objects, variables);
    autoFormat();
    // With any count other than 1 variable, the cursor lands at row 1 of column variables + 1,
    // which is the table-number column.
    if (variables != 1)
        view_.moveCursorTo(variables + 1, 1);
}

void SheetCommands::replaceSheet(Sheet sheet)
{
    model_.replaceSheet(std::move(sheet));
    autoFormat();
}

/*
 * The table model over the Sheet: each model row and column is shifted by one to reach the sheet's
 * data cells, since sheet row 0 and column 0 hold the names. In-place typing goes through
 * editCells into the undo history. A whole new sheet resets the view and then restarts the
 * history, and the history's clean signal keeps the sheet's modified flag in step with it.
 */
#include "SheetModel.h"

SheetModel::SheetModel(QObject *parent) : QAbstractTableModel(parent)
{
    // Each time undo, redo or a save mark moves the history onto or off its clean state, the flag
    // follows; for example, undoing back to the saved state makes the sheet unmodified.
    connect(&history_, &SheetHistory::cleanChanged, this,
            [this](bool clean) { sheet_.setModified(!clean); });
}

void SheetModel::replaceSheet(Sheet sheet)
{
    resetWith([&] { sheet_ = std::move(sheet); });
    // The history is cleared only after the reset, so it starts from the sheet now in place.
    forgetHistory();
}

void SheetModel::makeNew(int objects, int variables)
{
    resetWith([&] { sheet_.makeNew(objects, variables); });
    forgetHistory();
}

// A sheet that comes in modified has no saved state to return to.
void SheetModel::forgetHistory()
{
    // Clearing the history can report the sheet clean, and the connection above would then clear
    // the flag, so the flag is read first and put back afterwards.
    const bool modified = sheet_.isModified();
    history_.clear();
    sheet_.setModified(modified);
    if (modified)
        history_.resetClean();
}

void SheetModel::setModified(bool modified)
{
    // setClean can itself clear the flag through cleanChanged; the line below still sets it when
    // the history was already clean and sent no signal.
    if (!modified)
        history_.setClean();
    sheet_.setModified(modified);
}

int SheetModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : sheet_.objectCount();
}

int SheetModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : sheet_.columnCount();
}

QVariant SheetModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole:
        // Model index (0, 0) is sheet cell (1, 1).
        return sheet_.cell(index.column() + 1, index.row() + 1);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return {};
    }
}

// A cell typed in place is an edit like any other.
bool SheetModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int column = index.column() + 1, row = index.row() + 1;
    // The column, row and text are captured by value, so the edit holds no reference to the index
    // or the variant.
    editCells([column, row, text = value.toString()](Sheet &sheet) {
        return sheet.editCell(column, row, text);
    });
    // True even when the text equals the old cell.
    return true;
}

QVariant SheetModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignCenter);
    if (role != Qt::DisplayRole)
        return {};
    // Section 0 is sheet column or row 1, because column 0 holds the object names and row 0 the
    // column names.
    return orientation == Qt::Horizontal ? sheet_.columnName(section + 1)
                                         : sheet_.objectName(section + 1);
}

Qt::ItemFlags SheetModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsSelectable | Qt::ItemIsEnabled | Qt::ItemIsEditable;
}

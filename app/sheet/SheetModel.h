// The data sheet as the grid view sees it: the data cells as items, the column names as the
// horizontal header, the object names as the vertical header. Model row i and column j are
// sheet row i + 1 and column j + 1. Every command goes through here so that the view hears of it.
//
// Every edit goes onto the undo history, which keeps within its memory budget. The modified flag
// follows the history: back at the state last saved, the sheet is not modified. A whole new sheet
// (new, opened or imported) starts a new history.
#pragma once

#include "Sheet.h"
#include "SheetHistory.h"

#include <QAbstractTableModel>

#include <functional>

class SheetModel : public QAbstractTableModel
{
    Q_OBJECT

  public:
    explicit SheetModel(QObject *parent = nullptr);

    const Sheet &sheet() const { return sheet_; }
    SheetHistory &history() { return history_; }

    // A whole new sheet, e.g. after a file was read; it keeps its own modified flag.
    void replaceSheet(Sheet sheet);
    void makeNew(int objects, int variables);
    // Not modified: the sheet as it stands is the one saved.
    void setModified(bool modified);

    // Growth returns false, changing nothing, when the sheet would pass its limits.
    bool insertObject(int row);
    bool insertColumn(int column);
    bool appendObject();
    bool appendColumn();
    void deleteObject(int row);
    void deleteColumn(int column);
    // The sheet grows to hold the whole text; false, changing nothing, past the limits.
    bool paste(int column, int row, const QString &text);
    void clear(const CellRange &range);
    void renameObject(int row, const QString &answer);
    void renameColumn(int column, const QString &answer);

    QModelIndex indexOf(int column, int row) const { return index(row - 1, column - 1); }

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

  private:
    // The steps of the edits, each telling the view what changed.
    int lineCount(Qt::Orientation lines) const;
    void linesInserted(Qt::Orientation lines, int first, int count,
                       const std::function<void()> &change);
    void linesRemoved(Qt::Orientation lines, int first, int count,
                      const std::function<void()> &change);
    void resetWith(const std::function<void()> &change);
    void cellsChanged(const CellRange &range);
    void exchange(Sheet::CellChanges &cells);
    void editCells(std::function<Sheet::CellChanges(Sheet &)> edit);
    bool addLine(Qt::Orientation lines, int at, std::function<bool(Sheet &)> add);
    Sheet::Removal removeLine(Qt::Orientation lines, int at);
    void deleteLine(Qt::Orientation lines, int at);
    void grow(const Sheet::Growth &growth);
    void shrink(const Sheet::Growth &growth);
    void forgetHistory();

    Sheet sheet_;
    SheetHistory history_;
};

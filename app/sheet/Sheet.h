// The data sheet: text cells addressed (column, row) from (0, 0). Row 0 holds the column names,
// column 0 the object names, cell (0, 0) the corner label, the last column the table numbers.
// N objects and M columns make a grid of (M + 1) x (N + 1) cells.
//
// Every edit returns what it changed, kept as small as the change: the cells it overwrote with
// their earlier texts, or what it removed. That record is enough to take the edit back and to
// make it again, so an undo history never copies the sheet.
#pragma once

#include "PackedCells.h"
#include "SheetSize.h"
#include "common/CellRange.h"

#include <QString>
#include <QStringView>

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Sheet
{
    // Cells as UTF-8; a row holds its cells up to the last one written, the rest read as empty,
    // so a large new sheet costs little until it is filled.
    using Row = PackedCells;

  public:
    static constexpr int MaxObjects = sheetsize::MaxObjects;
    static constexpr int MaxColumns = sheetsize::MaxColumns;
    static const QString CornerLabel;
    static const QString TableColumnName;
    static const QString NewObjectName;
    static const QString NewColumnName;

    // Cells an edit wrote, each holding the text it replaced. exchange() swaps the texts back,
    // keeping the ones it takes out, so the same record takes the edit back and makes it again.
    class CellChanges
    {
      public:
        explicit operator bool() const { return !cells_.empty(); }
        // The smallest range holding every cell listed; nothing listed gives an empty range.
        CellRange bounds() const;
        // The memory the record takes: its list and the texts too long to sit in it.
        std::size_t heldBytes() const;

      private:
        friend class Sheet;
        struct Cell {
            int column;
            int row;
            std::string text;
        };
        std::vector<Cell> cells_;
    };

    // Rows and columns added so that a pasted block fits whole: new columns go in just before
    // the table-number column, which stays last, and new objects after the last one.
    struct Growth {
        int columns = 0;
        int objects = 0;
    };

    // What a paste did: its growth, then the cells it wrote.
    struct Paste {
        Growth growth;
        CellChanges cells;
        explicit operator bool() const
        {
            return growth.columns > 0 || growth.objects > 0 || static_cast<bool>(cells);
        }
    };

    // What a deletion took out of the sheet; restore() puts it back as it was.
    class Removal
    {
      public:
        // Something was removed.
        explicit operator bool() const { return index_ != 0; }
        // The deletion reset the sheet: it removed the only object or the only column.
        bool resetSheet() const { return !rows_.empty(); }
        // The memory the cells taken out take.
        std::size_t heldBytes() const;

      private:
        friend class Sheet;
        bool object_ = true; // an object row, else a column
        int index_ = 0;
        Row cells_; // the object's row, or the column's cell in every row
        std::vector<Row> rows_;
        int columnCount_ = 0;
    };

    // The default sheet: one object "1", the columns "1" and "C", not modified.
    Sheet();
    // N objects by M columns, every cell empty. Counts below 1 become 1 (a sheet always has one
    // object and one column); a size beyond the limits throws std::length_error.
    Sheet(int objectCount, int columnCount);

    int objectCount() const { return static_cast<int>(rows_.size()) - 1; }
    int columnCount() const { return columnCount_; }

    // Cells outside the grid read as empty; writing one outside the grid does nothing.
    QString cell(int column, int row) const;
    void setCell(int column, int row, const QString &text);
    // A loader's way to fill a new sheet a row at a time: the row's cells, the object's name
    // first. Cells past the last column are dropped; no change is recorded.
    void setRowCells(int row, PackedCells cells);
    // A loader's way to write cells that come in any order: some cells of one row, each a column
    // and its UTF-8 text, written in turn with the row packed once. Cells outside the grid are
    // dropped; no change is recorded.
    void setCells(int row, std::span<const std::pair<int, std::string>> cells);
    // The name lists are the header cells themselves, so they always agree with the grid.
    QString objectName(int row) const { return cell(0, row); }
    QString columnName(int column) const { return cell(column, 0); }

    bool isModified() const { return modified_; }
    void setModified(bool modified) { modified_ = modified; }

    // The default sheet again; the modified flag keeps its value.
    void reset();
    // A new sheet of `objects` rows and `variables` variables plus the table-number column.
    // Either count other than 1 sets the modified flag. Throws std::out_of_range for counts
    // below 1 and for a size beyond the limits.
    void makeNew(int objects, int variables);

    bool canAddObject() const { return sheetsize::fits(objectCount() + 1, columnCount()); }
    bool canAddColumn() const { return sheetsize::fits(objectCount(), columnCount() + 1); }
    // Growth returns false, the sheet unchanged, when the sheet would pass its limits.
    bool insertObject(int row);
    bool insertColumn(int column);
    bool appendObject();
    bool appendColumn();
    // Deleting the only object or the only column gives the default sheet; from the default
    // sheet itself that removes nothing and leaves the modified flag alone.
    Removal deleteObject(int row);
    Removal deleteColumn(int column);

    CellRange dataRange() const { return {1, 1, columnCount(), objectCount()}; }
    // Rows of tab-separated cells, each row ended by CR LF.
    QString copyText(const CellRange &range) const;
    // What a paste of `text` at (column, row) must add so that the whole block fits.
    Growth pasteGrowth(int column, int row, QStringView text) const;
    bool canGrow(const Growth &growth) const;
    // Lines (ended by CR LF, LF or CR; the last may have no end) of tab-separated fields, from
    // the given cell on, the sheet grown first to hold them all. A block that would take the
    // sheet past its limits changes nothing. Sets the modified flag when anything changed.
    Paste paste(int column, int row, const QString &text);
    // Empties the data cells of the range; sets the modified flag when a cell changed.
    CellChanges clear(const CellRange &range);
    // A cell typed in place: sets the modified flag when the text changes.
    CellChanges editCell(int column, int row, const QString &text);
    // An empty (all blank) answer names the row or column by its number.
    CellChanges renameObject(int row, const QString &answer);
    CellChanges renameColumn(int column, const QString &answer);

    // The inverse steps of an undo history; the modified flag is the history's to set.
    void exchange(CellChanges &changes);
    void grow(const Growth &growth);
    void shrink(const Growth &growth);
    void restore(Removal removal);

    // Calls visit(column, row, utf8) for every non-empty cell, row by row: a fast read of the
    // whole sheet without making a QString per cell.
    template <typename Visitor> void visitCells(Visitor &&visit) const
    {
        for (int r = 0; r < static_cast<int>(rows_.size()); ++r) {
            const Row &row = rows_[r];
            for (int c = 0; c < static_cast<int>(row.size()); ++c) {
                if (const std::string_view text = row[c]; !text.empty())
                    visit(c, r, text);
            }
        }
    }

  private:
    bool contains(int column, int row) const;
    std::string_view bytes(int column, int row) const;
    bool store(int column, int row, std::string_view text);
    void setNumberName(int column, int row, int number);
    void addChange(CellChanges &changes, int column, int row, std::string text) const;
    void exchangeInRow(std::span<CellChanges::Cell> changes);
    // Calls visit(column, row) for every non-empty data cell of the range.
    template <typename Visit> void visitFilledData(const CellRange &range, Visit &&visit) const;
    void insertColumns(int column, int count);
    void removeColumns(int column, int count);
    bool isDefault() const;
    Removal resetTakingAll(bool object, int index);

    std::vector<Row> rows_;
    int columnCount_ = 0;
    bool modified_ = false;
};

// The used rectangle of a worksheet, from A1 to its last used cell, as the texts the sheet takes.
// Only the cells that hold a value are listed; every other cell of the rectangle is empty. The
// texts are kept as UTF-8 in large blocks, a few bytes beside each, so that a worksheet costs
// little more than its texts; their count and memory are held to the workbook's budget, each
// checked before the cell is kept.
#pragma once

#include "WorkbookBudget.h"

#include <QString>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

class WorksheetTexts
{
  public:
    explicit WorksheetTexts(const WorkbookBudget &budget = {});

    // A line break in the text becomes a space, as a sheet's cell holds one line. Throws
    // SheetFileError when the cell would pass the budget's cells or cell texts.
    void add(int row, int column, const QString &text);
    // An error value (#DIV/0!, #N/A, ...): no text of its own.
    void addError(int row, int column);

    // The memory the cell texts may still take: a text read for a cell can be refused, with
    // refuseLongText, as soon as it is longer (in characters) than this.
    qint64 textBytesLeft() const { return budget_.cellTextBytes - textBytes_; }
    [[noreturn]] void refuseLongText() const;

    // The rectangle grows with the cells listed, whatever size the file claims for itself.
    int rowCount() const { return rowCount_; }
    int columnCount() const { return columnCount_; }
    qsizetype cellCount() const { return static_cast<qsizetype>(cells_.size()); }

    // Calls visit(row, column, utf8, error) for every cell listed, in the order added; an error
    // value comes with an empty text.
    template <typename Visitor> void visitCells(Visitor &&visit) const
    {
        std::size_t block = 0;
        std::size_t at = 0;
        for (const Cell &cell : cells_) {
            if (cell.length == 0) {
                visit(cell.row, cell.column, std::string_view(), cell.error);
                continue;
            }
            if (at + cell.length > blocks_[block].size()) {
                ++block;
                at = 0;
            }
            visit(cell.row, cell.column, std::string_view(blocks_[block]).substr(at, cell.length),
                  cell.error);
            at += cell.length;
        }
    }

  private:
    struct Cell {
        qint32 row = 0; // from 0, the worksheet's row 1
        qint32 column = 0;
        quint32 length = 0; // of its text, which follows the text of the cell before
        bool error = false;
    };

    void place(int row, int column, std::string_view utf8, bool error);
    void store(std::string_view utf8);

    WorkbookBudget budget_;
    std::deque<Cell> cells_;
    std::vector<std::string> blocks_; // the texts in order; a text never spans two blocks
    qint64 textBytes_ = 0;
    int rowCount_ = 0;
    int columnCount_ = 0;
};

// A cross table: rows and columns under labels, and a value in each cell. Rows and columns keep
// the order in which their labels were first added; a label added again refers to the row or
// column it named first. Values that meet in one cell are joined with " / " in the order they were
// added, so nothing added is ever lost (an empty value adds nothing to join).
//
// Where the labels are known before the cells, the table is built by index: addRow and addColumn
// look each label up once, put fills cells by row and column. Numbers stay numbers until a cell is
// read, which writes them in the form they were put with and under the table's decimal separator.
#pragma once

#include "common/NumberText.h"

#include <QChar>
#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

class CrossTable
{
  public:
    // The program's two ways of writing a result (numbertext::formatFixed3, formatShortest).
    enum class NumberForm : std::uint8_t { Fixed3, Shortest };

    CrossTable() = default;
    explicit CrossTable(QChar decimal) : decimal_(decimal) {}

    void add(const QString &rowLabel, const QString &columnLabel, const QString &value);

    // The row or column of the label, added at the end if the label is new.
    int addRow(const QString &label);
    int addColumn(const QString &label);
    // Rows at the end for labels the caller knows to be new and distinct, looked up nowhere: a
    // section of half a million rows would otherwise spend most of its making in a hash.
    void appendDistinctRows(const QStringList &labels);
    void put(int row, int column, double number, NumberForm form);
    void put(int row, int column, const QString &text);

    int rowCount() const { return static_cast<int>(rowLabels_.size()); }
    int columnCount() const { return static_cast<int>(columnLabels_.size()); }
    const QString &rowLabel(int row) const { return rowLabels_[static_cast<std::size_t>(row)]; }
    const QString &columnLabel(int column) const
    {
        return columnLabels_[static_cast<std::size_t>(column)];
    }
    // The cell's text; empty where nothing was added.
    QString cell(int row, int column) const;
    // The same written into `text`, a number in the storage `text` has where no other text shares
    // it: a reader of millions of cells passes one text for all of them. An empty cell leaves the
    // text null and a text cell shares the table's text, as cell() returns them.
    void writeCell(int row, int column, QString &text) const;

    // The sign and count of whole digits of a cell holding a three-decimal number, known without
    // writing it; none for other cells.
    std::optional<numbertext::FixedShape> fixed3Shape(int row, int column) const
    {
        const std::size_t cell = at(row, column);
        if (kinds_[cell] != CellKind::Fixed3)
            return std::nullopt;
        return numbertext::fixedShape(numbers_[cell], 3);
    }
    QChar decimal() const { return decimal_; }

    // For a table read back from a saved report: a row of texts, as many as there are columns.
    void appendRow(const QString &label, const std::vector<QString> &cells);

    bool operator==(const CrossTable &other) const;

  private:
    enum class CellKind : std::uint8_t { Empty, Fixed3, Shortest, Text };

    std::size_t at(int row, int column) const
    {
        return static_cast<std::size_t>(row) * stride_ + static_cast<std::size_t>(column);
    }
    void widen(std::size_t columns);
    void resizeCells();
    void indexRows();
    void writeNumber(double number, CellKind kind, QString &text) const;
    void storeText(std::size_t cell, QString text);

    QChar decimal_ = u'.';
    std::vector<QString> rowLabels_;
    std::vector<QString> columnLabels_;
    QHash<QString, int> rowByLabel_; // of the first indexedRows_ rows, completed on a lookup
    int indexedRows_ = 0;
    QHash<QString, int> columnByLabel_;

    // The cells row by row, stride_ to a row; a number or a text according to its kind. The texts
    // are allotted only once some cell holds one: a table of numbers needs nine bytes a cell.
    std::size_t stride_ = 0;
    std::vector<CellKind> kinds_;
    std::vector<double> numbers_;
    std::vector<QString> texts_;
};

// A rectangular table of numbers, as the analysis keeps its results; text is made only where a
// value is shown or written.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

class NumberTable
{
  public:
    NumberTable() = default;
    NumberTable(int rows, int columns)
        : rows_(rows), columns_(columns),
          cells_(static_cast<std::size_t>(rows) * static_cast<std::size_t>(columns))
    {
    }

    int rows() const { return rows_; }
    int columns() const { return columns_; }

    double at(int row, int column) const { return cells_[index(row, column)]; }
    void set(int row, int column, double value) { cells_[index(row, column)] = value; }

    // Equal shapes and equal bits in every cell, so that NaN results compare equal to themselves.
    bool operator==(const NumberTable &other) const
    {
        const auto sameBits = [](double a, double b) {
            return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
        };
        return rows_ == other.rows_ && columns_ == other.columns_ &&
               std::equal(cells_.begin(), cells_.end(), other.cells_.begin(), sameBits);
    }

  private:
    std::size_t index(int row, int column) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(columns_) +
               static_cast<std::size_t>(column);
    }

    int rows_ = 0;
    int columns_ = 0;
    std::vector<double> cells_; // row by row
};

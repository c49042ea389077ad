// The cells of one sheet row in one block of memory: their count, where each cell's text ends,
// then the texts as UTF-8. A row is one allocation however many cells it holds, and none when
// it holds no text. Trailing empty cells are never kept, so rows with the same texts compare
// equal. A row is not edited in place: its cells are read as views, changed, and packed again.
#pragma once

#include <QStringView>

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class PackedCells
{
  public:
    class Builder;

    PackedCells() = default;
    // Texts whose total passes 4 GiB throw std::length_error.
    explicit PackedCells(std::span<const std::string_view> cells);
    PackedCells(std::initializer_list<std::string_view> cells)
        : PackedCells(std::span(cells.begin(), cells.size()))
    {
    }
    PackedCells(const PackedCells &other);
    PackedCells &operator=(const PackedCells &other);
    PackedCells(PackedCells &&) noexcept = default;
    PackedCells &operator=(PackedCells &&) noexcept = default;

    // The cells up to the last one that holds text.
    int size() const { return data_ ? static_cast<int>(data_[0]) : 0; }
    // A cell past the last one reads as empty.
    std::string_view operator[](int column) const;
    // Every cell into `cells`, valid while this row is.
    void views(std::vector<std::string_view> &cells) const;

    bool operator==(const PackedCells &other) const;

    // The block of memory the row takes, besides the row object itself.
    std::size_t heldBytes() const { return words() * sizeof(std::uint32_t); }

  private:
    PackedCells(std::span<const std::size_t> ends, const char *texts);
    void allocate(std::size_t count, std::size_t textBytes);
    std::size_t words() const;
    const char *texts() const { return reinterpret_cast<const char *>(data_.get() + 1 + size()); }
    char *texts() { return reinterpret_cast<char *>(data_.get() + 1 + size()); }

    // data_[0] the count, data_[1 + i] where the text of cell i ends, then the texts.
    std::unique_ptr<std::uint32_t[]> data_;
};

// A row filled a cell at a time, for a reader that converts texts straight into it: one buffer
// reused for every row, so that a row costs one allocation, the packed row itself.
class PackedCells::Builder
{
  public:
    // The text of the cell being filled, to append to.
    std::string &cellText() { return texts_; }
    // Closes the cell being filled; the next one starts empty.
    void endCell() { ends_.push_back(texts_.size()); }
    void add(std::string_view utf8)
    {
        texts_ += utf8;
        endCell();
    }
    void add(QStringView text);
    // The closed cells as a row; the builder starts again, empty.
    PackedCells take();

  private:
    std::string texts_;
    std::vector<std::size_t> ends_;
};

#pragma once

#include <cstddef>
#include <utility>
#include <vector>

namespace quell {

// A rows x cols table of cells, row-major. Reading outside the table gives a default value, so
// lookups at the board's rim need no bounds checks of their own.
template <class T>
class CellMap {
public:
    CellMap() = default;
    CellMap(int rows, int cols) : rows_(rows), cols_(cols), cells_(Size(rows, cols)) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return cells_.empty(); }
    bool Contains(int row, int col) const { return row >= 0 && row < rows_ && col >= 0 && col < cols_; }

    T Get(int row, int col) const { return Contains(row, col) ? cells_[Index(row, col)] : T{}; }
    // Writes outside the table are ignored.
    void Set(int row, int col, T value) {
        if (Contains(row, col)) cells_[Index(row, col)] = std::move(value);
    }

private:
    static std::size_t Size(int rows, int cols) {
        return rows > 0 && cols > 0 ? static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols) : 0;
    }
    std::size_t Index(int row, int col) const {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(cols_) +
               static_cast<std::size_t>(col);
    }

    int rows_ = 0;
    int cols_ = 0;
    std::vector<T> cells_;
};

}  // namespace quell

/*
 * Keeps a rows-by-cols block of reals in one vector, element (r, c) at r * cols + c, so row(r)
 * points at cols contiguous values.
 */
#pragma once

#include <cstddef>
#include <vector>

namespace kesa {

// A small dense row-major matrix of reals; the coefficient and function matrices of one
// degree never exceed 95 x 95.
class Matrix {
public:
    Matrix() = default;
    Matrix(int rows, int cols, double fill = 0.0)
        : rows_(rows), cols_(cols), data_(static_cast<std::size_t>(rows) * cols, fill) {}

    int rows() const { return rows_; }
    int cols() const { return cols_; }
    bool empty() const { return data_.empty(); }

    // There is no bounds check: r and c must lie within rows and cols.
    double& operator()(int r, int c) { return data_[static_cast<std::size_t>(r) * cols_ + c]; }
    double operator()(int r, int c) const { return data_[static_cast<std::size_t>(r) * cols_ + c]; }

    double* row(int r) { return data_.data() + static_cast<std::size_t>(r) * cols_; }
    const double* row(int r) const { return data_.data() + static_cast<std::size_t>(r) * cols_; }

    void resize(int rows, int cols, double fill = 0.0) {
        rows_ = rows;
        cols_ = cols;
        // Resizing discards every old value instead of keeping elements in place.
        data_.assign(static_cast<std::size_t>(rows) * cols, fill);
    }
    void fill(double value) { data_.assign(data_.size(), value); }

private:
    int rows_ = 0;
    int cols_ = 0;
    std::vector<double> data_;
};

}  // namespace kesa

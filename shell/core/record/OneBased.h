#pragma once

#include <array>
#include <cassert>
#include <stdexcept>

namespace quindol {

// A fixed array indexed First..First+N-1, so record fields read as the suite counts them:
// rec.H[i] for pole figure i = 1..42, rec.Tensor[r][c] for r, c = 1..6.
template <class T, int N, int First = 1>
class OneBased {
public:
    static constexpr int first = First;
    static constexpr int last = First + N - 1;
    static constexpr int count = N;

    T& operator[](int i) {
        assert(i >= First && i <= last);
        return items_[static_cast<std::size_t>(i - First)];
    }
    const T& operator[](int i) const {
        assert(i >= First && i <= last);
        return items_[static_cast<std::size_t>(i - First)];
    }
    // Checked access for indices that come from outside (files, forms).
    T& at(int i) {
        if (i < First || i > last) throw std::out_of_range("index out of range");
        return (*this)[i];
    }
    const T& at(int i) const {
        if (i < First || i > last) throw std::out_of_range("index out of range");
        return (*this)[i];
    }

    void fill(const T& value) { items_.fill(value); }
    auto begin() { return items_.begin(); }
    auto end() { return items_.end(); }
    auto begin() const { return items_.begin(); }
    auto end() const { return items_.end(); }

    friend bool operator==(const OneBased&, const OneBased&) = default;

private:
    std::array<T, N> items_{};
};

}  // namespace quindol

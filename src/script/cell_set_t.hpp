#pragma once

#include <cstddef>
#include <cstdint>
#include <stdexcept>

namespace velmor {

/// A set of cell numbers below `capacity`, with the operations of a bit set of that width.
///
/// The words above the highest one ever set in a set stay zero and are not visited, so the
/// cost of an operation follows the numbers the sets hold (at most the sheet's own cell
/// count), not the capacity. Numbers at or beyond the capacity raise `std::out_of_range`
/// "invalid bitset<N> position".
class cell_set_t {
public:
    /// The largest number of cells a set can hold.
    static constexpr std::size_t capacity = 1024;

    /// The empty set.
    constexpr cell_set_t() noexcept = default;

    /// The width of the set, `capacity`.
    static constexpr std::size_t size() noexcept { return capacity; }

    /// True when `i` is in the set.
    bool test(std::size_t i) const {
        check(i);
        return i / 64 < used_ && (words_[i / 64] >> (i % 64) & 1) != 0;
    }
    /// Adds `i`.
    cell_set_t& set(std::size_t i) {
        check(i);
        const std::size_t w = i / 64;
        words_[w] |= std::uint64_t(1) << (i % 64);
        if (w >= used_)
            used_ = static_cast<std::uint16_t>(w + 1);
        return *this;
    }
    /// Removes `i`.
    cell_set_t& reset(std::size_t i) {
        check(i);
        if (i / 64 < used_)
            words_[i / 64] &= ~(std::uint64_t(1) << (i % 64));
        return *this;
    }
    /// Empties the set.
    cell_set_t& reset() noexcept {
        for (std::size_t w = 0; w < used_; ++w)
            words_[w] = 0;
        used_ = 0;
        return *this;
    }

    bool any() const noexcept {
        for (std::size_t w = 0; w < used_; ++w)
            if (words_[w] != 0)
                return true;
        return false;
    }
    bool none() const noexcept { return !any(); }

    /// True when the two sets share a number: `(x & y).any()` without the intermediate set.
    bool intersects(const cell_set_t& x) const noexcept {
        const std::size_t n = used_ < x.used_ ? used_ : x.used_;
        for (std::size_t w = 0; w < n; ++w)
            if ((words_[w] & x.words_[w]) != 0)
                return true;
        return false;
    }

    cell_set_t& operator|=(const cell_set_t& x) noexcept {
        for (std::size_t w = 0; w < x.used_; ++w)
            words_[w] |= x.words_[w];
        if (x.used_ > used_)
            used_ = x.used_;
        return *this;
    }
    cell_set_t& operator&=(const cell_set_t& x) noexcept {
        for (std::size_t w = 0; w < used_; ++w)
            words_[w] &= w < x.used_ ? x.words_[w] : 0;
        return *this;
    }
    friend cell_set_t operator|(cell_set_t x, const cell_set_t& y) noexcept { return x |= y; }
    friend cell_set_t operator&(cell_set_t x, const cell_set_t& y) noexcept { return x &= y; }

    friend bool operator==(const cell_set_t& x, const cell_set_t& y) noexcept {
        const std::size_t n = x.used_ > y.used_ ? x.used_ : y.used_;
        for (std::size_t w = 0; w < n; ++w)
            if ((w < x.used_ ? x.words_[w] : 0) != (w < y.used_ ? y.words_[w] : 0))
                return false;
        return true;
    }
    friend bool operator!=(const cell_set_t& x, const cell_set_t& y) noexcept { return !(x == y); }

    /// The number of 64-bit words in use: every number of the set is below 64 times it.
    std::size_t word_count() const noexcept { return used_; }
    /// Word `w` of the set (numbers 64 w to 64 w + 63, lowest bit first); zero past the words
    /// in use.
    std::uint64_t word(std::size_t w) const noexcept { return w < used_ ? words_[w] : 0; }
    /// The words in use, `word_count()` of them.
    const std::uint64_t* words() const noexcept { return words_; }

    /// Calls `f` with every number of the set, ascending.
    template <class F>
    void for_each(F f) const {
        for (std::size_t w = 0; w < used_; ++w)
            for (std::uint64_t bits = words_[w]; bits != 0; bits &= bits - 1)
                f(w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits)));
    }

private:
    static void check(std::size_t i) {
        if (i >= capacity)
            throw std::out_of_range("invalid bitset<N> position");
    }

    /// Words at or above `used_` are zero.
    std::uint16_t used_ = 0;
    std::uint64_t words_[capacity / 64] = {};
};

} // namespace velmor

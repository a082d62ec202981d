#pragma once

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

namespace velmor {

/// A sequence of records that never move once made: records are appended and removed at the
/// end only, and live in blocks that double in size (16, 32, 64, ... records), so a sheet of
/// a few hundred records takes a handful of allocations rather than one per record. An owner
/// that knows how many records it will make reserves them first: they take one block of that
/// size, and any beyond it the doubling blocks.
template <class T>
class record_store_t {
public:
    record_store_t() = default;
    record_store_t(const record_store_t&) = delete;
    record_store_t& operator=(const record_store_t&) = delete;
    /// Destroys the records first to last.
    ~record_store_t() {
        for (std::size_t i = 0; i != size_; ++i)
            std::destroy_at(slot(i));
        if (front_)
            ::operator delete(front_, std::align_val_t(alignof(T)));
        for (std::size_t b = 0; b != block_count; ++b)
            if (blocks_[b])
                ::operator delete(blocks_[b], std::align_val_t(alignof(T)));
    }

    /// Room for `count` records in one block; only while the store has never held a record
    /// (otherwise, and for a count the first doubling block holds, it does nothing).
    void reserve(std::size_t count) {
        if (size_ != 0 || front_ || blocks_[0] || count <= first_block)
            return;
        front_ = static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
        front_size_ = count;
    }

    std::size_t size() const noexcept { return size_; }
    bool empty() const noexcept { return size_ == 0; }

    T& operator[](std::size_t i) noexcept { return *slot(i); }
    const T& operator[](std::size_t i) const noexcept { return *slot(i); }
    T& back() noexcept { return *slot(size_ - 1); }

    /// Appends a record made by its default constructor (the records' members all have
    /// initialisers, so the record is not zeroed first as value-initialisation would do); the
    /// records made before stay where they are.
    T& emplace_back() {
        if (size_ >= front_size_) {
            const std::size_t b = block_of(size_ - front_size_);
            if (b == block_count)
                throw std::bad_alloc();
            if (!blocks_[b])
                blocks_[b] = static_cast<T*>(
                    ::operator new(block_size(b) * sizeof(T), std::align_val_t(alignof(T))));
        }
        T* made = ::new (static_cast<void*>(slot(size_))) T;
        ++size_;
        return *made;
    }

    void pop_back() noexcept {
        --size_;
        std::destroy_at(slot(size_));
    }

    template <class Value>
    class basic_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = Value*;
        using reference = Value&;

        using store_pointer =
            std::conditional_t<std::is_const_v<Value>, const record_store_t*, record_store_t*>;

        basic_iterator() = default;
        basic_iterator(store_pointer store, std::size_t i) : store_(store), i_(i) {}
        reference operator*() const { return (*store_)[i_]; }
        pointer operator->() const { return &**this; }
        basic_iterator& operator++() {
            ++i_;
            return *this;
        }
        basic_iterator operator++(int) {
            basic_iterator was = *this;
            ++i_;
            return was;
        }
        bool operator==(const basic_iterator& other) const { return i_ == other.i_; }

    private:
        store_pointer store_ = nullptr;
        std::size_t i_ = 0;
    };
    using iterator = basic_iterator<T>;
    using const_iterator = basic_iterator<const T>;

    iterator begin() noexcept { return iterator(this, 0); }
    iterator end() noexcept { return iterator(this, size_); }
    const_iterator begin() const noexcept { return const_iterator(this, 0); }
    const_iterator end() const noexcept { return const_iterator(this, size_); }

private:
    static constexpr std::size_t first_block = 16;
    static constexpr std::size_t first_shift = 4; // log2(first_block)
    // Block b holds records [16 (2^b - 1), 16 (2^(b+1) - 1)): 28 blocks hold more than 2^32
    // records beyond the reserved ones, more than a sheet numbers (its counts are 32-bit), at
    // a fraction of the room of one block per bit of a size_t in every store of a sheet.
    static constexpr std::size_t block_count = 28;

    static std::size_t block_of(std::size_t i) noexcept {
        return static_cast<std::size_t>(std::bit_width(i + first_block)) - first_shift - 1;
    }
    static std::size_t block_size(std::size_t b) noexcept { return first_block << b; }

    T* slot(std::size_t i) const noexcept {
        if (i < front_size_)
            return front_ + i;
        i -= front_size_;
        const std::size_t b = block_of(i);
        return blocks_[b] + (i + first_block - block_size(b));
    }

    /// The reserved block and its size (records [0, front_size_)); the doubling blocks hold
    /// the records after it.
    T* front_ = nullptr;
    std::size_t front_size_ = 0;
    T* blocks_[block_count] = {};
    std::size_t size_ = 0;
};

} // namespace velmor

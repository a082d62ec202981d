#pragma once

#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <limits>
#include <memory>
#include <new>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "script/bad_allocation.hpp"
#include "script/capture_allocator.hpp"

namespace velmor {
inline namespace version_1 {

/// A growable array held by a single pointer, so that a dynamic value can keep it inline.
///
/// The pointer is null for a vector without storage, or points to one heap block: a header
/// (the allocator table, the finish and the end-of-storage pointers) followed by the element
/// slots. The block records the allocator table it came from; reallocation and release go
/// through that table. A vector without a block uses the default table.
///
/// Growth: appending `count` elements to a vector with fewer free slots first reserves
/// max(2 × size, size + count). Reserving allocates exactly the requested capacity.
/// A request for capacity 0 makes no block with the default table and a one-element block with
/// any other table, so that the block can record the table.
///
/// Exception safety: operations that allocate leave the vector unchanged when they throw.
template <class T>
class vector {
    struct header_t {
        const allocator_table_t* allocator;
        T* finish;
        T* end_of_storage;
    };
    static constexpr std::size_t elements_offset_ =
        (sizeof(header_t) + alignof(T) - 1) / alignof(T) * alignof(T);
    static_assert(alignof(T) <= alignof(std::max_align_t), "over-aligned elements");

public:
    using value_type = T;
    using allocator_type = capture_allocator<T>;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;
    using pointer = T*;
    using const_pointer = const T*;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    /// An empty vector without storage.
    vector() noexcept = default;

    /// An empty vector that records `a`; with a non-default table this allocates a block of
    /// capacity 1.
    explicit vector(const allocator_type& a) : header_(allocate_block(a.table(), 0)) {}

    /// `n` value-initialised elements.
    explicit vector(size_type n, const allocator_type& a = allocator_type())
        : header_(allocate_block(a.table(), n)) {
        if (n) {
            guard g{*this};
            std::uninitialized_value_construct_n(begin(), n);
            header_->finish = begin() + n;
            g.release();
        }
    }

    /// `n` copies of `x`.
    vector(size_type n, const T& x, const allocator_type& a = allocator_type())
        : header_(allocate_block(a.table(), n)) {
        if (n) {
            guard g{*this};
            std::uninitialized_fill_n(begin(), n, x);
            header_->finish = begin() + n;
            g.release();
        }
    }

    /// The elements of [first, last).
    template <class InputIt, class = typename std::iterator_traits<InputIt>::iterator_category>
    vector(InputIt first, InputIt last, const allocator_type& a = allocator_type()) {
        if constexpr (std::is_base_of_v<
                          std::forward_iterator_tag,
                          typename std::iterator_traits<InputIt>::iterator_category>) {
            const auto n = static_cast<size_type>(std::distance(first, last));
            header_ = allocate_block(a.table(), n);
            if (n) {
                guard g{*this};
                header_->finish = std::uninitialized_copy(first, last, begin());
                g.release();
            }
        } else {
            header_ = allocate_block(a.table(), 0);
            guard g{*this};
            for (; first != last; ++first) {
                push_back(*first);
            }
            g.release();
        }
    }

    vector(std::initializer_list<T> init, const allocator_type& a = allocator_type())
        : vector(init.begin(), init.end(), a) {}

    /// A block for exactly the source's element count, from the source's allocator table.
    vector(const vector& x) : header_(allocate_block(x.table(), x.size())) {
        if (header_) {
            guard g{*this};
            header_->finish = std::uninitialized_copy(x.begin(), x.end(), begin());
            g.release();
        }
    }

    /// Takes over the source's block; the source is left without one.
    vector(vector&& x) noexcept : header_(std::exchange(x.header_, nullptr)) {}

    vector& operator=(const vector& x) {
        if (this != &x) {
            vector tmp(x);
            swap(tmp);
        }
        return *this;
    }

    vector& operator=(vector&& x) noexcept {
        vector tmp(std::move(x));
        swap(tmp);
        return *this;
    }

    vector& operator=(std::initializer_list<T> init) {
        vector tmp(init, get_allocator());
        swap(tmp);
        return *this;
    }

    /// Destroys every element, then frees the block through the table recorded in it.
    ~vector() { release(); }

    /// The allocator recorded in the block, or the default one without a block.
    allocator_type get_allocator() const noexcept { return allocator_type(table()); }

    iterator begin() noexcept { return header_ ? first_slot() : nullptr; }
    iterator end() noexcept { return header_ ? header_->finish : nullptr; }
    const_iterator begin() const noexcept { return header_ ? first_slot() : nullptr; }
    const_iterator end() const noexcept { return header_ ? header_->finish : nullptr; }
    const_iterator cbegin() const noexcept { return begin(); }
    const_iterator cend() const noexcept { return end(); }
    reverse_iterator rbegin() noexcept { return reverse_iterator(end()); }
    reverse_iterator rend() noexcept { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const noexcept { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const noexcept { return const_reverse_iterator(begin()); }

    /// Number of used elements; 0 without a block.
    size_type size() const noexcept { return static_cast<size_type>(end() - begin()); }
    /// Number of element slots; 0 without a block.
    size_type capacity() const noexcept {
        return header_ ? static_cast<size_type>(header_->end_of_storage - first_slot()) : 0;
    }
    bool empty() const noexcept { return begin() == end(); }
    size_type max_size() const noexcept {
        return (std::numeric_limits<size_type>::max() - elements_offset_) / sizeof(T);
    }
    /// True when the vector owns a heap block (for tests and diagnostics).
    bool has_block() const noexcept { return header_ != nullptr; }

    reference operator[](size_type i) noexcept { return begin()[i]; }
    const_reference operator[](size_type i) const noexcept { return begin()[i]; }
    /// Bounds-checked access; throws std::out_of_range.
    reference at(size_type i) {
        check_index(i);
        return begin()[i];
    }
    const_reference at(size_type i) const {
        check_index(i);
        return begin()[i];
    }
    reference front() noexcept { return *begin(); }
    const_reference front() const noexcept { return *begin(); }
    reference back() noexcept { return *(end() - 1); }
    const_reference back() const noexcept { return *(end() - 1); }
    T* data() noexcept { return begin(); }
    const T* data() const noexcept { return begin(); }

    /// When the capacity is below `n`, moves the elements into a block of capacity exactly `n`
    /// from the vector's allocator table; otherwise nothing.
    void reserve(size_type n) {
        if (capacity() < n) {
            reallocate(n);
        }
    }

    /// Moves the elements into a new block of capacity exactly max(n, size()).
    void reallocate(size_type n) {
        n = std::max(n, size());
        header_t* block = allocate_block(table(), n);
        if (header_) {
            if (block) {
                T* d = reinterpret_cast<T*>(reinterpret_cast<char*>(block) + elements_offset_);
                try {
                    block->finish = relocate(begin(), end(), d);
                } catch (...) {
                    block->finish = d;
                    free_block(block);
                    throw;
                }
            }
            release();
        }
        header_ = block;
    }

    /// Shrinking destroys the trailing elements; growing appends value-initialised elements.
    void resize(size_type n) {
        const size_type s = size();
        if (n < s) {
            erase(begin() + n, end());
        } else if (n > s) {
            grow_for(n - s);
            std::uninitialized_value_construct(end(), begin() + n);
            header_->finish = begin() + n;
        }
    }

    /// Like resize(n), appending copies of `x`.
    void resize(size_type n, const T& x) {
        const size_type s = size();
        if (n < s) {
            erase(begin() + n, end());
        } else if (n > s) {
            if (n - s > capacity() - s) {
                T tmp(x); // `x` may live in this vector
                grow_for(n - s);
                std::uninitialized_fill(end(), begin() + n, tmp);
            } else {
                std::uninitialized_fill(end(), begin() + n, x);
            }
            header_->finish = begin() + n;
        }
    }

    void push_back(const T& x) { emplace_back(x); }
    void push_back(T&& x) { emplace_back(std::move(x)); }

    template <class... Args>
    reference emplace_back(Args&&... args) {
        if (!header_ || header_->finish == header_->end_of_storage) {
            T tmp(std::forward<Args>(args)...); // the arguments may refer into this vector
            grow_for(1);
            ::new (static_cast<void*>(end())) T(std::move(tmp));
        } else {
            ::new (static_cast<void*>(end())) T(std::forward<Args>(args)...);
        }
        return *header_->finish++;
    }

    /// Destroys the last element.
    void pop_back() noexcept {
        --header_->finish;
        std::destroy_at(header_->finish);
    }

    /// Appends the elements of [first, last) at the end (copied, or moved through a
    /// std::move_iterator). When the free slots are too few, first reserves
    /// max(2 × size, size + count). On an exception nothing is appended.
    template <class InputIt>
    void append_range(InputIt first, InputIt last) {
        using category = typename std::iterator_traits<InputIt>::iterator_category;
        if constexpr (std::is_base_of_v<std::forward_iterator_tag, category>) {
            const auto n = static_cast<size_type>(std::distance(first, last));
            if (n == 0) {
                return;
            }
            if (n > capacity() - size()) {
                if (aliases(first)) {
                    vector tmp(first, last); // the source would move with the storage
                    append_range(std::make_move_iterator(tmp.begin()),
                                 std::make_move_iterator(tmp.end()));
                    return;
                }
                grow_for(n);
            }
            header_->finish = std::uninitialized_copy(first, last, end());
        } else {
            const size_type s = size();
            try {
                for (; first != last; ++first) {
                    emplace_back(*first);
                }
            } catch (...) {
                erase(begin() + s, end());
                throw;
            }
        }
    }

    /// Inserts [first, last) before `pos`; returns the position of the first inserted element.
    template <class InputIt>
    iterator insert(const_iterator pos, InputIt first, InputIt last) {
        const auto offset = pos - cbegin();
        const size_type s = size();
        append_range(first, last);
        std::rotate(begin() + offset, begin() + s, end());
        return begin() + offset;
    }

    iterator insert(const_iterator pos, const T& x) {
        const auto offset = pos - cbegin();
        push_back(x);
        std::rotate(begin() + offset, end() - 1, end());
        return begin() + offset;
    }

    iterator insert(const_iterator pos, T&& x) {
        const auto offset = pos - cbegin();
        push_back(std::move(x));
        std::rotate(begin() + offset, end() - 1, end());
        return begin() + offset;
    }

    /// Moves the elements from `last` to the end down onto `first`, destroys the elements left
    /// over at the end and moves the finish back. Returns `first`.
    iterator erase(const_iterator first, const_iterator last) {
        iterator f = begin() + (first - cbegin());
        iterator l = begin() + (last - cbegin());
        if (f != l) {
            iterator new_end = std::move(l, end(), f);
            std::destroy(new_end, end());
            header_->finish = new_end;
        }
        return f;
    }

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }

    /// Destroys every element; the block (and its capacity) stays.
    void clear() noexcept {
        if (header_) {
            std::destroy(begin(), end());
            header_->finish = first_slot();
        }
    }

    /// Reverses the order of the last `n` elements in place.
    void reverse_last(size_type n) noexcept { std::reverse(end() - n, end()); }

    void swap(vector& x) noexcept { std::swap(header_, x.header_); }
    friend void swap(vector& x, vector& y) noexcept { x.swap(y); }

    friend bool operator==(const vector& x, const vector& y) {
        return std::equal(x.begin(), x.end(), y.begin(), y.end());
    }
    friend bool operator!=(const vector& x, const vector& y) { return !(x == y); }
    friend bool operator<(const vector& x, const vector& y) {
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    }

private:
    // Allocates a block with room for `n` elements through `table` (the rules of the class
    // comment); returns null for n == 0 with the default table. Throws `bad_allocation`.
    static header_t* allocate_block(const allocator_table_t* table, size_type n) {
        if (!table) {
            table = &default_allocator_table;
        }
        if (n == 0) {
            if (table == &default_allocator_table) {
                return nullptr;
            }
            n = 1;
        }
        if (n > (std::numeric_limits<size_type>::max() - elements_offset_) / sizeof(T)) {
            throw_bad_allocation();
        }
        void* raw = table->allocate(elements_offset_ + n * sizeof(T));
        if (!raw) {
            throw_bad_allocation();
        }
        auto* block = ::new (raw) header_t;
        T* first = reinterpret_cast<T*>(static_cast<char*>(raw) + elements_offset_);
        block->allocator = table;
        block->finish = first;
        block->end_of_storage = first + n;
        return block;
    }

    // Releases a partially constructed vector if a constructor body throws.
    struct guard {
        vector& v;
        bool active = true;
        ~guard() {
            if (active) {
                v.release();
            }
        }
        void release() { active = false; }
    };

    T* first_slot() const noexcept {
        return reinterpret_cast<T*>(reinterpret_cast<char*>(header_) + elements_offset_);
    }

    const allocator_table_t* table() const noexcept {
        return header_ ? header_->allocator : &default_allocator_table;
    }

    void check_index(size_type i) const {
        if (i >= size()) {
            throw std::out_of_range("vector: index out of range");
        }
    }

    template <class It>
    bool aliases(It it) const noexcept {
        if constexpr (std::is_pointer_v<It>) {
            const auto* p = static_cast<const void*>(std::addressof(*it));
            std::less<const void*> less;
            return header_ && !less(p, static_cast<const void*>(begin())) &&
                   less(p, static_cast<const void*>(end()));
        } else {
            return false;
        }
    }

    // Makes room for `n` more elements by the growth rule.
    void grow_for(size_type n) {
        const size_type s = size();
        if (n > capacity() - s) {
            if (n > max_size() - s) {
                throw_bad_allocation();
            }
            reallocate(std::max(2 * s, s + n));
        }
    }

    // Moves [first, last) into raw storage at `dest` (copies when the move could throw).
    static T* relocate(T* first, T* last, T* dest) {
        if constexpr (std::is_nothrow_move_constructible_v<T> || !std::is_copy_constructible_v<T>) {
            return std::uninitialized_move(first, last, dest);
        } else {
            return std::uninitialized_copy(first, last, dest);
        }
    }

    static void free_block(header_t* block) noexcept {
        const allocator_table_t* table = block->allocator;
        block->~header_t();
        table->free(block);
    }

    void release() noexcept {
        if (header_) {
            if constexpr (!std::is_trivially_destructible_v<T>) {
                std::destroy(first_slot(), header_->finish);
            }
            free_block(std::exchange(header_, nullptr));
        }
    }

    header_t* header_ = nullptr;
};

} // namespace version_1
} // namespace velmor

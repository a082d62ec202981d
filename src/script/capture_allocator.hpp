#pragma once

#include <cstddef>
#include <limits>

#include "script/bad_allocation.hpp"

namespace velmor {
inline namespace version_1 {

/// A static pair of allocation functions. Every block a library container allocates records the
/// table it came from, and every later reallocation or release of that block goes through it.
struct allocator_table_t {
    /// Returns a block of at least `bytes` bytes, or null when out of memory.
    void* (*allocate)(std::size_t bytes);
    /// Releases a block returned by `allocate` of the same table.
    void (*free)(void* block);
};

/// The process-wide default table: the global allocation operator in its non-throwing form and
/// the global release operator.
extern const allocator_table_t default_allocator_table;

/// Typed allocator over an `allocator_table_t`. Usable as a standard allocator; the library
/// containers read its table and store it in their blocks.
template <class T>
class capture_allocator {
public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    /// The default table.
    capture_allocator() noexcept = default;
    /// The given table, or the default one when `table` is null.
    explicit capture_allocator(const allocator_table_t* table) noexcept
        : table_(table ? table : &default_allocator_table) {}
    template <class U>
    capture_allocator(const capture_allocator<U>& other) noexcept : table_(other.table()) {}

    /// Room for `n` objects; throws `bad_allocation` when the table returns null.
    T* allocate(std::size_t n) {
        if (n > std::numeric_limits<std::size_t>::max() / sizeof(T)) {
            throw_bad_allocation();
        }
        void* p = table_->allocate(n * sizeof(T));
        if (!p) {
            throw_bad_allocation();
        }
        return static_cast<T*>(p);
    }
    void deallocate(T* p, std::size_t) noexcept { table_->free(p); }

    /// The table this allocator draws from (never null).
    const allocator_table_t* table() const noexcept { return table_; }
    /// True when this allocator uses the default table.
    bool is_default() const noexcept { return table_ == &default_allocator_table; }

    template <class U>
    friend bool operator==(const capture_allocator& x, const capture_allocator<U>& y) noexcept {
        return x.table() == y.table();
    }

private:
    const allocator_table_t* table_ = &default_allocator_table;
};

} // namespace version_1
} // namespace velmor

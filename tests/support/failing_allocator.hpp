#pragma once

#include <cstddef>
#include <new>

#include "script/capture_allocator.hpp"

namespace velmor_test {

/// An allocator table for the value library's containers that counts its calls and can be told
/// to fail (return null) on the N-th allocation from now. Blocks come from the global heap, so
/// leaks show under the sanitizers. One process-wide state: tests using it are not concurrent.
struct failing_allocator {
    /// Allocations made and blocks freed since the last reset().
    static inline std::size_t allocations = 0;
    static inline std::size_t frees = 0;
    /// Allocations that were made to fail.
    static inline std::size_t failures = 0;
    /// 0: never fail; N: the N-th allocation after arm() returns null (once).
    static inline std::size_t fail_at = 0;

    static void reset() {
        allocations = 0;
        frees = 0;
        failures = 0;
        fail_at = 0;
    }
    /// Makes the n-th allocation from now fail.
    static void arm(std::size_t n) { fail_at = allocations + n; }
    static void disarm() { fail_at = 0; }
    static std::size_t live() { return allocations - failures - frees; }

    static void* allocate(std::size_t bytes) {
        ++allocations;
        if (fail_at != 0 && allocations == fail_at) {
            fail_at = 0;
            ++failures;
            return nullptr;
        }
        return ::operator new(bytes, std::nothrow);
    }
    static void free(void* block) {
        ++frees;
        ::operator delete(block);
    }

    static const velmor::allocator_table_t* table() {
        static const velmor::allocator_table_t t = {&allocate, &free};
        return &t;
    }
};

/// An element whose copy throws on the N-th copy from now; counts live objects.
struct throwing_copy {
    static inline int live = 0;
    static inline int copies = 0;
    static inline int throw_at = 0;

    int value = 0;

    throwing_copy() { ++live; }
    explicit throwing_copy(int v) : value(v) { ++live; }
    throwing_copy(const throwing_copy& x) : value(x.value) {
        ++copies;
        if (throw_at != 0 && copies == throw_at) {
            throw_at = 0;
            throw std::bad_alloc();
        }
        ++live;
    }
    throwing_copy(throwing_copy&& x) noexcept : value(x.value) { ++live; }
    throwing_copy& operator=(const throwing_copy&) = default;
    throwing_copy& operator=(throwing_copy&&) noexcept = default;
    ~throwing_copy() { --live; }

    static void arm(int n) { throw_at = copies + n; }
    friend bool operator==(const throwing_copy& a, const throwing_copy& b) {
        return a.value == b.value;
    }
};

} // namespace velmor_test

#pragma once

// The host's small-block allocator: blocks are given back with the size they were taken with.
// The stand-in takes them from the global heap and counts what is outstanding.

#include <atomic>
#include <cstddef>
#include <new>

namespace kvocore::utility {

class SmallBlockAllocator {
public:
    /// A block of `size` bytes; throws `std::bad_alloc` when memory is short.
    static void* Allocate(std::size_t size) {
        void* block = ::operator new(size);
        bytesInUse_.fetch_add(size);
        lastAllocationSize_.store(size);
        return block;
    }
    /// Gives back a block taken with `Allocate(size)`.
    static void Dispose(void* block, std::size_t size) noexcept {
        if (block == nullptr) {
            return;
        }
        bytesInUse_.fetch_sub(size);
#if defined(__cpp_sized_deallocation)
        ::operator delete(block, size);
#else
        // Compilers that leave sized deallocation off (clang before 19 without
        // -fsized-deallocation) have only the unsized form; the block is given back all the same.
        ::operator delete(block);
#endif
    }

    /// Bytes taken and not yet given back, and the size of the last block taken.
    static std::size_t BytesInUse() noexcept {
        return bytesInUse_.load();
    }
    static std::size_t LastAllocationSize() noexcept {
        return lastAllocationSize_.load();
    }

private:
    static inline std::atomic<std::size_t> bytesInUse_{0};
    static inline std::atomic<std::size_t> lastAllocationSize_{0};
};

} // namespace kvocore::utility

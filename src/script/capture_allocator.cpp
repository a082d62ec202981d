/*
 * Defines the default allocation table over the global operators.
 */
#include "script/capture_allocator.hpp"

#include <new>

namespace velmor {
inline namespace version_1 {

namespace {

void* default_allocate(std::size_t bytes) {
    // The non-throwing form reports exhaustion as null, which capture_allocator turns into
    // bad_allocation.
    return ::operator new(bytes, std::nothrow);
}

void default_free(void* block) {
    ::operator delete(block);
}

} // namespace

const allocator_table_t default_allocator_table = {&default_allocate, &default_free};

} // namespace version_1
} // namespace velmor

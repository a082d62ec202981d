/*
 * Supplies the allocation error's fixed text and the function throwing it.
 */
#include "script/bad_allocation.hpp"

namespace velmor {

const char* bad_allocation::what() const noexcept {
    return "bad allocation";
}

void throw_bad_allocation() {
    throw bad_allocation();
}

} // namespace velmor

#pragma once

#include <new>

namespace velmor {

/// The allocation error of the value library's containers: a `std::bad_alloc` whose text is
/// "bad allocation" (the standard library on this platform words its own differently).
class bad_allocation : public std::bad_alloc {
public:
    const char* what() const noexcept override;
};

/// Throws `bad_allocation`; kept out of line so allocation paths stay small.
[[noreturn]] void throw_bad_allocation();

} // namespace velmor

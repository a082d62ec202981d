#pragma once

#include <type_traits>
#include <utility>

namespace velmor {
inline namespace version_1 {

/// The element of the library's hash maps: `first` the key, `second` the mapped value. Unlike
/// std::pair the key is not const, so a map can exchange two elements in place when it erases.
template <class T1, class T2>
struct pair {
    using first_type = T1;
    using second_type = T2;

    T1 first{};
    T2 second{};

    pair() = default;
    /// Built from a key and a value taken by value (the value is moved in).
    pair(T1 f, T2 s) : first(std::move(f)), second(std::move(s)) {}
    pair(const pair&) = default;
    pair(pair&&) noexcept(std::is_nothrow_move_constructible_v<T1>&&
                              std::is_nothrow_move_constructible_v<T2>) = default;
    pair& operator=(const pair&) = default;
    pair& operator=(pair&&) noexcept(
        std::is_nothrow_move_assignable_v<T1>&& std::is_nothrow_move_assignable_v<T2>) = default;

    friend void swap(pair& x, pair& y) noexcept {
        using std::swap;
        swap(x.first, y.first);
        swap(x.second, y.second);
    }
    friend bool operator==(const pair& x, const pair& y) {
        return x.first == y.first && x.second == y.second;
    }
    friend bool operator!=(const pair& x, const pair& y) { return !(x == y); }
};

} // namespace version_1
} // namespace velmor

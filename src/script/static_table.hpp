#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace velmor {

/// Key order and equality of `static_table` for NUL-terminated texts: bytes compared as signed
/// 8-bit values (a prefix comes first); equal when the pointers or the characters are the same.
struct static_text_key_traits {
    static bool less(const char* x, const char* y) noexcept {
        while (*x != '\0' && *x == *y) {
            ++x;
            ++y;
        }
        return static_cast<signed char>(*x) < static_cast<signed char>(*y);
    }
    static bool equal(const char* x, const char* y) noexcept {
        if (x == y)
            return true;
        while (*x != '\0' && *x == *y) {
            ++x;
            ++y;
        }
        return *x == *y;
    }
};

/// A fixed table of (key, value) entries, filled once, sorted once by key and then searched by
/// bisection. The expression machine keeps its operator and built-in function tables in these;
/// `Traits` gives `less` and `equal` over keys. Not thread-safe while being filled or sorted;
/// read-only use afterwards is safe from any thread.
template <typename Key, typename Value, std::size_t Size, typename Traits = static_text_key_traits>
struct static_table {
    using entry_type = std::pair<Key, Value>;

    std::array<entry_type, Size> entries{};

    /// Sorts the entries by key; call once, after filling every entry.
    void sort() {
        std::sort(entries.begin(), entries.end(), [](const entry_type& a, const entry_type& b) {
            return Traits::less(a.first, b.first);
        });
    }

    /// The value stored under `key`, or null when there is none.
    template <typename K>
    const Value* find(const K& key) const noexcept {
        auto it = std::lower_bound(
            entries.begin(), entries.end(), key,
            [](const entry_type& e, const K& k) { return Traits::less(e.first, k); });
        if (it == entries.end() || !Traits::equal(it->first, key))
            return nullptr;
        return &it->second;
    }

    /// The value stored under `key`; throws `std::logic_error` "static_table key not found"
    /// when there is none.
    template <typename K>
    const Value& operator()(const K& key) const {
        if (const Value* value = find(key))
            return *value;
        throw std::logic_error("static_table key not found");
    }
};

} // namespace velmor

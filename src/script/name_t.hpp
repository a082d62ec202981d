#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <string_view>

#include "script/type_record_t.hpp"

namespace velmor {
inline namespace version_1 {

namespace detail {
/// The empty text that every empty name points to, one for the whole program.
extern const char empty_name_text[1];
} // namespace detail

/// An identifier of the value model: cell names, variable and function names, dictionary keys
/// and name values. A name is one pointer to a NUL-terminated text that lives for the whole
/// run. Texts are interned in one process-wide pool, so names made from equal texts share one
/// pointer; names made from literals may bypass the pool, so comparison falls back to the
/// characters. Characters compare and hash as signed 8-bit values.
class name_t {
public:
    /// The empty name.
    constexpr name_t() noexcept = default;

    /// Interns `text` (null or "" give the empty name without touching the pool).
    /// Thread-safe: the pool is guarded by a process-wide mutex.
    explicit name_t(const char* text);
    /// Interns the characters of `text`, which need no terminating NUL (a NUL among them ends
    /// the name there, as it would end a C string).
    explicit name_t(std::string_view text);

    /// Builds a name from a text that lives for the whole run. With `intern` false the very
    /// pointer is kept, without interning or locking; with `intern` true it is interned.
    name_t(const char* literal, bool intern) : name_t() {
        if (intern) {
            *this = name_t(literal);
        } else if (literal) {
            text_ = literal;
        }
    }

    /// The characters (never null).
    const char* c_str() const noexcept { return text_; }
    /// True when the name has no characters.
    bool empty() const noexcept { return *text_ == '\0'; }
    explicit operator bool() const noexcept { return !empty(); }

    friend bool operator==(const name_t& x, const name_t& y) noexcept {
        return x.text_ == y.text_ || compare(x.text_, y.text_) == 0;
    }
    friend bool operator!=(const name_t& x, const name_t& y) noexcept { return !(x == y); }
    /// Byte order of the texts, bytes taken as signed values; a prefix comes first.
    friend bool operator<(const name_t& x, const name_t& y) noexcept {
        return x.text_ != y.text_ && compare(x.text_, y.text_) < 0;
    }
    friend bool operator>(const name_t& x, const name_t& y) noexcept { return y < x; }
    friend bool operator<=(const name_t& x, const name_t& y) noexcept { return !(y < x); }
    friend bool operator>=(const name_t& x, const name_t& y) noexcept { return !(x < y); }

    /// Three-way comparison of NUL-terminated texts, bytes taken as signed 8-bit values.
    static int compare(const char* x, const char* y) noexcept {
        for (;; ++x, ++y) {
            const auto a = static_cast<signed char>(*x);
            const auto b = static_cast<signed char>(*y);
            if (a != b) {
                return a < b ? -1 : 1;
            }
            if (a == 0) {
                return 0;
            }
        }
    }

private:
    const char* text_ = detail::empty_name_text;
};

/// The hash of a name: h = 5 × h + c over its characters, each taken as a signed 8-bit value
/// widened with its sign, in wrapping unsigned 64-bit arithmetic, starting from 0.
inline std::uint64_t hash_name(const char* text) noexcept {
    std::uint64_t h = 0;
    for (; *text; ++text) {
        h = 5 * h +
            static_cast<std::uint64_t>(static_cast<std::int64_t>(static_cast<signed char>(*text)));
    }
    return h;
}

inline std::uint64_t hash_name(const name_t& name) noexcept {
    return hash_name(name.c_str());
}

/// Writes the name's characters.
std::ostream& operator<<(std::ostream& out, const name_t& name);

/// Sorts a range of names by their characters (signed bytewise).
template <class RandomIt>
void sort_names(RandomIt first, RandomIt last);

} // namespace version_1

template <>
struct type_record_of<name_t> {
    static const type_record_t value;
};

inline namespace version_1 {
namespace detail {

/// A snapshot of the name pool, for tests and diagnostics.
struct name_pool_stats_t {
    bool exists = false;             ///< the pool has been created
    std::size_t names = 0;           ///< number of pooled texts
    std::size_t blocks = 0;          ///< number of character blocks
    std::size_t last_block_size = 0; ///< size in bytes of the newest block
    std::size_t remaining = 0;       ///< bytes left in the newest block
};

/// Reads the pool's figures under its lock.
name_pool_stats_t name_pool_stats();

} // namespace detail
} // namespace version_1
} // namespace velmor

template <>
struct std::hash<velmor::name_t> {
    std::size_t operator()(const velmor::name_t& name) const noexcept {
        return static_cast<std::size_t>(velmor::hash_name(name));
    }
};

#include <algorithm>

template <class RandomIt>
void velmor::version_1::sort_names(RandomIt first, RandomIt last) {
    std::sort(first, last, [](const name_t& x, const name_t& y) { return x < y; });
}

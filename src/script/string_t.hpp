#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iosfwd>
#include <iterator>
#include <string>
#include <type_traits>

#include "script/type_record_t.hpp"
#include "script/vector.hpp"

namespace velmor {
inline namespace version_1 {

namespace detail {

/// The shared body of the 8-bit and 16-bit library strings: a library vector of code units
/// that, when non-empty, ends in one terminating 0 unit kept inside the vector, so the text can
/// be handed out NUL-terminated at any time. An empty string has an empty vector and, with the
/// default allocator, no block. Bytes are stored unchanged; embedded 0 units are kept and
/// counted in the length.
template <class CharT>
class terminated_string {
public:
    using value_type = CharT;
    using storage_type = vector<CharT>;
    using allocator_type = typename storage_type::allocator_type;
    using size_type = std::size_t;
    using iterator = CharT*;
    using const_iterator = const CharT*;

    terminated_string() noexcept = default;
    explicit terminated_string(const allocator_type& a) : storage_(a) {}

    /// The units of the NUL-terminated text `text` (null is the empty text).
    terminated_string(const CharT* text) : terminated_string(text, text ? length_of(text) : 0) {}
    /// The `count` units at `text`.
    terminated_string(const CharT* text, size_type count) { assign_range(text, text + count); }
    /// The units of [first, last): an empty range gives no block; otherwise exactly
    /// count + 1 units are reserved.
    template <class InputIt, class = typename std::iterator_traits<InputIt>::iterator_category>
    terminated_string(InputIt first, InputIt last) {
        assign_range(first, last);
    }

    terminated_string(const terminated_string&) = default;
    terminated_string(terminated_string&& x) noexcept = default;
    terminated_string& operator=(const terminated_string&) = default;
    terminated_string& operator=(terminated_string&& x) noexcept = default;

    /// The characters, NUL-terminated; a static empty text when the string is empty.
    const CharT* c_str() const noexcept {
        static constexpr CharT empty_text[1] = {CharT()};
        return storage_.empty() ? empty_text : storage_.data();
    }
    const CharT* data() const noexcept { return c_str(); }

    /// Number of characters (the terminating NUL not counted).
    size_type size() const noexcept { return storage_.empty() ? 0 : storage_.size() - 1; }
    size_type length() const noexcept { return size(); }
    bool empty() const noexcept { return storage_.empty(); }
    /// Characters that fit without reallocation (the room for the NUL not counted).
    size_type capacity() const noexcept {
        const size_type c = storage_.capacity();
        return c ? c - 1 : 0;
    }

    iterator begin() noexcept { return storage_.begin(); }
    iterator end() noexcept { return storage_.empty() ? storage_.end() : storage_.end() - 1; }
    const_iterator begin() const noexcept { return storage_.begin(); }
    const_iterator end() const noexcept {
        return storage_.empty() ? storage_.end() : storage_.end() - 1;
    }

    CharT& operator[](size_type i) noexcept { return storage_[i]; }
    const CharT& operator[](size_type i) const noexcept { return storage_[i]; }

    /// Appends one character, keeping the terminating NUL last.
    void push_back(CharT c) {
        if (storage_.empty()) {
            const CharT units[2] = {c, CharT()};
            storage_.append_range(units, units + 2);
        } else if (storage_.size() < storage_.capacity()) {
            storage_.back() = c;
            storage_.push_back(CharT());
        } else {
            // Grow first so that a failed allocation leaves the string as it was.
            storage_.reserve(std::max(2 * storage_.size(), storage_.size() + 1));
            storage_.back() = c;
            storage_.push_back(CharT());
        }
    }

    /// Appends [first, last) (forward iterators); an empty range changes nothing. Room is made
    /// first, so a failed allocation leaves the string unchanged.
    template <class ForwardIt>
    void append(ForwardIt first, ForwardIt last) {
        const auto n = static_cast<size_type>(std::distance(first, last));
        if (n == 0) {
            return;
        }
        if constexpr (std::is_pointer_v<ForwardIt>) {
            std::less<const void*> less;
            const void* p = static_cast<const void*>(&*first);
            if (!storage_.empty() && !less(p, static_cast<const void*>(storage_.begin())) &&
                less(p, static_cast<const void*>(storage_.end()))) {
                const terminated_string copy(first, last); // the range lies in this string
                append(copy.begin(), copy.end());
                return;
            }
        }
        const size_type length = size();
        if (length + n + 1 > storage_.capacity()) {
            storage_.reserve(std::max(2 * length, length + n) + 1);
        }
        if (!storage_.empty()) {
            storage_.pop_back(); // the former terminator
        }
        storage_.append_range(first, last);
        storage_.push_back(CharT());
    }
    void append(const CharT* text, size_type count) { append(text, text + count); }
    terminated_string& operator+=(const terminated_string& x) {
        append(x.begin(), x.end());
        return *this;
    }
    terminated_string& operator+=(const CharT* text) {
        append(text, text + length_of(text));
        return *this;
    }
    terminated_string& operator+=(CharT c) {
        push_back(c);
        return *this;
    }

    /// Room for `n` units of the underlying vector (the terminator included).
    void reserve(size_type n) { storage_.reserve(n); }

    /// Makes the string `n` characters long: shrinking drops trailing characters, growing
    /// appends 0 units; the terminating NUL is kept in either case.
    void resize(size_type n) {
        if (n == 0) {
            storage_.clear();
        } else {
            storage_.resize(n + 1);
            storage_.back() = CharT();
        }
    }

    /// Empties the string; the block stays.
    void clear() noexcept { storage_.clear(); }

    void swap(terminated_string& x) noexcept { storage_.swap(x.storage_); }

    /// The underlying vector (characters then the NUL when non-empty).
    const storage_type& storage() const noexcept { return storage_; }
    allocator_type get_allocator() const noexcept { return storage_.get_allocator(); }

    friend bool operator==(const terminated_string& x, const terminated_string& y) noexcept {
        return x.storage_ == y.storage_;
    }
    friend bool operator!=(const terminated_string& x, const terminated_string& y) noexcept {
        return !(x == y);
    }
    friend bool operator<(const terminated_string& x, const terminated_string& y) noexcept {
        return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end());
    }

    static size_type length_of(const CharT* text) noexcept {
        const CharT* p = text;
        while (*p != CharT()) {
            ++p;
        }
        return static_cast<size_type>(p - text);
    }

private:
    template <class InputIt>
    void assign_range(InputIt first, InputIt last) {
        using category = typename std::iterator_traits<InputIt>::iterator_category;
        if constexpr (std::is_base_of_v<std::forward_iterator_tag, category>) {
            const auto n = static_cast<size_type>(std::distance(first, last));
            if (n == 0) {
                return;
            }
            storage_.reserve(n + 1);
        }
        storage_.append_range(first, last);
        if (!storage_.empty()) {
            storage_.push_back(CharT());
        }
    }

    storage_type storage_;
};

} // namespace detail

/// The 8-bit text type of the value model: string values, the results of escaping and
/// localisation, formatter and serializer output. One pointer wide.
class string_t : public detail::terminated_string<char> {
public:
    using terminated_string::terminated_string;

    string_t() noexcept = default;
    /// The characters and length of a standard string.
    string_t(const std::string& s) : terminated_string(s.data(), s.size()) {}

    /// A standard string built from the characters.
    explicit operator std::string() const { return std::string(begin(), end()); }
    std::string str() const { return std::string(begin(), end()); }
};

/// The 16-bit twin of `string_t`, with the same rules.
class wide_string_t : public detail::terminated_string<char16_t> {
public:
    using terminated_string::terminated_string;
    wide_string_t() noexcept = default;
};

/// Writes the characters.
std::ostream& operator<<(std::ostream& out, const string_t& s);

} // namespace version_1

template <>
struct type_record_of<string_t> {
    static const type_record_t value;
};

} // namespace velmor

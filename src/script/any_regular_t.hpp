#pragma once

#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <new>
#include <string>
#include <type_traits>
#include <utility>

#include "script/bad_cast.hpp"
#include "script/closed_hash_map.hpp"
#include "script/name_t.hpp"
#include "script/pair.hpp"
#include "script/string_t.hpp"
#include "script/type_record_t.hpp"
#include "script/vector.hpp"

namespace velmor {
inline namespace version_1 {

class any_regular_t;

/// The array value type.
using array_t = vector<any_regular_t>;

/// The dictionary value type: names to values.
using dictionary_t = closed_hash_map<name_t, any_regular_t>;

/// The type of the empty value, which a default-constructed value holds.
struct empty_t {
    friend constexpr bool operator==(empty_t, empty_t) noexcept { return true; }
    friend constexpr bool operator!=(empty_t, empty_t) noexcept { return false; }
};

} // namespace version_1

template <>
struct type_record_of<empty_t> {
    static const type_record_t value;
};
template <>
struct type_record_of<any_regular_t> {
    static const type_record_t value;
};
template <>
struct type_record_of<array_t> {
    static const type_record_t value;
};
template <>
struct type_record_of<dictionary_t> {
    static const type_record_t value;
};

inline namespace version_1 {

/// The type-operation table of one held type, shared by all values of that type.
struct value_operations_t {
    /// Always 1.
    std::uint64_t version;
    /// Ends the held value (releases a container's block).
    void (*destroy)(any_regular_t& x) noexcept;
    /// The held type's record.
    type_id_t (*type)() noexcept;
    /// Makes `*dest` (holding nothing) a copy of `source`; the copy is built completely before
    /// `dest` is written. A null `dest` is left alone and yields null.
    any_regular_t* (*copy_into)(const any_regular_t& source, any_regular_t* dest);
    /// Like copy_into, but a container's block is taken over; the source keeps its type with an
    /// empty container.
    any_regular_t* (*move_into)(any_regular_t& source, any_regular_t* dest) noexcept;
    /// Gives `dest` the content of `source`, a value of the same type.
    void (*assign)(any_regular_t& dest, const any_regular_t& source);
    /// Content equality with a value of the same type.
    bool (*equals)(const any_regular_t& x, const any_regular_t& y);
    /// Swaps the contents of two values of the same type.
    void (*exchange)(any_regular_t& x, any_regular_t& y) noexcept;
};

namespace detail {

struct value_access;

/// The tables of the scalar types (the empty value, numbers, booleans, names), side by side so
/// that a value's table tells in one comparison whether it holds a scalar.
extern const value_operations_t scalar_operations[4];
inline const value_operations_t& empty_operations = scalar_operations[0];
inline const value_operations_t& double_operations = scalar_operations[1];
inline const value_operations_t& bool_operations = scalar_operations[2];
inline const value_operations_t& name_operations = scalar_operations[3];
extern const value_operations_t string_operations;
extern const value_operations_t array_operations;
extern const value_operations_t dictionary_operations;

template <class T>
inline constexpr const value_operations_t* operations_for = nullptr;
template <>
inline constexpr const value_operations_t* operations_for<empty_t> = &empty_operations;
template <>
inline constexpr const value_operations_t* operations_for<double> = &double_operations;
template <>
inline constexpr const value_operations_t* operations_for<bool> = &bool_operations;
template <>
inline constexpr const value_operations_t* operations_for<name_t> = &name_operations;
template <>
inline constexpr const value_operations_t* operations_for<string_t> = &string_operations;
template <>
inline constexpr const value_operations_t* operations_for<array_t> = &array_operations;
template <>
inline constexpr const value_operations_t* operations_for<dictionary_t> = &dictionary_operations;

[[noreturn]] void throw_bad_cast(type_id_t from, type_id_t to);

/// True for the held types whose copy, move and destruction are a copy of the storage's bytes
/// (and nothing): the empty value, numbers, booleans and names. Values of these types are
/// copied and ended inline, without the operation table.
inline bool holds_scalar(const value_operations_t* ops) noexcept {
    return reinterpret_cast<std::uintptr_t>(ops) -
               reinterpret_cast<std::uintptr_t>(&scalar_operations[0]) <
           sizeof scalar_operations;
}

} // namespace detail

/// The dynamically typed value of the script engine: exactly one value of the empty type, a
/// number (double), a boolean, a name, a string, an array or a dictionary.
///
/// Two machine words: the held type's operation table and 8 bytes of inline storage. Scalars
/// are stored directly; a string, array or dictionary stores its single block pointer, so a
/// value never allocates for itself. Nothing converts implicitly: asking for a type that is
/// not held throws `velmor::bad_cast` ("bad_cast: " + held + " -> " + requested), and values
/// of different held types are never equal.
class any_regular_t {
public:
    /// The empty value.
    any_regular_t() noexcept : ops_(&detail::empty_operations) { emplace<empty_t>(); }
    any_regular_t(empty_t) noexcept : any_regular_t() {}
    any_regular_t(double x) noexcept : ops_(&detail::double_operations) { emplace<double>(x); }
    any_regular_t(bool x) noexcept : ops_(&detail::bool_operations) { emplace<bool>(x); }
    any_regular_t(name_t x) noexcept : ops_(&detail::name_operations) { emplace<name_t>(x); }
    /// A copy of the string.
    any_regular_t(const string_t& x) : any_regular_t(string_t(x)) {}
    /// Takes over the string's block.
    any_regular_t(string_t&& x) noexcept : ops_(&detail::string_operations) {
        emplace<string_t>(std::move(x));
    }
    /// Takes over the array's block (pass a copy to keep the original).
    any_regular_t(array_t x) noexcept : ops_(&detail::array_operations) {
        emplace<array_t>(std::move(x));
    }
    /// Takes over the dictionary's block (pass a copy to keep the original).
    any_regular_t(dictionary_t x) noexcept : ops_(&detail::dictionary_operations) {
        emplace<dictionary_t>(std::move(x));
    }
    /// Integers are held as numbers (there is no integer type).
    template <class I, std::enable_if_t<std::is_integral_v<I> && !std::is_same_v<I, bool> &&
                                            !std::is_same_v<I, char>,
                                        int> = 0>
    any_regular_t(I x) noexcept : any_regular_t(static_cast<double>(x)) {}
    /// Pointers (including texts) would silently become booleans: build a name_t or string_t.
    template <class P>
    any_regular_t(P*) = delete;

    any_regular_t(const any_regular_t& x) {
        if (detail::holds_scalar(x.ops_)) {
            copy_scalar(x);
        } else {
            x.ops_->copy_into(x, this);
        }
    }
    /// The source keeps its type; a container it held is left empty.
    any_regular_t(any_regular_t&& x) noexcept {
        if (detail::holds_scalar(x.ops_)) {
            copy_scalar(x);
        } else {
            x.ops_->move_into(x, this);
        }
    }

    /// Takes on `x`'s type and content, whatever this value held before. The copy is built
    /// completely before this value is touched, so a failed copy leaves it unchanged.
    any_regular_t& operator=(const any_regular_t& x) {
        if (this != &x) {
            any_regular_t copy(x);
            *this = std::move(copy);
        }
        return *this;
    }
    /// Takes on `x`'s type and content; `x` keeps its type, with a container left empty.
    any_regular_t& operator=(any_regular_t&& x) noexcept {
        if (this != &x) {
            if (!detail::holds_scalar(ops_)) {
                ops_->destroy(*this);
            }
            if (detail::holds_scalar(x.ops_)) {
                copy_scalar(x);
            } else {
                x.ops_->move_into(x, this);
            }
        }
        return *this;
    }

    ~any_regular_t() {
        if (!detail::holds_scalar(ops_)) {
            ops_->destroy(*this);
        }
    }

    /// The record of the held type.
    type_id_t type() const noexcept { return ops_->type(); }

    /// True when the value holds a `T`.
    template <class T>
    bool is_type() const noexcept {
        return ops_ == detail::operations_for<T> ||
               *ops_->type().record == type_record_of<T>::value;
    }

    /// True when the value holds a `T` through the library's own table for `T` (which every
    /// value made by this library has): a cheaper `is_type` that may answer false for a `T`.
    template <class T>
    bool holds_exactly() const noexcept {
        return ops_ == detail::operations_for<T>;
    }
    /// The held `T`, which `holds_exactly<T>()` or `is_type<T>()` has confirmed.
    template <class T>
    const T& unchecked_value() const noexcept {
        return *std::launder(reinterpret_cast<const T*>(storage_));
    }

    /// The held `T` (number, boolean, name, string, array, dictionary or the empty value);
    /// throws `velmor::bad_cast` from the held type to `T` when the value holds another type.
    /// The reference stays valid while the value is neither destroyed nor reassigned.
    template <class T>
    T& checked_value() {
        check<T>();
        return *std::launder(reinterpret_cast<T*>(storage_));
    }
    template <class T>
    const T& checked_value() const {
        check<T>();
        return *std::launder(reinterpret_cast<const T*>(storage_));
    }
    /// Same as checked_value<T>().
    template <class T>
    T& cast() {
        return checked_value<T>();
    }
    template <class T>
    const T& cast() const {
        return checked_value<T>();
    }

    /// The held number truncated toward zero to 32 bits; NaN and numbers outside the 32-bit
    /// range give the most negative 32-bit integer. Throws `velmor::bad_cast` (to "double")
    /// when no number is held.
    std::int32_t checked_integer() const;

    /// Exchanges two values (of the same or of different held types).
    void swap(any_regular_t& x) noexcept;
    friend void swap(any_regular_t& x, any_regular_t& y) noexcept { x.swap(y); }

    /// Equal when the held types are equal and that type's equality says so.
    friend bool operator==(const any_regular_t& x, const any_regular_t& y) {
        // Numbers, the most common values of arrays, compare without the table.
        if (x.ops_ == &detail::double_operations && y.ops_ == x.ops_)
            return x.unchecked_value<double>() == y.unchecked_value<double>();
        return (x.ops_ == y.ops_ || x.type() == y.type()) && x.ops_->equals(x, y);
    }
    friend bool operator!=(const any_regular_t& x, const any_regular_t& y) { return !(x == y); }

    /// True when both hold the same scalar (empty, number, boolean or name) bit for bit: -0 and
    /// 0 differ, a NaN equals the same NaN. Containers and strings never compare so.
    friend bool same_scalar_bits(const any_regular_t& x, const any_regular_t& y) noexcept {
        if (x.ops_ != y.ops_ || !detail::holds_scalar(x.ops_)) {
            return false;
        }
        return x.ops_ == &detail::empty_operations ||
               std::memcmp(x.storage_, y.storage_, sizeof x.storage_) == 0;
    }

private:
    friend struct detail::value_access;

    template <class T, class... Args>
    void emplace(Args&&... args) noexcept {
        // Scalars are copied and compared as all their bytes: a value smaller than the
        // storage (a bool) leaves none of them undefined.
        if constexpr (sizeof(T) < sizeof storage_)
            std::memset(storage_, 0, sizeof storage_);
        ::new (static_cast<void*>(storage_)) T(std::forward<Args>(args)...);
    }

    void copy_scalar(const any_regular_t& x) noexcept {
        ops_ = x.ops_;
        std::memcpy(storage_, x.storage_, sizeof storage_);
    }

    template <class T>
    void check() const {
        if (!is_type<T>()) {
            detail::throw_bad_cast(type(), type_id<T>());
        }
    }

    const value_operations_t* ops_;
    alignas(8) unsigned char storage_[8];
};

static_assert(sizeof(any_regular_t) == 2 * sizeof(void*), "a value is two machine words");

/// Copy-constructs the values of [first, last) into raw storage at `dest`; when one copy
/// throws, the copies already made are destroyed and the error passes on.
template <class InputIt>
any_regular_t* uninitialized_copy_values(InputIt first, InputIt last, any_regular_t* dest) {
    any_regular_t* d = dest;
    try {
        for (; first != last; ++first, ++d) {
            ::new (static_cast<void*>(d)) any_regular_t(*first);
        }
    } catch (...) {
        for (; dest != d; ++dest) {
            dest->~any_regular_t();
        }
        throw;
    }
    return d;
}

/// Move-constructs the values of [first, last) into raw storage at `dest`; the sources keep
/// their types, with containers left empty.
inline any_regular_t* uninitialized_move_values(any_regular_t* first, any_regular_t* last,
                                                any_regular_t* dest) noexcept {
    for (; first != last; ++first, ++dest) {
        ::new (static_cast<void*>(dest)) any_regular_t(std::move(*first));
    }
    return dest;
}

/// Move-assigns the values of [first, last) onto the values starting at `dest`; the sources
/// keep their types, with containers left empty.
inline any_regular_t* assign_value_range(any_regular_t* first, any_regular_t* last,
                                         any_regular_t* dest) noexcept {
    for (; first != last; ++first, ++dest) {
        *dest = std::move(*first);
    }
    return dest;
}

/// The three NUL-terminated texts joined in order.
std::string concatenate_strings(const char* a, const char* b, const char* c);

/// Moves a container's handle: `destination` takes `source`'s block (its former content is
/// released) and `source` is left without one.
template <class Container>
void move_container_handle(Container& destination, Container& source) noexcept {
    Container taken(std::move(source));
    destination.swap(taken);
}

/// Writes a short readable form of a value (for diagnostics and test output).
std::ostream& operator<<(std::ostream& out, const any_regular_t& x);

} // namespace version_1

} // namespace velmor

/*
 * Implements the out-of-line parts of a value that can hold one of several types in its own
 * storage. Beside the stored object sits ops_, a pointer to a table of functions for the held
 * type, and copying, moving, destroying and swapping go through that table. The model template
 * writes those functions once per type, on top of value_access, which does the raw storage work.
 * ops_ must match the stored object at every step, since nothing below re-checks it. Streaming
 * instead tests the held type case by case.
 */
#include "script/any_regular_t.hpp"

#include <cmath>
#include <limits>
#include <ostream>

namespace velmor {

const type_record_t type_record_of<empty_t>::value = {nullptr, "empty_t:version_1:velmor", {}};
const type_record_t type_record_of<any_regular_t>::value = {
    nullptr, "any_regular_t:version_1:velmor", {}};
// Parameters are pointers to other records. An array lists any_regular_t, whose own list is empty,
// so following them ends even though values can nest.
const type_record_t type_record_of<array_t>::value = {
    nullptr, "vector:version_1:velmor", {&type_record_of<any_regular_t>::value}};
const type_record_t type_record_of<dictionary_t>::value = {
    nullptr,
    "closed_hash_map:version_1:velmor",
    {&type_record_of<name_t>::value, &type_record_of<any_regular_t>::value}};

inline namespace version_1 {
namespace detail {

struct value_access {
    template <class T>
    static T& get(any_regular_t& x) noexcept {
        // T must be the held type; no check is made here. The object was created in the buffer by
        // placement new, so launder is needed to get a valid pointer to it.
        return *std::launder(reinterpret_cast<T*>(x.storage_));
    }
    template <class T>
    static const T& get(const any_regular_t& x) noexcept {
        return *std::launder(reinterpret_cast<const T*>(x.storage_));
    }
    // Writes the table and constructs the held object in `dest`, which holds nothing.
    template <class T>
    static any_regular_t* construct(any_regular_t* dest, T&& x) noexcept {
        ::new (static_cast<void*>(dest->storage_)) std::decay_t<T>(std::forward<T>(x));
        // Nothing is destroyed first, so an object still living in dest would be overwritten
        // without its destructor running.
        dest->ops_ = operations_for<std::decay_t<T>>;
        return dest;
    }
    static const value_operations_t* operations(const any_regular_t& x) noexcept { return x.ops_; }
};

// The operations of one held type. Every held type is nothrow movable, so moves and
// exchanges cannot fail; copies of containers may run out of memory.
template <class T>
struct model {
    static void destroy(any_regular_t& x) noexcept { std::destroy_at(&value_access::get<T>(x)); }

    static type_id_t type() noexcept { return type_id<T>(); }

    static any_regular_t* copy_into(const any_regular_t& source, any_regular_t* dest) {
        if (!dest) {
            return nullptr;
        }
        if constexpr (std::is_same_v<T, empty_t>) {
            return value_access::construct(dest, empty_t());
        } else {
            // Running out of memory has to surface here: construct is noexcept, so a throwing copy
            // inside it would end the program.
            T copy(value_access::get<T>(source)); // complete before dest is written
            return value_access::construct(dest, std::move(copy));
        }
    }

    static any_regular_t* move_into(any_regular_t& source, any_regular_t* dest) noexcept {
        if (!dest) {
            return nullptr;
        }
        // The source keeps a moved-from T and its table, so it still has to be destroyed.
        return value_access::construct(dest, std::move(value_access::get<T>(source)));
    }

    static void assign(any_regular_t& dest, const any_regular_t& source) {
        value_access::get<T>(dest) = value_access::get<T>(source);
    }

    static bool equals(const any_regular_t& x, const any_regular_t& y) {
        if constexpr (std::is_same_v<T, bool>) {
            return value_access::get<bool>(x) == value_access::get<bool>(y);
        } else {
            return value_access::get<T>(x) == value_access::get<T>(y);
        }
    }

    static void exchange(any_regular_t& x, any_regular_t& y) noexcept {
        using std::swap;
        swap(value_access::get<T>(x), value_access::get<T>(y));
    }

    // The entries are positional and must follow the field order of value_operations_t.
    static constexpr value_operations_t table = {1,          &destroy, &type,   &copy_into,
                                                 &move_into, &assign,  &equals, &exchange};
};

const value_operations_t scalar_operations[4] = {model<empty_t>::table, model<double>::table,
                                                 model<bool>::table, model<name_t>::table};
const value_operations_t string_operations = model<string_t>::table;
const value_operations_t array_operations = model<array_t>::table;
const value_operations_t dictionary_operations = model<dictionary_t>::table;

void throw_bad_cast(type_id_t from, type_id_t to) {
    throw bad_cast(from, to);
}

} // namespace detail

std::int32_t any_regular_t::checked_integer() const {
    // The open bounds lie one past the range, so -2147483648.9 still truncates to -2147483648,
    // while 2147483648.0 is rejected. NaN fails both comparisons and is rejected too.
    const double d = checked_value<double>();
    // Truncation toward zero; whatever cannot be represented becomes the most negative value.
    if (!(d > -2147483649.0 && d < 2147483648.0)) {
        return std::numeric_limits<std::int32_t>::min();
    }
    return static_cast<std::int32_t>(d);
}

void any_regular_t::swap(any_regular_t& x) noexcept {
    if (this == &x) {
        return;
    }
    // Equal table pointers settle the common case cheaply; type() catches one type reached through
    // different tables.
    if (ops_ == x.ops_ || type() == x.type()) {
        ops_->exchange(*this, x);
        return;
    }
    any_regular_t tmp(std::move(*this));
    // The moved-from object must go while ops_ still describes it, because the next call replaces
    // both. Swapping 3.0 with a string: tmp takes 3.0, this takes the string, x's emptied string
    // is destroyed, then x takes 3.0.
    ops_->destroy(*this);
    x.ops_->move_into(x, this);
    x.ops_->destroy(x);
    tmp.ops_->move_into(tmp, &x);
}

// All three pointers must be non-null and null-terminated.
std::string concatenate_strings(const char* a, const char* b, const char* c) {
    std::string result(a);
    result += b;
    result += c;
    return result;
}

std::ostream& operator<<(std::ostream& out, const any_regular_t& x) {
    if (x.is_type<empty_t>()) {
        return out << "empty";
    }
    if (x.is_type<double>()) {
        // Uses the stream's own formatting, so 0.1234567 prints as 0.123457 by default.
        return out << x.checked_value<double>();
    }
    if (x.is_type<bool>()) {
        return out << (x.checked_value<bool>() ? "true" : "false");
    }
    if (x.is_type<name_t>()) {
        return out << '@' << x.checked_value<name_t>();
    }
    if (x.is_type<string_t>()) {
        // Quotes inside the string are not escaped.
        return out << '\'' << x.checked_value<string_t>() << '\'';
    }
    if (x.is_type<array_t>()) {
        out << '[';
        const char* sep = "";
        for (const any_regular_t& e : x.checked_value<array_t>()) {
            // Recurses for nested values: an array of 1, true and a string a prints [1, true,
            // 'a'].
            out << sep << e;
            sep = ", ";
        }
        return out << ']';
    }
    // Reached by elimination, so a further held type needs its own test above. Keys get no added
    // '@', unlike names held as values.
    out << '{';
    const char* sep = "";
    for (const auto& e : x.checked_value<dictionary_t>()) {
        out << sep << e.first << ": " << e.second;
        sep = ", ";
    }
    return out << '}';
}

} // namespace version_1
} // namespace velmor

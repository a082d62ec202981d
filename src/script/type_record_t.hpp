#pragma once

#include <cstddef>
#include <iosfwd>
#include <string>
#include <typeinfo>

namespace velmor {

/// The static, read-only description of a type that a dynamic value can hold. A record is
/// identified either by the platform's type identity (`type_info` set) or by its name and the
/// records of its template parameters (`type_info` null). Records compare by content, so two
/// record objects with equal content stand for the same type.
struct type_record_t {
    /// Maximum number of template-parameter records a record can list.
    static constexpr std::size_t max_parameters = 6;

    /// The platform's identity of the type, or null when the type is identified by name.
    const std::type_info* type_info;
    /// The type's NUL-terminated name, e.g. "name_t:version_1:velmor" or "double".
    const char* name;
    /// The records of the type's template parameters, filled from the front; the list ends at
    /// the first null slot.
    const type_record_t* parameters[max_parameters];
};

/// Content equality of two records (same object; equal platform identities; or, for records
/// identified by name, equal names and pairwise equal parameter lists of the same length).
bool operator==(const type_record_t& x, const type_record_t& y);
inline bool operator!=(const type_record_t& x, const type_record_t& y) {
    return !(x == y);
}

/// Strict weak order of records: records identified by name come before those with a platform
/// identity; names compare bytewise as signed bytes, then parameter lists (shorter first).
bool before(const type_record_t& x, const type_record_t& y);

/// True when the record or any of its parameters, at any depth, carries a platform identity.
bool needs_type_info(const type_record_t& x);

/// Writes the text form of a record: the platform's readable name for records with a platform
/// identity, else the name followed by "<p1,p2,...>" when the record has parameters.
std::ostream& operator<<(std::ostream& out, const type_record_t& x);

/// The text form of a record as a standard string.
std::string to_string(const type_record_t& x);

/// The handle a value returns for the type it holds: one pointer to the type's record.
struct type_id_t {
    const type_record_t* record;

    const type_record_t& operator*() const { return *record; }
    const type_record_t* operator->() const { return record; }
};

inline bool operator==(type_id_t x, type_id_t y) {
    return *x.record == *y.record;
}
inline bool operator!=(type_id_t x, type_id_t y) {
    return !(x == y);
}
inline bool before(type_id_t x, type_id_t y) {
    return before(*x.record, *y.record);
}
std::ostream& operator<<(std::ostream& out, type_id_t x);
std::string to_string(type_id_t x);

/// Maps a type to its static record. Each type a value can hold specialises this next to the
/// type's own declaration with a static `value` member.
template <class T>
struct type_record_of;

/// The type-id handle of `T`'s record.
template <class T>
type_id_t type_id() {
    return type_id_t{&type_record_of<T>::value};
}

template <>
struct type_record_of<double> {
    static const type_record_t value;
};

template <>
struct type_record_of<bool> {
    static const type_record_t value;
};

} // namespace velmor

#pragma once

#include <iosfwd>

#include "script/any_regular_t.hpp"

namespace velmor {
inline namespace version_1 {

/// A format object that a caller may attach to an output stream (see `format_slot_index`) to
/// receive the structure of serialized values and decide their text itself. With none attached
/// (the library never attaches one) every value writes its default text:
///
/// | held type  | default text                                                          |
/// |------------|-----------------------------------------------------------------------|
/// | bool       | the stream's own insertion (1 / 0 on a fresh stream)                  |
/// | double     | the stream's own insertion (six significant digits on a fresh stream) |
/// | empty      | "empty"                                                               |
/// | name       | its characters                                                        |
/// | string     | its characters up to the first NUL, nothing quoted or escaped         |
/// | array      | the elements' texts back to back                                      |
/// | dictionary | for each entry in key order, the key then the value's text            |
class stream_format_t {
public:
    virtual ~stream_format_t();
    /// Not called by the library's writers.
    virtual void begin_format(std::ostream& out);
    virtual void end_format(std::ostream& out);
    /// Around a dictionary; `identity` is "[0]".
    virtual void open_group(std::ostream& out, const char* identity);
    virtual void close_group(std::ostream& out);
    /// Around an array, and around each key and value of a dictionary.
    virtual void open_sequence(std::ostream& out);
    virtual void close_sequence(std::ostream& out);
    /// Not called by the library's writers.
    virtual void begin_bag(std::ostream& out);
    virtual void end_bag(std::ostream& out);
    /// One value (an array or dictionary arrives whole, as one atom).
    virtual void write_atom(std::ostream& out, const any_regular_t& value);
    /// After every atom.
    virtual void close_atom(std::ostream& out);
};

/// The index of the stream's word (`std::ios_base::pword`) that holds its `stream_format_t`
/// pointer; allocated on first use and the same for the life of the process. A fresh stream's
/// word is null.
int format_slot_index();

/// Writes `value` with the writer of its held type. Throws `std::logic_error` "Type not
/// serializable." for a type without a writer. A stream that is not good is not written to;
/// an exception inside a writer step becomes stream state (bad bit for an allocation failure,
/// fail bit otherwise) and is raised again only when the stream's exception mask asks for it.
std::ostream& serialize_value(std::ostream& out, const any_regular_t& value);

/// Hands `value` to the stream's format object as one atom, or writes it with
/// `serialize_value` when there is none. Arrays and dictionaries write their elements with it.
std::ostream& write_value_atom(std::ostream& out, const any_regular_t& value);

namespace implementation {

/// The writer of one value type.
class serializable_t {
public:
    virtual ~serializable_t();
    virtual void serialize(std::ostream& out, const any_regular_t& value) const = 0;
};

} // namespace implementation
} // namespace version_1
} // namespace velmor

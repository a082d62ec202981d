/*
 * Writes a dynamically typed value to a stream as text, or hands it to a format object that the
 * stream carries in a pword slot. serialize_value finds the writer for the value's type in a
 * sorted table; that writer passes the whole value to the format object or, without one, prints it
 * with write_default. Arrays and dictionaries recurse through write_value_atom. A writer's output
 * and markers run through apply_step, so after a failure the later steps are skipped and the
 * stream's state records it.
 */
#include "script/serializable_t.hpp"

#include <algorithm>
#include <iterator>
#include <new>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace velmor {
inline namespace version_1 {

// The operations of this class itself are empty. The writers test only whether the pointer is
// null, so a stream carrying a plain stream_format_t prints no atoms and does not fall back to
// write_default.
stream_format_t::~stream_format_t() = default;
void stream_format_t::begin_format(std::ostream&) {}
void stream_format_t::end_format(std::ostream&) {}
void stream_format_t::open_group(std::ostream&, const char*) {}
void stream_format_t::close_group(std::ostream&) {}
void stream_format_t::open_sequence(std::ostream&) {}
void stream_format_t::close_sequence(std::ostream&) {}
void stream_format_t::begin_bag(std::ostream&) {}
void stream_format_t::end_bag(std::ostream&) {}
void stream_format_t::write_atom(std::ostream&, const any_regular_t&) {}
void stream_format_t::close_atom(std::ostream&) {}

namespace implementation {
serializable_t::~serializable_t() = default;
} // namespace implementation

// xalloc returns a new index on each call, so the static keeps one for the whole run. Code that
// attaches a format object must use this same index.
int format_slot_index() {
    static const int index = std::ios_base::xalloc();
    return index;
}

namespace {

// Null when nothing was attached, since an unset pword is null. Store the pointer as a
// stream_format_t*, not as a pointer to a derived class: the cast back from void* cannot adjust
// the address.
stream_format_t* stream_format(std::ostream& out) {
    return static_cast<stream_format_t*>(out.pword(format_slot_index()));
}

/// Applies one writer step: skipped unless the stream is good; an exception inside it becomes
/// stream state and is raised again only when the stream's exception mask selects that state.
template <typename Step>
void apply_step(std::ostream& out, Step&& step) {
    // Also false at eofbit. When write_atom throws, the close_atom after it is therefore skipped.
    if (!out.good())
        return;
    auto fail_with = [&out](std::ios_base::iostate state) {
        try {
            out.setstate(state);
        } catch (const std::ios_base::failure&) {
            // The state is set; the original error is what the caller should see.
        }
        // With a mask of badbit alone, a std::runtime_error sets failbit and is swallowed, while
        // std::bad_alloc sets badbit and is thrown again. With the default empty mask the caller
        // must check the stream's state.
        return (out.exceptions() & state) != 0;
    };
    try {
        step();
    } catch (const std::bad_alloc&) {
        if (fail_with(std::ios_base::badbit))
            throw;
    } catch (...) {
        if (fail_with(std::ios_base::failbit))
            throw;
    }
}

/// The structure markers: each calls the format object's operation, or does nothing.
void open_group(std::ostream& out, const char* identity) {
    apply_step(out, [&] {
        if (auto* f = stream_format(out))
            f->open_group(out, identity);
    });
}
void close_group(std::ostream& out) {
    apply_step(out, [&] {
        if (auto* f = stream_format(out))
            f->close_group(out);
    });
}
void open_sequence(std::ostream& out) {
    apply_step(out, [&] {
        if (auto* f = stream_format(out))
            f->open_sequence(out);
    });
}
void close_sequence(std::ostream& out) {
    apply_step(out, [&] {
        if (auto* f = stream_format(out))
            f->close_sequence(out);
    });
}
void close_atom(std::ostream& out) {
    apply_step(out, [&] {
        if (auto* f = stream_format(out))
            f->close_atom(out);
    });
}

void write_default(std::ostream& out, const bool& x) {
    out << x;
}
// Follows the stream's precision and flags: at the default six digits, 1234567 prints as
// 1.23457e+06.
void write_default(std::ostream& out, const double& x) {
    out << x;
}
void write_default(std::ostream& out, const empty_t&) {
    out << "empty";
}
void write_default(std::ostream& out, const name_t& x) {
    out << x.c_str();
}
void write_default(std::ostream& out, const string_t& x) {
    out << x.c_str();
}

// Without a format object nothing separates the elements: the doubles 1 and 2 print as 12.
void write_default(std::ostream& out, const array_t& x) {
    open_sequence(out);
    for (const any_regular_t& element : x) {
        apply_step(out, [&] { write_value_atom(out, element); });
        close_atom(out);
    }
    close_sequence(out);
}

// Sorts pointers, not copies, so the output does not follow the dictionary's iteration order.
// Without a format object, b = 1 and a = 2 print as a2b1.
void write_default(std::ostream& out, const dictionary_t& x) {
    std::vector<const dictionary_t::value_type*> entries;
    entries.reserve(x.size());
    for (const auto& entry : x)
        entries.push_back(&entry);
    std::sort(entries.begin(), entries.end(), [](const auto* a, const auto* b) {
        // Bytes compare as signed, so a key starting with 0xC3 (-61) precedes one starting with a
        // (97).
        return name_t::compare(a->first.c_str(), b->first.c_str()) < 0;
    });
    open_group(out, "[0]");
    for (const auto* entry : entries) {
        open_sequence(out);
        apply_step(out, [&] {
            if (auto* f = stream_format(out))
                f->write_atom(out, any_regular_t(entry->first));
            else
                write_default(out, entry->first);
        });
        close_atom(out);
        apply_step(out, [&] { write_value_atom(out, entry->second); });
        close_atom(out);
        close_sequence(out);
    }
    close_group(out);
}

/// The writer of `T`: one atom, handed to the format object when there is one.
template <typename T>
class serializable final : public implementation::serializable_t {
public:
    constexpr serializable() noexcept = default;

    void serialize(std::ostream& out, const any_regular_t& value) const override {
        // Stands outside this function's apply_step, so an exception from here leaves serialize
        // whatever the stream's state.
        const T& held = value.checked_value<T>();
        if (!out.good())
            return;
        apply_step(out, [&] {
            if (auto* f = stream_format(out))
                f->write_atom(out, value);
            else
                write_default(out, held);
        });
        close_atom(out);
    }
};

const serializable<bool> bool_writer;
const serializable<double> double_writer;
const serializable<empty_t> empty_writer;
const serializable<name_t> name_writer;
const serializable<string_t> string_writer;
const serializable<array_t> array_writer;
const serializable<dictionary_t> dictionary_writer;

// A new type's entry must go at its sorted place, or the binary search can miss entries. The
// record's name decides, not the C++ name: array_t comes last.
struct writer_entry_t {
    const type_record_t* type;
    const implementation::serializable_t* writer;
};

/// In ascending order of `before`, which orders these records by their type names.
const writer_entry_t serializable_table[] = {
    {&type_record_of<bool>::value, &bool_writer},
    {&type_record_of<dictionary_t>::value, &dictionary_writer},
    {&type_record_of<double>::value, &double_writer},
    {&type_record_of<empty_t>::value, &empty_writer},
    {&type_record_of<name_t>::value, &name_writer},
    {&type_record_of<string_t>::value, &string_writer},
    {&type_record_of<array_t>::value, &array_writer},
};

} // namespace

std::ostream& serialize_value(std::ostream& out, const any_regular_t& value) {
    const type_id_t type = value.type();
    const auto* first = std::begin(serializable_table);
    const auto* last = std::end(serializable_table);
    const auto* it = std::lower_bound(first, last, type, [](const writer_entry_t& e, type_id_t t) {
        return before(*e.type, *t.record);
    });
    // lower_bound stops at the next greater entry for an unlisted type, hence the equality test.
    // For a nested value, the enclosing apply_step turns this exception into failbit.
    if (it == last || *it->type != *type.record)
        throw std::logic_error("Type not serializable.");
    it->writer->serialize(out, value);
    return out;
}

// With a format object this skips the type table, so unlisted types reach write_atom too. It calls
// no close_atom itself; the container writers do that after each element.
std::ostream& write_value_atom(std::ostream& out, const any_regular_t& value) {
    if (auto* f = stream_format(out))
        f->write_atom(out, value);
    else
        serialize_value(out, value);
    return out;
}

} // namespace version_1
} // namespace velmor

#pragma once

// The sheet's indexes of its cell records by name. Internal to the sheet engine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "script/closed_hash_map.hpp"
#include "script/name_t.hpp"

namespace velmor {

struct cell_record_t;

/// The key of an index entry: the name of the record it refers to.
struct cell_name_key_t {
    const name_t& operator()(cell_record_t* const& cell) const noexcept;
};

/// An index of cell records by name: the library's closed hash table holding references to
/// records, keyed by the referenced record's name. Its iteration order (which decides the
/// order of update and of monitor calls) is the table's.
class cell_index_t {
    using table_t =
        closed_hash_set<cell_record_t*, cell_name_key_t, std::hash<name_t>, std::equal_to<name_t>>;

public:
    using const_iterator = table_t::const_iterator;

    /// The record named `name`, or null.
    cell_record_t* find(name_t name) const noexcept {
        // Expressions read cells through the same interned names again and again, so a
        // lookup first tries a small cache keyed by the name's text pointer. Records are
        // never removed or renamed and name texts live for the whole run, so an entry never
        // goes stale; only hits are cached.
        const char* text = name.c_str();
        cache_entry_t& entry = cache_[(reinterpret_cast<std::uintptr_t>(text) >> 3) % cache_size];
        if (entry.text == text)
            return entry.cell;
        const auto i = table_.find(name);
        if (i == table_.end())
            return nullptr;
        entry = {text, *i};
        return *i;
    }
    /// Enters `cell`, whose name the caller has checked to be absent (an insertion under a
    /// present name would replace that entry).
    void insert(cell_record_t& cell) { table_.insert(&cell); }

    const_iterator begin() const noexcept { return table_.begin(); }
    const_iterator end() const noexcept { return table_.end(); }
    std::size_t size() const noexcept { return table_.size(); }

private:
    struct cache_entry_t {
        const char* text = nullptr;
        cell_record_t* cell = nullptr;
    };
    static constexpr std::size_t cache_size = 256;

    table_t table_;
    mutable std::array<cache_entry_t, cache_size> cache_{};
};

} // namespace velmor

#pragma once

// The sheet's indexes of its cell records by name. Internal to the sheet engine.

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
    using table_t = closed_hash_set<cell_record_t*, cell_name_key_t, std::hash<name_t>,
                                    std::equal_to<name_t>>;

public:
    using const_iterator = table_t::const_iterator;

    /// The record named `name`, or null.
    cell_record_t* find(name_t name) const noexcept {
        const auto i = table_.find(name);
        return i == table_.end() ? nullptr : *i;
    }
    /// Enters `cell`, whose name the caller has checked to be absent (an insertion under a
    /// present name would replace that entry).
    void insert(cell_record_t& cell) { table_.insert(&cell); }

    const_iterator begin() const noexcept { return table_.begin(); }
    const_iterator end() const noexcept { return table_.end(); }
    std::size_t size() const noexcept { return table_.size(); }

private:
    table_t table_;
};

} // namespace velmor

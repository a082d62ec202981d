#pragma once

// The sheet's index of its cell records by name, and the order of its monitorable records.
// Internal to the sheet engine.

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "script/closed_hash_map.hpp"
#include "script/name_t.hpp"

namespace velmor {

struct cell_record_t;

/// The name of a record (defined with the record).
const name_t& cell_name_of(const cell_record_t& cell) noexcept;

/// The records readable by name, found by name: an open-addressed table with linear probing
/// over a power-of-two number of places, each holding a record and a tag from its name's hash
/// (the sheet never removes or renames a record, and a record's name is looked up only here).
///
/// Expressions and owners look the same interned names up again and again, so a lookup first
/// tries a small cache keyed by the name's text pointer: a record found for a text is found for
/// it for good (records are never removed or renamed and name texts live for the whole run);
/// only hits are cached.
class cell_index_t {
public:
    cell_index_t() = default;
    cell_index_t(const cell_index_t&) = delete;
    cell_index_t& operator=(const cell_index_t&) = delete;

    /// The record named `name`, or null.
    cell_record_t* find(name_t name) const noexcept {
        const char* text = name.c_str();
        const cache_entry_t& entry = cache_[slot_of(text)];
        if (entry.text == text)
            return entry.cell;
        return find_uncached(name);
    }
    /// The same, with `hash` the name's `hash_name`, and without the cache.
    cell_record_t* find(name_t name, std::uint64_t hash) const noexcept {
        return size_ == 0 ? nullptr : probe(name, hash);
    }
    /// Enters `cell`, whose name (of hash `hash`) the caller has checked to be absent.
    void insert(cell_record_t& cell, std::uint64_t hash) {
        if ((size_ + 1) * 4 > tags_.size() * 3)
            grow((size_ + 1) * 2);
        place(&cell, tag_of(hash));
        ++size_;
    }
    /// Room for `count` records in all without growing again.
    void reserve(std::size_t count) {
        if (count * 4 > tags_.size() * 3)
            grow(count * 4 / 3 + 1);
    }
    std::size_t size() const noexcept { return size_; }

private:
    struct cache_entry_t {
        const char* text = nullptr;
        cell_record_t* cell = nullptr;
    };
    static constexpr std::size_t cache_size = 256;

    static std::size_t slot_of(const char* text) noexcept {
        return (reinterpret_cast<std::uintptr_t>(text) >> 3) % cache_size;
    }
    /// `find` past the cache (kept out of line: the cache answers most lookups).
    [[gnu::noinline]] cell_record_t* find_uncached(name_t name) const noexcept {
        if (size_ == 0)
            return nullptr;
        cell_record_t* const cell = probe(name, hash_name(name));
        if (cell)
            cache_[slot_of(name.c_str())] = {name.c_str(), cell};
        return cell;
    }

    /// The name hashes of similar names differ in their low bits only: the tag spreads them
    /// (Fibonacci hashing), and its high bits give the place.
    static std::uint32_t tag_of(std::uint64_t hash) noexcept {
        return static_cast<std::uint32_t>((hash * 0x9E3779B97F4A7C15ull) >> 32);
    }
    std::size_t home(std::uint32_t tag) const noexcept { return tag >> shift_; }

    cell_record_t* probe(name_t name, std::uint64_t hash) const noexcept {
        const std::uint32_t tag = tag_of(hash);
        const std::size_t mask = tags_.size() - 1;
        for (std::size_t i = home(tag);; i = (i + 1) & mask) {
            cell_record_t* const cell = cells_[i];
            if (!cell)
                return nullptr;
            if (tags_[i] == tag && cell_name_of(*cell) == name)
                return cell;
        }
    }
    void place(cell_record_t* cell, std::uint32_t tag) noexcept {
        const std::size_t mask = tags_.size() - 1;
        std::size_t i = home(tag);
        while (cells_[i])
            i = (i + 1) & mask;
        cells_[i] = cell;
        tags_[i] = tag;
    }
    void grow(std::size_t places) {
        std::size_t size = 16;
        unsigned shift = 28;
        while (size < places) {
            size *= 2;
            --shift;
        }
        std::vector<std::uint32_t> tags(size);
        std::vector<cell_record_t*> cells(size);
        tags.swap(tags_);
        cells.swap(cells_);
        shift_ = shift;
        for (std::size_t i = 0; i != cells.size(); ++i)
            if (cells[i])
                place(cells[i], tags[i]);
    }

    std::vector<std::uint32_t> tags_;
    std::vector<cell_record_t*> cells_;
    std::size_t size_ = 0;
    /// 32 less the number of bits of a place.
    unsigned shift_ = 32;
    mutable std::array<cache_entry_t, cache_size> cache_{};
};

/// The monitorable records in the order that orders computation and notification: the
/// iteration order of the library's closed hash table (`closed_hash_set`) keyed by the
/// records' names, had the records been inserted into one in the order they were added.
///
/// The table's order follows from the names' hashes and the order of insertion alone: buckets
/// (hash modulo the capacity) in the reverse order of their first element, each bucket's first
/// element, then its other elements the most recent first; a full table grows before an
/// insertion to `closed_hash_capacity_for(2 × size)` (3 when empty) and takes its elements in
/// its previous order. The index keeps the buckets of the present capacity and lays the order
/// out when it is read after an insertion, so no table of records is built.
class monitorable_index_t {
public:
    using const_iterator = std::vector<cell_record_t*>::const_iterator;

    monitorable_index_t() = default;
    monitorable_index_t(const monitorable_index_t&) = delete;
    monitorable_index_t& operator=(const monitorable_index_t&) = delete;

    /// Appends `cell`, whose name has hash `hash` (`hash_name`).
    void insert(cell_record_t& cell, std::uint64_t hash) {
        if (records_.size() == capacity_) {
            lay_out();
            capacity_ = static_cast<std::size_t>(
                detail::closed_hash_capacity_for(capacity_ == 0 ? 3 : 2 * records_.size()));
            first_.assign(capacity_, none);
            newest_.assign(capacity_, none);
            buckets_.clear();
            for (std::uint32_t element : order_)
                enter(element);
        }
        records_.push_back(&cell);
        hashes_.push_back(hash);
        next_.push_back(none);
        enter(static_cast<std::uint32_t>(records_.size() - 1));
        laid_out_ = false;
    }
    /// Room for `count` records without moving the per-record lists again.
    void reserve(std::size_t count) {
        records_.reserve(count);
        hashes_.reserve(count);
        next_.reserve(count);
        order_.reserve(count);
        ordered_.reserve(count);
    }

    const_iterator begin() const {
        if (!laid_out_)
            lay_out_records();
        return ordered_.begin();
    }
    const_iterator end() const {
        if (!laid_out_)
            lay_out_records();
        return ordered_.end();
    }
    std::size_t size() const noexcept { return records_.size(); }

private:
    static constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

    /// Enters element `element` (a position in `records_`) into its bucket.
    void enter(std::uint32_t element) {
        const std::size_t bucket = static_cast<std::size_t>(hashes_[element] % capacity_);
        if (first_[bucket] == none) {
            first_[bucket] = element;
            buckets_.push_back(static_cast<std::uint32_t>(bucket));
        } else {
            next_[element] = newest_[bucket];
            newest_[bucket] = element;
        }
    }
    /// `order_`: the elements in the order of the present buckets.
    void lay_out() const {
        order_.clear();
        for (auto b = buckets_.rbegin(); b != buckets_.rend(); ++b) {
            order_.push_back(first_[*b]);
            for (std::uint32_t e = newest_[*b]; e != none; e = next_[e])
                order_.push_back(e);
        }
    }
    void lay_out_records() const {
        lay_out();
        ordered_.clear();
        for (std::uint32_t element : order_)
            ordered_.push_back(records_[element]);
        laid_out_ = true;
    }

    /// The records in insertion order, their names' hashes, and per element the next older
    /// element of its bucket (after the bucket's first).
    std::vector<cell_record_t*> records_;
    std::vector<std::uint64_t> hashes_;
    std::vector<std::uint32_t> next_;
    /// The capacity the table would have; per bucket its first element and its newest other
    /// element; the buckets in the order they were first filled.
    std::size_t capacity_ = 0;
    std::vector<std::uint32_t> first_;
    std::vector<std::uint32_t> newest_;
    std::vector<std::uint32_t> buckets_;
    mutable std::vector<std::uint32_t> order_;
    mutable std::vector<cell_record_t*> ordered_;
    mutable bool laid_out_ = true;
};

} // namespace velmor

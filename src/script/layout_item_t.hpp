#pragma once

#include "script/item_attributes_t.hpp"
#include "script/place_data_t.hpp"
#include "script/poly_copyable_interface.hpp"
#include "script/poly_placeable_interface.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <typeinfo>

namespace velmor {

/// The guide lists of an item along both slices, kept in one block (none while both lists are
/// empty), so that an item whose lists are empty, as most are, holds one pointer for them.
class guide_pair_t {
public:
    guide_pair_t() = default;
    guide_pair_t(const guide_pair_t& other) : block_(copy_of(other.block_)) {}
    guide_pair_t(guide_pair_t&& other) noexcept : block_(other.block_) { other.block_ = nullptr; }
    guide_pair_t& operator=(const guide_pair_t& other) {
        if (this != &other) {
            std::int32_t* block = copy_of(other.block_);
            delete[] block_;
            block_ = block;
        }
        return *this;
    }
    guide_pair_t& operator=(guide_pair_t&& other) noexcept {
        if (this != &other) {
            delete[] block_;
            block_ = other.block_;
            other.block_ = nullptr;
        }
        return *this;
    }
    ~guide_pair_t() { delete[] block_; }

    /// The list of slice `s` (0 or 1).
    std::span<std::int32_t> operator[](int s) {
        if (block_ == nullptr)
            return {};
        return {block_ + 2 + (s == 0 ? 0 : block_[0]), static_cast<std::size_t>(block_[s])};
    }
    std::span<const std::int32_t> operator[](int s) const {
        return const_cast<guide_pair_t&>(*this)[s];
    }
    /// Makes the list of slice `s` a copy of `values`; the other list stays. A list of the same
    /// length is overwritten where it is.
    void assign(int s, std::span<const std::int32_t> values) {
        std::span<std::int32_t> own = (*this)[s];
        if (own.size() != values.size())
            own = resize(s, values.size());
        for (std::size_t j = 0; j < values.size(); ++j)
            own[j] = values[j];
    }

private:
    // The block holds the two lengths, then the list of slice 0, then that of slice 1.
    static std::int32_t* copy_of(const std::int32_t* block);
    // Gives the list of slice `s` `size` places (of no particular values), the other list
    // kept, and returns it.
    std::span<std::int32_t> resize(int s, std::size_t size);

    std::int32_t* block_ = nullptr;
};

/// The data of one node of a layout forest: the attributes its creator gave, the solver's
/// result and the solver's working fields. Lengths and guides are indexed by slice.
struct layout_item_t {
    // The members are ordered so that a solver pass over a large forest reads few cache lines
    // of each item: what only the listing and the placement read comes first, then the
    // attributes (whose per-pass members come last), the solver's working fields, the result.

    /// The item's placeable; not owned. Whoever adds the item keeps the object alive while the
    /// item is in the forest. Null for an item that takes no placement.
    poly_copyable_interface* placeable = nullptr;

    /// The solver's record of which interfaces `placeable` offers, so that a placeable is
    /// cast once and not on every pass. Refreshed whenever `placeable` or its dynamic type
    /// differs from what the record was made for.
    struct placeable_cache_t {
        const poly_copyable_interface* source = nullptr;
        const std::type_info* source_type = nullptr;
        poly_placeable_interface* placeable = nullptr;
        poly_placeable_twopass_interface* twopass = nullptr;
    };
    placeable_cache_t placeable_cache;
    /// False leaves the item and its whole subtree out of every pass.
    bool visible = true;
    /// The gap before the item in its (stacking) container (next to `visible`, where it takes
    /// no room of its own).
    std::int32_t spacing_before = 0;
    item_attributes_t attributes;
    /// The measured length, raised to the content length when that is larger.
    std::array<std::int32_t, 2> natural_length{};
    /// The smallest length the item's children need.
    std::array<std::int32_t, 2> content_length{};
    /// Guides measured from the item's start, by which it lines up in its container.
    guide_pair_t forward_guides;
    /// Guides measured from the item's end, listed from the end inwards.
    guide_pair_t reverse_guides;
    /// The solver's result for the item.
    place_data_t place;
};

} // namespace velmor

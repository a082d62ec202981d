#pragma once

#include "script/item_attributes_t.hpp"
#include "script/place_data_t.hpp"
#include "script/poly_copyable_interface.hpp"
#include "script/poly_placeable_interface.hpp"

#include <array>
#include <cstdint>
#include <typeinfo>

namespace velmor {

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
    std::array<guide_set_t, 2> forward_guides;
    /// Guides measured from the item's end, listed from the end inwards.
    std::array<guide_set_t, 2> reverse_guides;
    /// The solver's result for the item.
    place_data_t place;
};

} // namespace velmor

#pragma once

#include "script/extents_t.hpp"

#include <array>
#include <cstdint>

namespace velmor {

/// The placement the solver hands to a placeable: for each slice the length it is given, its
/// start, its overhang and its guides after alignment (measured from the item's start).
struct place_data_t {
    /// One axis of the placement.
    struct slice_t {
        /// The length the item is given.
        std::int32_t length = 0;
        /// The item's start, relative to the nearest ancestor that is an origin for its
        /// children, or to the top-level item.
        std::int32_t position = 0;
        /// How far visible content reaches beyond the box before and after it.
        layout_pair_t overhang;
        /// Guide positions after alignment, measured from the item's start.
        guide_set_t guides;
    };

    /// slice[0] is horizontal, slice[1] vertical.
    std::array<slice_t, 2> slice;

    slice_t& horizontal() { return slice[layout_horizontal]; }
    const slice_t& horizontal() const { return slice[layout_horizontal]; }
    slice_t& vertical() { return slice[layout_vertical]; }
    const slice_t& vertical() const { return slice[layout_vertical]; }
};

} // namespace velmor

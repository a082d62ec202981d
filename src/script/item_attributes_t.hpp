#pragma once

#include "script/extents_t.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace velmor {

/// Alignment codes: how an item sits in its container along one slice.
inline constexpr std::int32_t align_left = 0;
inline constexpr std::int32_t align_top = 0;
inline constexpr std::int32_t align_right = 1;
inline constexpr std::int32_t align_bottom = 1;
inline constexpr std::int32_t align_center = 2;
inline constexpr std::int32_t align_proportional = 3;
inline constexpr std::int32_t align_fill = 4;
/// Fill anchored at the end (the layout scripts have no name for it).
inline constexpr std::int32_t align_fill_reverse = 5;
/// Take the container's child_alignment.
inline constexpr std::int32_t align_default = 6;

/// Placement codes: how an item lays out its children. Any code above place_overlay behaves
/// as an overlay.
inline constexpr std::int32_t place_leaf = 0;
inline constexpr std::int32_t place_column = 1;
inline constexpr std::int32_t place_row = 2;
inline constexpr std::int32_t place_overlay = 3;

/// Layout attributes of an item along one slice.
struct slice_attributes_t {
    /// How the item sits in its container (an alignment code).
    std::int32_t alignment = align_left;
    /// The item takes no part in guide alignment. The solver sets it for centred and
    /// proportional items, and it stays set.
    bool suppress_guides = false;
    /// As a container stacking its children along the slice, space its guides evenly.
    bool balance_guides = false;
    /// Room kept inside the box before the first and after the last child, on top of the
    /// extents' border.
    layout_pair_t margin;
    /// The alignment that children with align_default take.
    std::int32_t child_alignment = align_left;
};

/// The attributes of a layout item, set by whoever adds the item and read by the solver. The
/// solver writes back a resolved align_default and a suppress_guides flag it set.
struct item_attributes_t {
    // The members the solver reads on every pass come last, next to the solver's own fields
    // in the layout item (see layout_item_t).
    /// Overwritten by every measurement.
    extents_t extents;
    /// Gaps before the children of a row or column: the first child gets the first value, the
    /// second the second, every further child the last. An empty list means no gaps.
    std::vector<std::int32_t> spacing;
    /// slice[0] is horizontal, slice[1] vertical.
    std::array<slice_attributes_t, 2> slice;
    /// place_leaf, place_column, place_row or place_overlay.
    std::int32_t placement = place_leaf;
    /// Extra distance to the container's edge on the side the item is aligned to; used by
    /// aligning (not stacking) containers for the start, end and fill alignments.
    std::int32_t indent = 0;
    /// The item is an origin: its children's final positions stay relative to it.
    bool child_positions_relative = false;
};

} // namespace velmor

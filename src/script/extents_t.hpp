#pragma once

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace velmor {

/// Slice indices of every two-axis layout record.
inline constexpr int layout_horizontal = 0;
inline constexpr int layout_vertical = 1;

/// A leading (left or top) and a trailing (right or bottom) amount along one slice.
using layout_pair_t = std::pair<std::int32_t, std::int32_t>;

/// Guide positions along one slice, measured from the start (or, where stated, the end) of an item.
using guide_set_t = std::vector<std::int32_t>;

/// What a placeable reports when it is measured: its natural size, the room its content reaches
/// beyond its box, the frame it keeps inside, and the guides by which it lines up with others.
struct extents_t {
    /// One axis of the extents.
    struct slice_t {
        /// Natural length of the item along the slice.
        std::int32_t length = 0;
        /// How far visible content reaches beyond the box before and after it.
        layout_pair_t overhang;
        /// Room a container keeps inside its box before its first and after its last child.
        layout_pair_t border;
        /// Carried with the record; the solver does not interpret it.
        layout_pair_t inner_border;
        /// Guide positions measured from the item's start; may be empty.
        guide_set_t guides;

        /// Back to zero lengths and pairs and no guides (the list keeps its capacity).
        void reset() {
            length = 0;
            overhang = border = inner_border = layout_pair_t();
            guides.clear();
        }
    };

    /// slice[0] is horizontal, slice[1] vertical.
    std::array<slice_t, 2> slice;

    slice_t& horizontal() { return slice[layout_horizontal]; }
    const slice_t& horizontal() const { return slice[layout_horizontal]; }
    slice_t& vertical() { return slice[layout_vertical]; }
    const slice_t& vertical() const { return slice[layout_vertical]; }
};

} // namespace velmor

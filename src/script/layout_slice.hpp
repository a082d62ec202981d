#pragma once

#include "script/layout_item_t.hpp"

#include <cstdint>
#include <span>
#include <vector>

namespace velmor {

/// The per-container arithmetic of one slice: alignment, guides, spacing, margins, lengths and
/// positions of a container's visible children. The solver copies what a slice's passes read
/// and write of every listed item into a compact record (a slot) in an array indexed by the
/// item's position in the solve's preorder, runs the passes over the slots and writes the
/// results back to the items, so that each pass over a large forest touches a few bytes per
/// item and not the items themselves. Each step takes the slots and a container's position and
/// does nothing on a leaf. A container stacks its children along a slice when it is a row in
/// slice 0 or a column in slice 1, and aligns them otherwise.
namespace layout_slice {

/// What the passes of one slice read and write of one item.
struct slot_t {
    /// The item's natural length, raised to the content length when that is larger.
    std::int32_t natural = 0;
    /// The smallest length the item's children need.
    std::int32_t content = 0;
    /// The gap before the item in its (stacking) container.
    std::int32_t spacing_before = 0;
    /// The placement along the slice: length, position and overhang.
    std::int32_t length = 0;
    std::int32_t position = 0;
    layout_pair_t overhang;
    /// The measured border, and the border plus the margin (the room kept inside the box).
    layout_pair_t border;
    layout_pair_t frame;
    std::int32_t indent = 0;
    /// The item's forward and reverse guides: where they start in the guide pool and how many
    /// there are.
    std::uint32_t forward = 0;
    std::uint32_t forward_count = 0;
    std::uint32_t reverse = 0;
    std::uint32_t reverse_count = 0;
    std::int32_t alignment = align_left;
    std::int32_t child_alignment = align_left;
    bool leaf = true;
    bool stacking = false;
    bool suppressed = false;
    bool balance = false;
    /// The item is an origin: its children's final positions stay relative to it.
    bool relative = false;
    /// The item's forward and reverse guides of the previous solve carry over (no step of the
    /// slice replaces them).
    bool keep_forward = false;
    bool keep_reverse = false;
};

/// The working state of one slice of one solve.
struct work_t {
    /// The listed items, each before its children.
    layout_item_t* const* items = nullptr;
    /// For the item at each position: where its children's positions start in `children`,
    /// and how many there are.
    const std::uint32_t* first = nullptr;
    const std::uint32_t* count = nullptr;
    const std::uint32_t* children = nullptr;
    /// The slice index.
    int slice = 0;
    /// One slot per listed item, by position.
    std::vector<slot_t> slots;
    /// The guide lists of every slot.
    std::vector<std::int32_t> guides;

    std::span<const std::uint32_t> children_of(std::uint32_t at) const {
        return {children + first[at], count[at]};
    }
    std::span<std::int32_t> forward_of(const slot_t& slot) {
        return {guides.data() + slot.forward, slot.forward_count};
    }
    std::span<std::int32_t> reverse_of(const slot_t& slot) {
        return {guides.data() + slot.reverse, slot.reverse_count};
    }
};

/// Appends the slot of the next listed item (in preorder) with what the listing reads of it:
/// its attributes along the slice, and which of its guide lists carry over from the previous
/// solve. `parent` is the position of its parent, or ~0 for none.
void prepare(work_t& work, const layout_item_t& item, std::uint32_t parent);

/// Completes the slot at `at`, that of `item`, once the item is measured along the slice: the
/// placement and natural length start from its extents, and the lists that carry over are
/// copied.
void load(work_t& work, std::uint32_t at, const layout_item_t& item);

/// Writes the slots back to the items, and gives each placement its guides: with `placed`
/// (the slice is solved) those of the item's own alignment, which for an item that no guides
/// line up are the measured ones; without it (a step threw) the measured ones.
void store(work_t& work, bool placed);

/// As store, for the item at `at` alone.
void store(work_t& work, std::uint32_t at, bool placed);

/// Resolves align_default children, seeds the guide lists of leaf children from their extents,
/// hands out the spacing of a stacking container and sizes the container's guide lists.
void calculate(work_t& work, std::uint32_t at);

/// Merges the children's guides into the container's and sets its content and natural length.
void merge_content(work_t& work, std::uint32_t at);

/// Pushes the container's guides back down to its children; true when a child guide changed.
bool push_guides(work_t& work, std::uint32_t at);

/// Gives the children their lengths and positions relative to the container, whose own length
/// must be known. A stacking container throws std::logic_error when an end-aligned child stands
/// before a child with another alignment.
void distribute(work_t& work, std::uint32_t at);

/// Raises the item's overhang to what its children's boxes and overhangs reach beyond its box.
/// Child positions are still relative to the item here.
void apply_overhang(work_t& work, std::uint32_t at);

/// Makes the children's positions relative to the nearest origin (with options other than 0,
/// to the top-level item).
void adjust(work_t& work, std::uint32_t at, std::int32_t options);

} // namespace layout_slice

} // namespace velmor

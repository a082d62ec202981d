#pragma once

#include "script/layout_forest_t.hpp"
#include "script/layout_item_t.hpp"

namespace velmor {

/// The per-container arithmetic of one slice: alignment, guides, spacing, margins, lengths and
/// positions of a container's visible children. Each step takes the container, the range of its
/// visible children and the slice index; each does nothing on a leaf. A container stacks its
/// children along a slice when it is a row in slice 0 or a column in slice 1, and aligns them
/// otherwise.
namespace layout_slice {

/// Resolves align_default children, seeds the guide lists of leaf children from their extents,
/// hands out the spacing of a stacking container and sizes the container's guide lists.
void calculate(layout_item_t& item, const layout_forest_t::child_range& children, int slice);

/// Merges the children's guides into the container's and sets its content and natural length.
void merge_content(layout_item_t& item, const layout_forest_t::child_range& children, int slice);

/// Pushes the container's guides back down to its children; true when a child guide changed.
bool push_guides(layout_item_t& item, const layout_forest_t::child_range& children, int slice);

/// Gives the children their lengths and positions relative to the container, whose own length
/// must be known. A stacking container throws std::logic_error when an end-aligned child stands
/// before a child with another alignment.
void distribute(layout_item_t& item, const layout_forest_t::child_range& children, int slice);

/// True when the item stacks its children along the slice.
bool is_stacking(const layout_item_t& item, int slice);

} // namespace layout_slice

} // namespace velmor

#pragma once

#include "script/item_attributes_t.hpp"
#include "script/layout_forest_t.hpp"
#include "script/poly_copyable_interface.hpp"

#include <cstdint>
#include <memory>
#include <utility>

namespace velmor {

/// The two-pass layout solver: holds a forest of layout items and, on request, measures every
/// visible item through its placeable, solves the horizontal slice, lets two-pass placeables
/// measure their height for the width they got, solves the vertical slice and places every
/// item. Only the first top-level item is sized by the request and reported.
class layout_solver_t {
public:
    /// Lengths of the first top-level item: first horizontal, second vertical.
    using result_type = std::pair<std::int32_t, std::int32_t>;

    /// A solver with an empty forest.
    layout_solver_t();
    /// Erases the forest.
    ~layout_solver_t();
    layout_solver_t(const layout_solver_t&) = delete;
    layout_solver_t& operator=(const layout_solver_t&) = delete;

    /// The forest the items are added to.
    layout_forest_t& forest() { return *forest_; }
    const layout_forest_t& forest() const { return *forest_; }

    /// Adds an item and returns its leading visit. `parent` names the position: an empty visit
    /// means the end of the top level. With `to_front` the item becomes the first child of the
    /// visit's node; otherwise it is inserted before the visit (before a container's trailing
    /// visit, `parent.trailing_visit()`: as its last child; before an item's leading visit: as
    /// its previous sibling). An item added with `container` false is a leaf whatever its
    /// attributes say. The placeable is not owned and must outlive the item; it may be null
    /// for an item that needs no placement.
    layout_forest_t::visit_t add_layout_item(layout_forest_t::visit_t parent,
                                             const item_attributes_t& attributes, bool container,
                                             poly_copyable_interface* placeable, bool to_front);

    /// Lays the forest out. A width or height of 0 gives the first top-level item its natural
    /// length along that slice; any other value is imposed on it. With options other than 0
    /// every position is relative to the top-level item; otherwise items whose
    /// child_positions_relative flag is set are origins for their children. Returns the lengths
    /// of the first top-level item, or (0, 0) for an empty forest. An exception from a
    /// placeable or from the arithmetic (std::logic_error "Right align item before other
    /// item.") leaves at once, and nothing is placed.
    result_type solve_layout(std::int32_t options, std::int32_t width, std::int32_t height);

    /// As solve_layout, reusing the extents of the previous measurement.
    result_type solve_layout_without_measure(std::int32_t options, std::int32_t width,
                                             std::int32_t height);

private:
    /// The visible items of the forest listed for one solve: preorder, postorder and each
    /// item's children, so that every pass runs over arrays instead of walking the forest.
    struct order_t;

    result_type solve(bool measure, std::int32_t options, std::int32_t width, std::int32_t height);
    void solve_slice(int slice, std::int32_t options, std::int32_t requested);

    std::unique_ptr<layout_forest_t> forest_;
    std::unique_ptr<order_t> order_;
};

} // namespace velmor

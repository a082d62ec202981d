#pragma once

#include "script/item_attributes_t.hpp"
#include "script/layout_forest_t.hpp"
#include "script/layout_solver_t.hpp"
#include "support/layout_placeables.hpp"

#include <cstdint>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace velmor::test {

/// Shorthand for item attributes: attrs().h(align_right).spacing({4}).
struct attrs {
    item_attributes_t value;

    attrs& h(std::int32_t alignment) { return align(layout_horizontal, alignment); }
    attrs& v(std::int32_t alignment) { return align(layout_vertical, alignment); }
    attrs& align(int slice, std::int32_t alignment) {
        value.slice[slice].alignment = alignment;
        return *this;
    }
    attrs& spacing(std::vector<std::int32_t> gaps) {
        value.spacing = std::move(gaps);
        return *this;
    }
    attrs& margin(int slice, std::int32_t before, std::int32_t after) {
        value.slice[slice].margin = {before, after};
        return *this;
    }
    attrs& indent(std::int32_t amount) {
        value.indent = amount;
        return *this;
    }
    attrs& child_alignment(int slice, std::int32_t alignment) {
        value.slice[slice].child_alignment = alignment;
        return *this;
    }
    attrs& relative() {
        value.child_positions_relative = true;
        return *this;
    }
    attrs& balance(int slice) {
        value.slice[slice].balance_guides = true;
        return *this;
    }
};

/// Builds a layout forest of named test placeables: every item, containers included, has a
/// recording placeable, so a test can read back each item's placement by name.
class layout_builder {
public:
    using visit_t = layout_forest_t::visit_t;

    /// Adds a container (place_row, place_column or place_overlay) as the last child of
    /// `parent` (an empty visit: at the end of the top level).
    visit_t container(visit_t parent, const std::string& name, std::int32_t placement,
                      attrs a = {}) {
        a.value.placement = placement;
        return add(parent, name, a, true, std::make_unique<fixed_box>(name, 0, 0));
    }
    /// A container whose placeable reports a frame (border) and overhang of its own.
    visit_t framed(visit_t parent, const std::string& name, std::int32_t placement,
                   layout_pair_t border_h, layout_pair_t border_v, attrs a = {}) {
        a.value.placement = placement;
        auto box = std::make_unique<fixed_box>(name, 0, 0);
        box->extents.horizontal().border = border_h;
        box->extents.vertical().border = border_v;
        return add(parent, name, a, true, std::move(box));
    }
    fixed_box& box(visit_t parent, const std::string& name, std::int32_t width, std::int32_t height,
                   attrs a = {}) {
        return adopt<fixed_box>(parent, name, a, name, width, height);
    }
    labeled_box& labeled(visit_t parent, const std::string& name, std::int32_t label_width,
                         std::int32_t control_width, std::int32_t height, std::int32_t baseline,
                         attrs a = {}) {
        return adopt<labeled_box>(parent, name, a, name, label_width, control_width, height,
                                  baseline);
    }
    wrapping_box& wrapping(visit_t parent, const std::string& name, std::int32_t text_width,
                           std::int32_t line_height, attrs a = {}) {
        return adopt<wrapping_box>(parent, name, a, name, text_width, line_height);
    }

    placeable_record_t& record(const std::string& name) { return *at(records_, name); }
    visit_t visit(const std::string& name) { return at(visits_, name); }
    layout_item_t& item(const std::string& name) { return visit(name).item(); }
    /// The names of every item, in the order they were added.
    const std::vector<std::string>& names() const { return names_; }

    layout_solver_t solver;

private:
    template <class Box, class... Args>
    Box& adopt(visit_t parent, const std::string& name, const attrs& a, Args&&... args) {
        auto box = std::make_unique<Box>(std::forward<Args>(args)...);
        Box& result = *box;
        add(parent, name, a, false, std::move(box));
        return result;
    }

    template <class Box>
    visit_t add(visit_t parent, const std::string& name, const attrs& a, bool container,
                std::unique_ptr<Box> box) {
        visit_t at = parent.empty() ? visit_t{} : parent.trailing_visit();
        records_[name] = &box->record;
        visit_t added = solver.add_layout_item(at, a.value, container, box.get(), false);
        visits_[name] = added;
        names_.push_back(name);
        owned_.push_back(std::move(box));
        return added;
    }

    template <class Map>
    static typename Map::mapped_type at(Map& map, const std::string& name) {
        auto found = map.find(name);
        if (found == map.end())
            throw std::out_of_range("no layout item named " + name);
        return found->second;
    }

    // Placeables outlive nothing of the solver's that uses them: the solver never touches
    // them while it is destroyed.
    std::vector<std::unique_ptr<poly_copyable_interface>> owned_;
    std::map<std::string, placeable_record_t*> records_;
    std::map<std::string, visit_t> visits_;
    std::vector<std::string> names_;
};

} // namespace velmor::test

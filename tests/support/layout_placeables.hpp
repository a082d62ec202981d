#pragma once

#include "script/extents_t.hpp"
#include "script/place_data_t.hpp"
#include "script/poly_placeable_interface.hpp"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>

// Placeables for layout tests: boxes that report set extents and record what the solver
// hands them.
namespace velmor::test {

/// Copy and type identity for a test placeable of type Derived over Interface.
template <class Derived, class Interface>
class placeable_base : public Interface {
public:
    std::unique_ptr<poly_copyable_interface> clone() const override {
        return std::make_unique<Derived>(static_cast<const Derived&>(*this));
    }
    const std::type_info& type_info() const override { return typeid(Derived); }
};

/// What a test placeable remembers of the solver's calls.
struct placeable_record_t {
    std::string name;
    int measure_count = 0;
    int measure_vertical_count = 0;
    int place_count = 0;
    /// The last placement received.
    place_data_t placed;
    /// The placement measure_vertical was given last.
    place_data_t measured_with;
};

/// A box of fixed natural size. Its extents (lengths, guides, overhangs, borders) are public
/// so that a test can report anything; the solver's calls are recorded.
class fixed_box : public placeable_base<fixed_box, poly_placeable_interface> {
public:
    fixed_box() = default;
    fixed_box(std::string name, std::int32_t width, std::int32_t height) {
        record.name = std::move(name);
        extents.horizontal().length = width;
        extents.vertical().length = height;
    }

    void measure(extents_t& result) override {
        ++record.measure_count;
        result = extents;
    }
    void place(const place_data_t& place) override {
        ++record.place_count;
        record.placed = place;
    }

    extents_t extents;
    placeable_record_t record;
};

/// A control with a label before it and a text baseline: one horizontal guide where the label
/// ends and the control begins, one vertical guide at the baseline.
class labeled_box : public fixed_box {
public:
    labeled_box(std::string name, std::int32_t label_width, std::int32_t control_width,
                std::int32_t height, std::int32_t baseline)
        : fixed_box(std::move(name), label_width + control_width, height) {
        extents.horizontal().guides = {label_width};
        extents.vertical().guides = {baseline};
    }
    std::unique_ptr<poly_copyable_interface> clone() const override {
        return std::make_unique<labeled_box>(*this);
    }
    const std::type_info& type_info() const override { return typeid(labeled_box); }
};

/// Wrapping text: naturally one line of text_width, and as many lines of line_height as the
/// text needs at the width it is given. A width of 0 or less keeps it on one line.
class wrapping_box : public placeable_base<wrapping_box, poly_placeable_twopass_interface> {
public:
    wrapping_box() = default;
    wrapping_box(std::string name, std::int32_t text_width, std::int32_t line_height)
        : text_width_(text_width), line_height_(line_height) {
        record.name = std::move(name);
    }

    void measure(extents_t& result) override {
        ++record.measure_count;
        result.horizontal().length = text_width_;
        result.vertical().length = line_height_;
    }
    void measure_vertical(extents_t& result, const place_data_t& place) override {
        ++record.measure_vertical_count;
        record.measured_with = place;
        std::int32_t width = place.horizontal().length;
        std::int32_t lines = width > 0 ? (text_width_ + width - 1) / width : 1;
        result.vertical().length = std::max<std::int32_t>(lines, 1) * line_height_;
    }
    void place(const place_data_t& place) override {
        ++record.place_count;
        record.placed = place;
    }

    placeable_record_t record;

private:
    std::int32_t text_width_ = 0;
    std::int32_t line_height_ = 0;
};

} // namespace velmor::test

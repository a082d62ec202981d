#pragma once

#include "script/extents_t.hpp"
#include "script/place_data_t.hpp"
#include "script/poly_copyable_interface.hpp"

#include <memory>
#include <typeinfo>
#include <utility>

namespace velmor {

/// What the layout solver asks of a control: measure its natural size, then take its placement.
class poly_placeable_interface : public poly_copyable_interface {
public:
    /// Fill the extents (both slices arrive reset) for the natural size, guides included.
    virtual void measure(extents_t& result) = 0;
    /// Take the final placement of both slices.
    virtual void place(const place_data_t& place) = 0;
};

/// A placeable whose height depends on the width it is given (wrapping text, for instance).
class poly_placeable_twopass_interface : public poly_placeable_interface {
public:
    /// Given the final horizontal placement in `place`, report the vertical slice of `result`
    /// again. `result` arrives holding the extents of the first measurement; only its vertical
    /// slice is kept.
    virtual void measure_vertical(extents_t& result, const place_data_t& place) = 0;
};

} // namespace velmor

namespace velmor {

/// A placeable over a handle to a control (a pointer or a counted pointer) whose pointee has
/// `measure(extents_t&)` and `place(const place_data_t&)`. Copies share the control.
template <class Handle>
class poly_placeable_instance : public poly_placeable_interface {
public:
    explicit poly_placeable_instance(Handle handle) : handle_(std::move(handle)) {}

    std::unique_ptr<poly_copyable_interface> clone() const override {
        return std::make_unique<poly_placeable_instance>(*this);
    }
    const std::type_info& type_info() const override { return typeid(Handle); }
    void measure(extents_t& result) override { handle_->measure(result); }
    void place(const place_data_t& place) override { handle_->place(place); }

    /// The handle to the control.
    const Handle& get() const { return handle_; }

private:
    Handle handle_;
};

/// As poly_placeable_instance, for a control that also has
/// `measure_vertical(extents_t&, const place_data_t&)`.
template <class Handle>
class poly_placeable_twopass_instance : public poly_placeable_twopass_interface {
public:
    explicit poly_placeable_twopass_instance(Handle handle) : handle_(std::move(handle)) {}

    std::unique_ptr<poly_copyable_interface> clone() const override {
        return std::make_unique<poly_placeable_twopass_instance>(*this);
    }
    const std::type_info& type_info() const override { return typeid(Handle); }
    void measure(extents_t& result) override { handle_->measure(result); }
    void measure_vertical(extents_t& result, const place_data_t& place) override {
        handle_->measure_vertical(result, place);
    }
    void place(const place_data_t& place) override { handle_->place(place); }

    /// The handle to the control.
    const Handle& get() const { return handle_; }

private:
    Handle handle_;
};

} // namespace velmor

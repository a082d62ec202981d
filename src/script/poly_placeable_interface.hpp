#pragma once

#include "script/extents_t.hpp"
#include "script/place_data_t.hpp"
#include "script/poly_copyable_interface.hpp"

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

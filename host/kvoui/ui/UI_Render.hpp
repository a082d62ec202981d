#pragma once

#include <boost/intrusive_ptr.hpp>

#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::ui {

/// Draws `node` and its shown children into a new surface of the node's size (rounded up, at
/// least one pixel), first filled with `background`. The node is drawn at the surface's origin
/// and clipped to its bounds. This is the host program's drawing pass.
boost::intrusive_ptr<pintel::SurfaceInterface> UI_RenderTree(
    const UI_Node& node, const pintel::SupplierInterface& supplier,
    const pintel::ColorRGBA& background = pintel::ColorRGBA(0.15f, 1.0f));

} // namespace kvoui::ui

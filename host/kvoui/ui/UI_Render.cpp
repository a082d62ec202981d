/*
 * Renders a node tree offscreen: sizes a surface from the node's bounds, fills it, then draws the
 * tree through a context clipped to the node.
 */
#include "kvoui/ui/UI_Render.hpp"

#include <cmath>

#include "kvoui/pintel/Pintel.hpp"

namespace kvoui::ui {

boost::intrusive_ptr<pintel::SurfaceInterface> UI_RenderTree(
    const UI_Node& node, const pintel::SupplierInterface& supplier,
    const pintel::ColorRGBA& background) {
    const UI_Node::RectF bounds = node.UI_GetLocalRectF(false);
    // An extent of 100.2 gives 101 pixels; zero, negative, NaN and infinite extents give 1.
    const auto side = [](float extent) {
        return std::isfinite(extent) && extent > 1.0f ? static_cast<int>(std::ceil(extent)) : 1;
    };
    boost::intrusive_ptr<pintel::SurfaceInterface> surface =
        supplier.CreateSurface(side(bounds.width), side(bounds.height));
    // A supplier that makes no surface yields a null result, which callers must expect.
    if (!surface) {
        return surface;
    }
    surface->FillRect(pintel::RectF(0.0f, 0.0f, static_cast<float>(surface->GetWidth()),
                                    static_cast<float>(surface->GetHeight())),
                      background);
    pintel::Pintel context(&supplier, surface.get());
    surface->Save();
    node.UI_ClipToSelf(&context);
    node.UI_DrawTree(&context);
    surface->Restore();
    return surface;
}

} // namespace kvoui::ui

/*
 * Fills the sub-view's own bounds when a background colour is set; size changes pass straight to
 * the base node.
 */
#include "kvoui/ui/UI_SubView.hpp"

namespace kvoui::ui {

void UI_SubView::UI_Draw(pintel::Pintel* context) const {
    if (background_ && context != nullptr && context->GetSurfacePtr() != nullptr) {
        context->GetSurfacePtr()->FillRect(UI_GetLocalRectF(false), *background_);
    }
}

void UI_SubView::UI_SizeChanged(const RectF& rect) { UI_Node::UI_SizeChanged(rect); }

} // namespace kvoui::ui

/*
 * Draws a captioned box, switches between alternative children and draws a colour field. The box
 * breaks its top edge around a shown header child or, failing that, around its label text. It
 * keeps a plain pointer to the header, so both removal methods drop that pointer before the base
 * class removes the child.
 */
#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

#include <algorithm>
#include <cmath>

#include "kvoui/controls/ControlDrawing.hpp"

namespace uit::controls {

namespace drawing = kvoui::controls::drawing;

void UI_OutlineBoxWithLabel::UI_Draw(kvoui::pintel::Pintel* context) const {
    UI_SubView::UI_Draw(context);
    const RectF r = UI_GetLocalRectF(false);
    const kvoui::pintel::ColorRGBA color = drawing::FrameColor(UI_IsEnabled());
    // The top edge runs through the caption's middle, with a gap for it.
    float y = 0.5f;
    float gapLeft = 0.0f;
    float gapRight = 0.0f;
    if (header_ != nullptr && header_->UI_IsShown()) {
        const RectF h = header_->UI_GetLocalRectF(true);
        // The added half puts a one-pixel line on a pixel's centre: top 0 and height 17 give
        // floor(8.5) + 0.5 = 8.5.
        y = std::floor(h.top + h.height / 2) + 0.5f;
        gapLeft = h.left - 2;
        gapRight = h.Right() + 2;
    } else if (!label_.empty()) {
        const float textWidth =
            drawing::TextWidth(context ? context->GetSupplier() : nullptr, label_, 11.0f);
        y = kCaptionHeight / 2 + 0.5f;
        gapLeft = 6;
        // A text 40 wide runs from 8 to 48, and the gap from 6 to 52.
        gapRight = 8 + textWidth + 4;
        drawing::Text(context, label_, RectF(8, 0, textWidth + 4, kCaptionHeight), 0, 11.0f,
                      drawing::TextColor(UI_IsEnabled()));
    }
    const float left = 0.5f;
    const float right = r.width - 0.5f;
    const float bottom = r.height - 0.5f;
    // Both gap ends are still 0 when there is no caption, which gives an unbroken edge.
    if (gapRight > gapLeft) {
        // Limiting the gap to the frame keeps a caption wider than the box from pushing these
        // lines outside it.
        drawing::Line(context, left, y, std::max(left, gapLeft), y, color);
        drawing::Line(context, std::min(right, gapRight), y, right, y, color);
    } else {
        drawing::Line(context, left, y, right, y, color);
    }
    drawing::Line(context, left, y, left, bottom, color);
    drawing::Line(context, right, y, right, bottom, color);
    drawing::Line(context, left, bottom, right, bottom, color);
}

void UI_OutlineBoxWithLabel::ChildRemoveAll() {
    header_ = nullptr;
    UI_SubView::ChildRemoveAll();
}

bool UI_OutlineBoxWithLabel::ChildRemove(kvoui::ui::UI_Node* child) {
    if (child == header_) {
        header_ = nullptr;
    }
    return UI_SubView::ChildRemove(child);
}

void UI_OptionalView::SetVisibleChildIndex(std::size_t index) {
    // The index is stored unchecked, so the getter can return one past the children.
    index_ = index;
    for (std::size_t i = 0; i < ChildCount(); ++i) {
        ChildAt(i)->UI_Show(i == index);
    }
    UI_Invalidate();
}

void ColorField::UI_Draw(kvoui::pintel::Pintel* context) const {
    RectF r = UI_GetLocalRectF(false);
    drawing::Fill(context, r, color_);
    drawing::Frame(context, r, drawing::FrameColor(UI_IsEnabled()));
}

} // namespace uit::controls

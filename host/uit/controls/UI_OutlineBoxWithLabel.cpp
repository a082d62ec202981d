#include "uit/controls/UI_OutlineBoxWithLabel.hpp"

#include "kvoui/controls/ControlDrawing.hpp"

namespace uit::controls {

namespace drawing = kvoui::controls::drawing;

void UI_OutlineBoxWithLabel::UI_Draw(kvoui::pintel::Pintel* context) const {
    UI_SubView::UI_Draw(context);
    RectF r = UI_GetLocalRectF(false);
    const float captionHeight = 12.0f;
    float textWidth = drawing::TextWidth(context ? context->GetSupplier() : nullptr, label_, 11.0f);
    float y = label_.empty() ? 0.5f : captionHeight / 2;
    drawing::Frame(context, RectF(0.5f, y, r.width - 1, r.height - y - 0.5f),
                   drawing::FrameColor(UI_IsEnabled()));
    if (!label_.empty()) {
        drawing::Fill(context, RectF(6, 0, textWidth + 6, captionHeight), drawing::FieldColor());
        drawing::Text(context, label_, RectF(8, 0, textWidth + 4, captionHeight), 0, 11.0f,
                      drawing::TextColor(UI_IsEnabled()));
    }
}

void UI_OptionalView::SetVisibleChildIndex(std::size_t index) {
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

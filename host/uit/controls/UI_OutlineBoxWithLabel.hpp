#pragma once

#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/controls/UI_ControlView.hpp"
#include "kvoui/ui/UI_SubView.hpp"

namespace uit::controls {

/// A framed box with a caption in its top edge; it holds other nodes. The caption is its label,
/// or a header node (one of its children, such as a check box) over which the top edge runs.
class UI_OutlineBoxWithLabel : public kvoui::ui::UI_SubView {
public:
    void SetLabel(const UTF16String& label) {
        label_ = label;
        UI_Invalidate();
    }
    const UTF16String& GetLabel() const { return label_; }
    /// Makes `header` (a child of this box, or null) the caption: the top edge runs through its
    /// middle and leaves a gap for it. While it is shown it stands for the label.
    void SetHeaderNode(const kvoui::ui::UI_Node* header) {
        header_ = header;
        UI_Invalidate();
    }
    const kvoui::ui::UI_Node* GetHeaderNode() const { return header_; }
    void UI_Draw(kvoui::pintel::Pintel* context) const override;
    void ChildRemoveAll() override;
    bool ChildRemove(kvoui::ui::UI_Node* child) override;

    /// The height of the caption line that a label takes at the top.
    static constexpr float kCaptionHeight = 16.0f;

private:
    UTF16String label_;
    const kvoui::ui::UI_Node* header_ = nullptr; // a child; forgotten when it is removed
};

/// A holder of alternative children of which one is shown at a time.
class UI_OptionalView : public kvoui::ui::UI_SubView {
public:
    /// Shows child `index` and hides the others; an index past the children hides all.
    void SetVisibleChildIndex(std::size_t index);
    std::size_t GetVisibleChildIndex() const { return index_; }

private:
    std::size_t index_ = 0;
};

/// A field that shows a colour (and holds nodes drawn over it).
class ColorField : public kvoui::controls::UI_InteractiveControlView {
public:
    void SetColor(const kvoui::pintel::ColorRGBA& color) {
        color_ = color;
        UI_Invalidate();
    }
    const kvoui::pintel::ColorRGBA& GetColor() const { return color_; }
    void SetAllowUserColorChange(bool on) { allowUserChange_ = on; }
    bool GetAllowUserColorChange() const { return allowUserChange_; }

    kvoui::controls::ShownValue GetShownValue() const override { return {}; }
    const char* GetControlClassName() const override { return "ColorField"; }
    void UI_Draw(kvoui::pintel::Pintel* context) const override;

private:
    kvoui::pintel::ColorRGBA color_{0.2f, 1.0f};
    bool allowUserChange_ = false;
};

} // namespace uit::controls

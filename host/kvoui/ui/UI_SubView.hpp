#pragma once

#include <optional>

#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::ui {

/// A node that holds and lays out other nodes: the panels of a view. It may fill its bounds
/// with a background colour; it keeps the layout flags that node archives give it.
class UI_SubView : public UI_Node {
public:
    UI_SubView() = default;
    ~UI_SubView() override = default;

    /// Fills the sub-view's bounds with `color` before its children are drawn.
    void SetBackgroundColor(const pintel::ColorRGBA& color) { background_ = color; }
    void ClearBackgroundColor() { background_.reset(); }
    const std::optional<pintel::ColorRGBA>& GetBackgroundColor() const { return background_; }

    /// Layout flags of the node archives: automatic layout of the children, its direction and
    /// margins, scaling of the children, and the constraint bits of the sub-view itself.
    void SetAutoLayout(bool on) { autoLayout_ = on; }
    bool GetAutoLayout() const { return autoLayout_; }
    void SetAutoLayoutHorizontal(bool on) { autoLayoutHorizontal_ = on; }
    bool GetAutoLayoutHorizontal() const { return autoLayoutHorizontal_; }
    void SetLayoutConstraints(unsigned constraints) { constraints_ = constraints; }
    unsigned GetLayoutConstraints() const { return constraints_; }
    /// Whether a change of the sub-view's size lays its children out again (kept as given: the
    /// stand-in places children only where their frames say).
    void UI_SetLayoutsChildren(bool on) { layoutsChildren_ = on; }
    bool UI_GetLayoutsChildren() const { return layoutsChildren_; }

    void UI_Draw(pintel::Pintel* context) const override;
    void UI_SizeChanged(const RectF& rect) override;

private:
    std::optional<pintel::ColorRGBA> background_;
    bool autoLayout_ = false;
    bool autoLayoutHorizontal_ = false;
    unsigned constraints_ = 0;
    bool layoutsChildren_ = false;
};

} // namespace kvoui::ui

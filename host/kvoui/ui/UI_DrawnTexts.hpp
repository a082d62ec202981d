#pragma once

#include <string>
#include <vector>

#include "kvocore/UTF16String.hpp"
#include "kvoui/pintel/SupplierInterface.hpp"
#include "kvoui/ui/UI_Node.hpp"

namespace kvoui::ui {

/// One text that a node drew, placed in the coordinates of the tree's root.
struct UI_DrawnText {
    UTF16String text;
    UTF16String fontName;
    UTF16String fontStyle;
    /// The size the text was set in.
    float fontSize = 0.0f;
    /// The text's box: its advance width from the baseline origin, and from the font's ascent
    /// above the baseline to its descent below.
    UI_Node::RectF box;
    /// The frame of the node that drew the text.
    UI_Node::RectF frame;
    /// The node that drew the text; valid while the tree is.
    const UI_Node* node = nullptr;
    /// The node's path of names below the root ("/OuterBoxView/GainControlsContainer/Gain1"),
    /// nodes without a name as their index among their siblings ("#2"); empty for the root.
    std::string path;
};

/// Draws `root` and its shown children, as `UI_RenderTree` does, on the recording back end with
/// the font metrics of `metrics`, and returns every text drawn, in drawing order. Measured with
/// the metrics of the supplier the tree was laid out with, the boxes are those of the picture.
std::vector<UI_DrawnText> UI_CollectDrawnTexts(const UI_Node& root,
                                               const pintel::SupplierInterface& metrics);

} // namespace kvoui::ui

/*
 * Draws a node tree on a recording surface and turns each text operation found there into a
 * UI_DrawnText in root coordinates. UI_CollectDrawnTexts sets up the surface and the context, and
 * TextCollector then walks the tree through them, one node at a time. Both work on the same
 * surface, whose current origin places a node and whose growing operation list tells which node
 * drew what.
 */
#include "kvoui/ui/UI_DrawnTexts.hpp"

#include <cmath>

#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/pintel/RecordingSupplier.hpp"

namespace kvoui::ui {

namespace {

using pintel::DrawOp;

class TextCollector {
public:
    TextCollector(pintel::Pintel& context, pintel::RecordingSurface& surface,
                  std::vector<UI_DrawnText>& out)
        : context_(context), surface_(surface), out_(out) {}

    // Mirrors UI_Node::UI_DrawTree, noting which node made which operations.
    void Visit(const UI_Node& node, const std::string& path) {
        // Covers a hidden root too, for which the result is empty.
        if (!node.UI_IsShown()) {
            return;
        }
        const pintel::PointF origin = surface_.GetOrigin();
        const UI_Node::RectF bounds = node.UI_GetLocalRectF(false);
        const UI_Node::RectF frame(origin.x, origin.y, bounds.width, bounds.height);
        // Operations from this index on belong to this node alone, because its children are
        // visited only after the loop below has read them.
        const std::size_t first = surface_.GetOperations().size();
        surface_.Save();
        node.UI_Draw(&context_);
        surface_.Restore();
        const std::vector<DrawOp>& ops = surface_.GetOperations();
        for (std::size_t i = first; i < ops.size(); ++i) {
            if (ops[i].kind == DrawOp::Kind::kText) {
                Add(ops[i], node, frame, path);
            }
        }
        for (std::size_t i = 0; i < node.ChildCount(); ++i) {
            const UI_Node* child = node.ChildAt(i);
            if (child == nullptr || !child->UI_IsShown()) {
                continue;
            }
            const UI_Node::RectF r = child->UI_GetLocalRectF(true);
            surface_.Save();
            surface_.Translate(r.left, r.top);
            child->UI_ClipToSelf(&context_);
            const std::string& name = child->UI_GetNodeName();
            // An unnamed third child of a node at "/Box" gets the path "/Box/#2".
            Visit(*child, path + "/" + (name.empty() ? "#" + std::to_string(i) : name));
            surface_.Restore();
        }
    }

private:
    void Add(const DrawOp& op, const UI_Node& node, const UI_Node::RectF& frame,
             const std::string& path) {
        UI_DrawnText t;
        t.text = op.text;
        t.fontName = op.fontName;
        t.fontStyle = op.fontStyle;
        t.fontSize = op.fontSize;
        // The operation keeps its position relative to the origin in force, so both are added.
        // Origin (20, 30), baseline start (5, 12), ascent 8, descent 2 and width 18 give the box
        // left 25, top 34, width 18, height 10.
        const float left = op.origin.x + op.from.x;
        const float baseline = op.origin.y + op.from.y;
        t.box = UI_Node::RectF(left, baseline - op.ascent, op.textWidth, op.ascent + op.descent);
        t.frame = frame;
        t.node = &node;
        t.path = path;
        out_.push_back(std::move(t));
    }

    pintel::Pintel& context_;
    pintel::RecordingSurface& surface_;
    std::vector<UI_DrawnText>& out_;
};

} // namespace

std::vector<UI_DrawnText> UI_CollectDrawnTexts(const UI_Node& root,
                                               const pintel::SupplierInterface& metrics) {
    const pintel::RecordingSupplier recording(&metrics);
    const UI_Node::RectF bounds = root.UI_GetLocalRectF(false);
    // The surface needs whole, positive sides: 10.2 becomes 11, while zero, negative, infinite and
    // NaN extents become 1.
    const auto side = [](float extent) {
        return std::isfinite(extent) && extent > 1.0f ? static_cast<int>(std::ceil(extent)) : 1;
    };
    boost::intrusive_ptr<pintel::RecordingSurface> surface =
        recording.CreateRecordingSurface(side(bounds.width), side(bounds.height));
    pintel::Pintel context(&recording, surface.get());
    std::vector<UI_DrawnText> texts;
    TextCollector collector(context, *surface, texts);
    // Visit clips children but not the node it starts with, so the root is clipped here. No
    // translation is made for it, which puts the root's top left corner at (0, 0) wherever its own
    // rectangle lies.
    surface->Save();
    root.UI_ClipToSelf(&context);
    collector.Visit(root, std::string());
    surface->Restore();
    return texts;
}

} // namespace kvoui::ui

#include "kvobraskflen/UI_KVOClientWidgetFlenAdapter.hpp"

namespace kvobraskflen {

UI_KVOClientWidgetFlenAdapter::~UI_KVOClientWidgetFlenAdapter() = default;

velmor::item_attributes_t UI_KVOClientWidgetFlenAdapter::GetLayoutAttributes() const {
    velmor::item_attributes_t attributes;
    // A widget sits in its container as the container's child_horizontal and child_vertical
    // say (left and top unless the script gives them), until its own horizontal or vertical
    // says otherwise.
    attributes.slice[velmor::layout_horizontal].alignment = velmor::align_default;
    attributes.slice[velmor::layout_vertical].alignment = velmor::align_default;
    if (IsContainer()) {
        // Every container has a node of its own that holds its children's nodes, so its
        // children are placed relative to it.
        attributes.child_positions_relative = true;
        attributes.placement = velmor::place_column;
        attributes.spacing = {0, 4};
    }
    return attributes;
}

void UI_KVOClientWidgetFlenAdapter::place(const velmor::place_data_t& place) {
    boost::intrusive_ptr<kvoui::ui::UI_Node> node = GetNode();
    if (!node)
        return;
    node->UI_SetLocalRectF(
        kvoui::ui::UI_Node::RectF(static_cast<float>(place.horizontal().position),
                                  static_cast<float>(place.vertical().position),
                                  static_cast<float>(place.horizontal().length),
                                  static_cast<float>(place.vertical().length)));
}

void UI_KVOClientWidgetFlenAdapter::SetLayoutVisible(bool visible) {
    if (!visit_.empty() && !visit_.node->sentinel)
        visit_.item().visible = visible;
    if (boost::intrusive_ptr<kvoui::ui::UI_Node> node = GetNode())
        node->UI_Show(visible);
}

} // namespace kvobraskflen

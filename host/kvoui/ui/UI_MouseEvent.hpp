#pragma once

#include "kvocore/geom/RectT.hpp"

namespace kvoui::ui {

class UI_Node;

/// A mouse event as delivered to a node, its position in that node's own coordinates.
struct UI_MouseEvent {
    /// The mouse actions, numbered as the host numbers them: 3 is the pointer moving over a node
    /// with no button held, 5 the pointer leaving the node it was over.
    enum class Type {
        kDown = 0,
        kDrag = 1,
        kUp = 2,
        kMove = 3,
        kEnter = 4,
        kLeave = 5,
        kWheel = 6,
    };
    /// Modifier keys held during the event.
    enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

    Type type = Type::kMove;
    kvocore::geom::PointT<float> position;
    unsigned modifiers = kNone;
    int clickCount = 1;
    /// Wheel steps for kWheel (positive: away from the user).
    float wheelDelta = 0.0f;
    /// The node the event is aimed at: the topmost node under the pointer (or the node that holds
    /// the mouse capture, or the node being left). Parents that see the event after a child
    /// declined it find that child here. Set by `UI_Node::UI_DispatchMouseEvent`; null when an
    /// event is handed to a node directly.
    UI_Node* target = nullptr;
};

} // namespace kvoui::ui

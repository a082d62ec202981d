#pragma once

#include "kvocore/geom/RectT.hpp"

namespace kvoui::ui {

/// A mouse event as delivered to a node, its position in that node's own coordinates.
struct UI_MouseEvent {
    enum class Type { kDown, kDrag, kUp, kMove, kWheel, kEnter, kLeave };
    /// Modifier keys held during the event.
    enum Modifier : unsigned { kNone = 0, kShift = 1, kControl = 2, kAlt = 4 };

    Type type = Type::kMove;
    kvocore::geom::PointT<float> position;
    unsigned modifiers = kNone;
    int clickCount = 1;
    /// Wheel steps for kWheel (positive: away from the user).
    float wheelDelta = 0.0f;
};

} // namespace kvoui::ui

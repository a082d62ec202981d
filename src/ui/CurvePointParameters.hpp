#pragma once

#include <cmath>
#include <cstddef>
#include <vector>

#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/pintel/ColorRGBA.hpp"
#include "kvoui/ui/Theme.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

/// What the curve-editor graphs that keep their points in filter parameters (a count stored as
/// count / 128, then one pair of values per point) have in common.

/// The number of points a stored count stands for. The count is stored as count / 128; a value
/// outside 0 to 1 (or NaN) cannot come from such a graph and is held to 0 to `maxPoints`
/// points, so that a corrupt parameter never makes the graph read past the point parameters.
inline std::size_t StoredPointCount(float stored, std::size_t maxPoints) {
    const double count = std::trunc(static_cast<double>(stored) * 128.0);
    if (!(count > 0.0)) {
        return 0;
    }
    return count >= static_cast<double>(maxPoints) ? maxPoints : static_cast<std::size_t>(count);
}

/// The look and editing rules the graphs share: black background, themed ruler background,
/// no ruler zooming, at most `maxPoints` points with distinct horizontal positions, no linear
/// reference, a dark grey grid.
inline void ApplyCurveGraphStyle(uit::controls::UI_CurveEditor& graph, std::size_t maxPoints,
                                 int rulerBackgroundColorID) {
    graph.SetWantsKeyboardFocus(true);
    graph.SetBackgroundColor(kvoui::pintel::ColorRGBA(0.0f, 0.0f, 0.0f, 1.0f));
    graph.SetRulerBackgroundColor(kvoui::ui::GetColor(rulerBackgroundColorID));
    graph.SetRulersSupportZooming(false);
    graph.SetMaxPointCount(maxPoints);
    graph.SetUniqueHorizontalPositions(true);
    graph.SetDrawLinearReference(false);
    graph.SetGridColor(kvoui::pintel::ColorRGBA(0.25f, 0.25f, 0.25f, 1.0f));
}

/// Sets the point flags after `count` points were read: all visible and horizontally and
/// vertically movable, except that the two end points move only vertically and cannot be
/// deleted. With fewer than two points the flags stay as they are.
inline void SetEndPointFlags(uit::controls::UI_CurveEditor& graph, std::size_t count) {
    if (count < 2) {
        return;
    }
    std::vector<unsigned char> flags(count, 1);
    graph.SetVisiblePoints(flags);
    graph.SetMoveablePoints(flags, false);
    flags.front() = 0;
    flags.back() = 0;
    graph.SetDeletablePoints(flags);
    graph.SetMoveablePoints(flags, true);
}

/// Whether the points stored in `filter` differ from the values last read (`first` and `second`
/// hold one value of each pair per point): the stored count (parameter `countParameter`), or a
/// value of a pair from `firstPointParameter` on. A NaN on either side compares unequal: it
/// counts as a difference.
inline bool StoredPointsDiffer(const kvoaudiofilterhost::AudioFilter& filter, int countParameter,
                               int firstPointParameter, std::size_t maxPoints,
                               const std::vector<float>& first, const std::vector<float>& second) {
    const std::size_t count = StoredPointCount(filter.GetParameterValue(countParameter), maxPoints);
    if (count != first.size()) {
        return true;
    }
    for (std::size_t i = 0; i < count; ++i) {
        const int parameter = firstPointParameter + 2 * static_cast<int>(i);
        if (!(filter.GetParameterValue(parameter) == first[i]) ||
            !(filter.GetParameterValue(parameter + 1) == second[i])) {
            return true;
        }
    }
    return false;
}

/// Follows a user's edit of the points by its change message `kind`: 0 (started) sets
/// `editing`, 2 and 3 (ended, cancelled) clear it. True where the points are to be written
/// (1, changing, and 2).
inline bool FollowCurveEdit(int kind, bool& editing) {
    if (kind == 0) {
        editing = true;
    } else if (kind == 2 || kind == 3) {
        editing = false;
    }
    return kind == 1 || kind == 2;
}

} // namespace oxcui::ui

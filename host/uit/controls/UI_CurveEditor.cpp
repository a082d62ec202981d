/*
 * Edits and draws a curve given by points in ruler coordinates, above a set of response curves.
 * Mouse drags and the text command "move" both change a point through MovePoint, which applies the
 * movable flags, the range and the horizontal order. Both bracket the change with interactive
 * notices: 0 at the start, 1 after a change, then 2 if something moved or 3 if nothing did. The
 * selection and the per-point flag lists go by position, so inserting or erasing a point has to
 * update them together with the points. Drawing converts coordinates to pixels afresh, so edits
 * just invalidate.
 */
#include "uit/controls/UI_CurveEditor.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/Theme.hpp"

namespace uit::controls {

namespace {

using kvoui::pintel::PointF;

constexpr float kHandleHalf = 3.5f;  // point handles are 7 by 7 pixels
constexpr double kHitDistance = 5.0; // how far from a handle's centre a click still takes it
// The curve through the points, apart from the response curves under it.
const kvoui::pintel::ColorRGBA kPointCurveColor(0.92f, 1.0f);

void EraseAt(std::vector<unsigned char>& flags, std::size_t index) {
    if (index < flags.size()) {
        flags.erase(flags.begin() + static_cast<std::ptrdiff_t>(index));
    }
}

// Whether `box` overlaps none of `others`.
bool IsClearOf(const kvocore::geom::RectT<float>& box,
               const std::vector<kvocore::geom::RectT<float>>& others) {
    for (const auto& o : others) {
        // The comparisons are strict, so boxes that merely touch do not count as overlapping.
        if (box.left < o.Right() && o.left < box.Right() && box.top < o.Bottom() &&
            o.top < box.Bottom()) {
            return false;
        }
    }
    return true;
}

// Gives an inserted point a set flag at its position. An empty list stays empty, since a single
// entry would belong to point 0 and not to the new one.
void InsertAt(std::vector<unsigned char>& flags, std::size_t index) {
    if (index <= flags.size() && !flags.empty()) {
        flags.insert(flags.begin() + static_cast<std::ptrdiff_t>(index), 1);
    }
}

} // namespace

UI_CurveEditor::UI_CurveEditor(RulerP horizontal, RulerP vertical)
    : UI_RulerGridBase(std::move(horizontal), std::move(vertical)) {}

UI_CurveEditor::~UI_CurveEditor() = default;

void UI_CurveEditor::SetCurvePoints(const std::vector<CurvePoint>& points) {
    points_ = points;
    // The selection is kept by index, not by id: it survives a new list as long as the index still
    // exists.
    if (selected_ >= static_cast<int>(points_.size())) {
        selected_ = -1;
    }
    UI_Invalidate();
}

void UI_CurveEditor::SetMoveablePoints(const std::vector<unsigned char>& flags, bool horizontal) {
    (horizontal ? movableH_ : movableV_) = flags;
}

void UI_CurveEditor::SetSelectedNode(int index) {
    // An index out of range clears the selection, which lets callers pass the -1 of a missed hit
    // test straight in.
    selected_ = index >= 0 && index < static_cast<int>(points_.size()) ? index : -1;
    UI_Invalidate();
}

// Makes the ids equal to the positions again. The methods that insert, erase or reorder points
// call it, whereas SetCurvePoints keeps the ids it is given.
void UI_CurveEditor::Renumber() {
    for (std::size_t i = 0; i < points_.size(); ++i) {
        points_[i].id = static_cast<std::uint32_t>(i);
    }
}

// Puts a point in the middle of the widest horizontal gap and selects it. With points at x = 0,
// 0.2 and 1 the gaps are 0.2 and 0.8, so the new point goes to index 2 at x = 0.6, halfway in
// height as well. Of equal gaps the first is taken.
bool UI_CurveEditor::AddNewPoint() {
    if (points_.size() < 2 || points_.size() >= maxPoints_) {
        return false;
    }
    std::size_t widest = 0;
    // Starting below zero lets a gap of width 0 qualify, so points sharing one x can still be
    // split.
    double gap = -1.0;
    for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
        const double g = std::abs(points_[i + 1].coordinates.first - points_[i].coordinates.first);
        if (g > gap) {
            gap = g;
            widest = i;
        }
    }
    const auto& a = points_[widest].coordinates;
    const auto& b = points_[widest + 1].coordinates;
    const std::size_t at = widest + 1;
    points_.insert(points_.begin() + static_cast<std::ptrdiff_t>(at),
                   CurvePoint(0, {(a.first + b.first) * 0.5, (a.second + b.second) * 0.5}));
    for (auto* flags : {&visible_, &deletable_, &movableH_, &movableV_}) {
        InsertAt(*flags, at);
    }
    Renumber();
    selected_ = static_cast<int>(at);
    UI_Invalidate();
    return true;
}

// Removes the selected point along with its flags. The result is false, with nothing changed, when
// deleting is off, nothing is selected or the point is not deletable.
bool UI_CurveEditor::DeleteSelectedPoints() {
    if (!enableDelete_ || selected_ < 0 || selected_ >= static_cast<int>(points_.size()) ||
        !IsPointDeletable(static_cast<std::size_t>(selected_))) {
        return false;
    }
    const auto at = static_cast<std::size_t>(selected_);
    points_.erase(points_.begin() + static_cast<std::ptrdiff_t>(at));
    for (auto* flags : {&visible_, &deletable_, &movableH_, &movableV_}) {
        EraseAt(*flags, at);
    }
    Renumber();
    selected_ = -1;
    UI_Invalidate();
    return true;
}

// Swaps the axes by exchanging each point's fractions of the full ranges. With a horizontal range
// of 0 to 100 and a vertical one of 0 to 1, the point (25, 0.5) has fractions 0.25 and 0.5 and
// becomes (50, 0.25).
bool UI_CurveEditor::Invert() {
    if (points_.empty()) {
        return false;
    }
    const double hs = GetFullHorizontalStart();
    const double he = GetFullHorizontalEnd();
    const double vt = GetFullVerticalTop();
    const double vb = GetFullVerticalBottom();
    // A range without extent would make the fractions below divide by zero.
    if (he == hs || vt == vb) {
        return false;
    }
    for (CurvePoint& p : points_) {
        const double fx = (p.coordinates.first - hs) / (he - hs);
        const double fy = (p.coordinates.second - vb) / (vt - vb);
        p.coordinates = {hs + fy * (he - hs), vb + fx * (vt - vb)};
    }
    // A falling curve comes out of the swap with its x values in reverse, so the points are sorted
    // again. The stable sort keeps points of equal x in their former order.
    std::stable_sort(points_.begin(), points_.end(), [](const CurvePoint& a, const CurvePoint& b) {
        return a.coordinates.first < b.coordinates.first;
    });
    Renumber();
    // After sorting, the old index may name another point.
    selected_ = -1;
    UI_Invalidate();
    return true;
}

void UI_CurveEditor::SetResponseData(const std::vector<double>& values, int curve) {
    response_[curve] = values;
    UI_Invalidate();
}

const std::vector<double>& UI_CurveEditor::GetResponseData(int curve) const {
    // Lets an unknown curve return a reference that stays valid, without adding an entry to the
    // map.
    static const std::vector<double> none;
    const auto it = response_.find(curve);
    return it != response_.end() ? it->second : none;
}

kvoui::pintel::ColorRGBA UI_CurveEditor::GetCurveColor(int curve) const {
    const auto it = curveColors_.find(curve);
    if (it != curveColors_.end()) {
        return it->second;
    }
    // Reached only when no colour was set for this curve. Curves 0 to 2 have their own defaults
    // and other numbers share one.
    switch (curve) {
    case 0:
        return {0.35f, 0.85f, 0.35f, 1.0f};
    case 1:
        return {0.95f, 0.65f, 0.2f, 1.0f};
    case 2:
        return {0.3f, 0.6f, 1.0f, 1.0f};
    default:
        return {0.8f, 1.0f};
    }
}

void UI_CurveEditor::SetCurveColor(int curve, const kvoui::pintel::ColorRGBA& color) {
    curveColors_[curve] = color;
    UI_Invalidate();
}

void UI_CurveEditor::UI_SizeChanged(const RectF& rect) {
    UI_RulerGridBase::UI_SizeChanged(rect);
}

// Finds the visible point nearest to a pixel position, or -1. The distance is the larger of the
// two axis offsets, so the target is a square: for a handle at (100, 100), a click at (104, 97) is
// 4 away and hits, while (106, 100) misses.
int UI_CurveEditor::HitTest(const kvocore::geom::PointT<double>& p) const {
    int best = -1;
    double bestDistance = kHitDistance;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!IsPointVisible(i)) {
            continue;
        }
        const auto c = GetPixelForCoordinatePair(points_[i].coordinates);
        const double d = std::max(std::abs(c.x - p.x), std::abs(c.y - p.y));
        // With <= the later of two equally near points wins, which is also the one drawn on top.
        if (d <= bestDistance) {
            bestDistance = d;
            best = static_cast<int>(i);
        }
    }
    return best;
}

// Moves a point as near to the target as the rules allow and returns true only if its coordinates
// changed. An axis on which the point is not movable keeps its present value.
bool UI_CurveEditor::MovePoint(std::size_t index, std::pair<double, double> target) {
    if (index >= points_.size()) {
        return false;
    }
    auto& c = points_[index].coordinates;
    double x = IsPointMoveable(index, true) ? target.first : c.first;
    double y = IsPointMoveable(index, false) ? target.second : c.second;
    // Clamping would let NaN through, and an infinite target is refused instead of being pulled to
    // the edge of the range.
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return false;
    }
    // A ruler may run in either direction, and std::clamp needs its lower bound first.
    x = std::clamp(x, std::min(GetFullHorizontalStart(), GetFullHorizontalEnd()),
                   std::max(GetFullHorizontalStart(), GetFullHorizontalEnd()));
    y = std::clamp(y, std::min(GetFullVerticalTop(), GetFullVerticalBottom()),
                   std::max(GetFullVerticalTop(), GetFullVerticalBottom()));
    if (uniqueHorizontal_ && IsPointMoveable(index, true)) {
        // Points keep their horizontal order, a little apart from their neighbours.
        const double span = std::abs(GetFullHorizontalEnd() - GetFullHorizontalStart());
        // The distance kept is a millionth of the full range. With a span of 1000 it is 0.001, so
        // a point between neighbours at 200 and 300 that is dragged to 350 stops at 299.999.
        const double gap = span * 1e-6;
        if (index > 0) {
            x = std::max(x, points_[index - 1].coordinates.first + gap);
        }
        if (index + 1 < points_.size()) {
            x = std::min(x, points_[index + 1].coordinates.first - gap);
        }
    }
    // A drag held against a limit arrives at the same value again; returning false spares
    // listeners a repeated notice.
    if (x == c.first && y == c.second) {
        return false;
    }
    c = {x, y};
    UI_Invalidate();
    return true;
}

// Runs a drag from press to release. The press selects the point under the pointer, drag events
// move it, and the release reports whether anything moved in between.
bool UI_CurveEditor::UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) {
    using Type = kvoui::ui::UI_MouseEvent::Type;
    if (UI_IsDisabled()) {
        return false;
    }
    const kvocore::geom::PointT<double> p(event.position.x, event.position.y);
    switch (event.type) {
    case Type::kDown: {
        const int hit = HitTest(p);
        // A press that hits no point clears the selection.
        SetSelectedNode(hit);
        if (hit < 0) {
            // A miss inside the plot still counts as handled.
            return GetContentRect().Contains(event.position);
        }
        dragging_ = true;
        dragMoved_ = false;
        NotifyChangedInteractively(0);
        return true;
    }
    case Type::kDrag:
        // The selection can vanish in mid-drag, for instance when SetCurvePoints supplies a
        // shorter list, so it is tested again here.
        if (!dragging_ || selected_ < 0) {
            return false;
        }
        // The pointer position itself is the target, so a handle grabbed off its centre jumps
        // under the pointer with the first move.
        if (MovePoint(static_cast<std::size_t>(selected_), GetCoordinatePairForPixel(p))) {
            dragMoved_ = true;
            NotifyChangedInteractively(1);
        }
        // The event belongs to the drag even when the point could not move.
        return true;
    case Type::kUp:
        if (!dragging_) {
            return false;
        }
        dragging_ = false;
        NotifyChangedInteractively(dragMoved_ ? 2 : 3);
        return true;
    default:
        return UI_RulerGridBase::UI_DoMouseEvent(event);
    }
}

// Carries out one text command. The result tells whether the command was understood, not whether
// it had an effect: "add" on a full editor returns true without a notice. False comes with a text
// in error.
bool UI_CurveEditor::UI_UserInput(const std::string& text, std::string& error) {
    if (!CheckUserInputAllowed(error)) {
        return false;
    }
    std::istringstream in(text);
    std::string command;
    in >> command;
    const auto pointIndex = [&](long& index) {
        // The index is read into a signed type so that a negative number can be recognised and
        // refused.
        if (!(in >> index) || index < 0 || index >= static_cast<long>(points_.size())) {
            error = "no point with that index (the editor has " + std::to_string(points_.size()) +
                    " points)";
            return false;
        }
        return true;
    };
    long index = -1;
    if (command == "select") {
        if (!pointIndex(index))
            return false;
        SetSelectedNode(static_cast<int>(index));
        return true;
    }
    if (command == "move") {
        double x = 0.0, y = 0.0;
        if (!pointIndex(index))
            return false;
        // Both numbers are read before anything is selected or notified, so a malformed command
        // leaves the editor as it was.
        if (!(in >> x >> y)) {
            error = "expected: move INDEX X Y";
            return false;
        }
        SetSelectedNode(static_cast<int>(index));
        // Listeners get the same sequence as from a mouse drag: 0, 1, 2 for a move that took
        // effect and 0, 3 for one that did not.
        NotifyChangedInteractively(0);
        const bool moved = MovePoint(static_cast<std::size_t>(index), {x, y});
        if (moved) {
            NotifyChangedInteractively(1);
        }
        NotifyChangedInteractively(moved ? 2 : 3);
        return true;
    }
    bool changed = false;
    if (command == "add") {
        changed = AddNewPoint();
    } else if (command == "delete") {
        changed = DeleteSelectedPoints();
    } else if (command == "invert") {
        changed = Invert();
    } else {
        error = "expected one of: select N, move N X Y, add, delete, invert";
        return false;
    }
    if (changed) {
        NotifyChanged();
    }
    return true;
}

// Lists the points as text, for example "(0, 0) (0.5, 1)", including those that are not visible. A
// number printed with %g takes at most 13 characters, such as -1.23457e-100, so an entry needs
// about 31 of the 64 bytes.
kvoui::controls::ShownValue UI_CurveEditor::GetShownValue() const {
    std::string text;
    char buffer[64];
    for (const CurvePoint& p : points_) {
        std::snprintf(buffer, sizeof buffer, "%s(%g, %g)", text.empty() ? "" : " ",
                      p.coordinates.first, p.coordinates.second);
        text += buffer;
    }
    return kvoui::controls::ShownValue::Text(text);
}

UI_CurveEditor::RectF UI_CurveEditor::GetDrawingArea() const {
    const RectF r = GetContentRect();
    // A handle centred on the plot's edge reaches 3.5 pixels beyond it, and one more pixel leaves
    // room for its outline. A plot of 200 by 100 thus gives an area of 209 by 109.
    const float grow = kHandleHalf + 1.0f;
    return RectF(r.left - grow, r.top - grow, r.width + 2 * grow, r.height + 2 * grow);
}

// Builds the line through the visible points as pixel positions. It is the smooth curve if splines
// are on and the knots run strictly to the right, otherwise the knots themselves, to be joined by
// straight lines. Fewer than two usable knots give an empty result.
std::vector<PointF> UI_CurveEditor::GetPointCurve() const {
    std::vector<PointF> knots;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!IsPointVisible(i)) {
            continue;
        }
        const auto p = GetPixelForCoordinatePair(points_[i].coordinates);
        if (std::isfinite(p.x) && std::isfinite(p.y)) {
            knots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
        }
    }
    const std::size_t n = knots.size();
    bool increasing = n >= 2;
    for (std::size_t i = 1; i < n; ++i) {
        // The slopes below divide by the horizontal distance of neighbouring knots, so two knots
        // at one x rule the smooth curve out.
        increasing = increasing && knots[i].x > knots[i - 1].x;
    }
    if (n < 2 || !useSplines_ || !increasing) {
        return n >= 2 ? knots : std::vector<PointF>();
    }
    // A monotone cubic through the knots: tangents from the neighbouring slopes, limited so
    // that no segment overshoots its ends.
    std::vector<double> slope(n - 1), tangent(n);
    for (std::size_t i = 0; i + 1 < n; ++i) {
        slope[i] = (knots[i + 1].y - knots[i].y) / static_cast<double>(knots[i + 1].x - knots[i].x);
    }
    // The end knots have a neighbour on one side only and take the slope of that segment.
    tangent[0] = slope[0];
    tangent[n - 1] = slope[n - 2];
    for (std::size_t i = 1; i + 1 < n; ++i) {
        // Where the slopes change sign or one is flat, the knot is a peak, a valley or the edge of
        // a level stretch. A zero tangent keeps the curve from running past it.
        tangent[i] = slope[i - 1] * slope[i] <= 0.0 ? 0.0 : (slope[i - 1] + slope[i]) * 0.5;
    }
    for (std::size_t i = 0; i + 1 < n; ++i) {
        // A level segment stays level only with zero tangents at both ends. Leaving here also
        // avoids dividing by a zero slope.
        if (slope[i] == 0.0) {
            tangent[i] = tangent[i + 1] = 0.0;
            continue;
        }
        const double a = tangent[i] / slope[i];
        const double b = tangent[i + 1] / slope[i];
        const double length = std::hypot(a, b);
        // A cubic segment is monotone when its two tangents, relative to the slope, lie within a
        // circle of radius 3. For a = 4 and b = 3 the length is 5, so both are scaled by 0.6 to
        // 2.4 and 1.8. Shrinking tangent[i] cannot break the limit of the segment before it, as
        // that pair only gets shorter too.
        if (length > 3.0) {
            tangent[i] = 3.0 / length * a * slope[i];
            tangent[i + 1] = 3.0 / length * b * slope[i];
        }
    }
    std::vector<PointF> curve{knots[0]};
    for (std::size_t i = 0; i + 1 < n; ++i) {
        const double width = knots[i + 1].x - knots[i].x;
        // About one step per pixel: a width of 12.3 gives 13 steps. The cap comes before the
        // conversion to int, so a segment stretched far beyond the plot neither overflows nor
        // produces a huge list.
        const int steps = std::max(1, static_cast<int>(std::ceil(std::min(width, 4096.0))));
        // Step 0 is left out because the previous segment, or the first knot, has already supplied
        // that position. At the last step t is 1 and the formula yields the next knot.
        for (int k = 1; k <= steps; ++k) {
            const double t = static_cast<double>(k) / steps;
            const double t2 = t * t, t3 = t2 * t;
            // The cubic Hermite form over t from 0 to 1. The tangents are slopes per pixel, hence
            // the factor width.
            const double y =
                (2 * t3 - 3 * t2 + 1) * knots[i].y + (t3 - 2 * t2 + t) * width * tangent[i] +
                (-2 * t3 + 3 * t2) * knots[i + 1].y + (t3 - t2) * width * tangent[i + 1];
            curve.emplace_back(static_cast<float>(knots[i].x + t * width), static_cast<float>(y));
        }
    }
    return curve;
}

// Draws the response curves first, then the line through the points, and the handles last so that
// they lie on top.
void UI_CurveEditor::DrawContent(kvoui::pintel::Pintel* context) const {
    kvoui::pintel::SurfaceInterface* surface = context->GetSurfacePtr();
    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    const RectF r = GetContentRect();
    surface->Save();
    surface->ClipRect(r);
    for (const auto& [curve, values] : response_) {
        // With one value the step below would divide by zero. The negated comparison also turns
        // away a width that is NaN.
        if (values.size() < 2 || !(r.width > 0.0f)) {
            continue;
        }
        kvoui::pintel::PathP path(supplier);
        kvoui::pintel::PenP pen(supplier, GetCurveColor(curve), lineThickness_);
        if (!path || !pen) {
            // Leaves just the loop, so the Restore that matches the Save above still runs.
            break;
        }
        bool started = false;
        // The values are spread evenly over the plot's width, whatever the horizontal ruler shows:
        // 5 values across 200 pixels lie 50 pixels apart.
        const double step = r.width / static_cast<double>(values.size() - 1);
        for (std::size_t i = 0; i < values.size(); ++i) {
            // Only the height is used from the conversion, so the horizontal start serves merely
            // as a valid partner.
            const double y = GetPixelForCoordinatePair({GetHorizontalStart(), values[i]}).y;
            if (!std::isfinite(y)) {
                started = false; // a gap in the data
                continue;
            }
            const PointF p(static_cast<float>(r.left + step * static_cast<double>(i)),
                           static_cast<float>(y));
            if (started) {
                path->LineTo(p);
            } else {
                path->MoveTo(p);
                started = true;
            }
        }
        surface->StrokePath(*path, *pen);
    }
    if (connectPoints_) {
        const std::vector<PointF> curve = GetPointCurve();
        kvoui::pintel::PathP path(supplier);
        kvoui::pintel::PenP pen(supplier, kPointCurveColor, lineThickness_);
        if (curve.size() >= 2 && path && pen) {
            path->MoveTo(curve[0]);
            for (std::size_t i = 1; i < curve.size(); ++i) {
                path->LineTo(curve[i]);
            }
            surface->StrokePath(*path, *pen);
        }
    }
    // The clip has to end before the handles are drawn, or those on the plot's edge would be cut
    // in half.
    surface->Restore();
    DrawCurvePoints(context);
}

void UI_CurveEditor::DrawCurvePoints(kvoui::pintel::Pintel* context) const {
    kvoui::pintel::SurfaceInterface* surface =
        context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    kvoui::pintel::PenP pen(supplier, kvoui::pintel::ColorRGBA(1.0f, 1.0f), 1.0f);
    kvoui::pintel::FontP font(supplier, kvoui::ui::GetFontName(0), u"", 9.0f);
    const RectF content = GetContentRect();
    const RectF area = GetDrawingArea();
    // The boxes of the texts drawn so far: a label that would overlap one is left out (points
    // at one place show one label).
    std::vector<RectF> texts;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (!IsPointVisible(i)) {
            continue;
        }
        const auto c = GetPixelForCoordinatePair(points_[i].coordinates);
        // A point beyond the shown part of the range is not drawn, nor its label.
        if (!area.Contains(PointF(static_cast<float>(c.x), static_cast<float>(c.y)))) {
            continue;
        }
        // The half pixel puts the one-pixel outline on pixel centres, which keeps it sharp. For a
        // centre at 100.2 the left edge is floor(96.7) + 0.5 = 96.5 and the right edge 102.5, so
        // the outline covers the seven pixels 96 to 102.
        const RectF handle(std::floor(static_cast<float>(c.x) - kHandleHalf) + 0.5f,
                           std::floor(static_cast<float>(c.y) - kHandleHalf) + 0.5f,
                           2 * kHandleHalf - 1.0f, 2 * kHandleHalf - 1.0f);
        if (static_cast<int>(i) == selected_) {
            surface->FillRect(handle, GetCurveColor(0));
        }
        if (pen) {
            surface->StrokeRect(handle, *pen);
        }
        // The label list may be shorter than the point list; points past its end have no label.
        if (font && i < pointLabels_.size() && !pointLabels_[i].empty()) {
            // Centred over the point (at the plot's bottom when asked), within the plot: below
            // the handle where there is no room above it.
            const float w = font->MeasureTextWidth(pointLabels_[i]);
            // The upper bound is raised to the left edge when the text is wider than the plot,
            // because std::clamp needs ordered bounds. Such a text starts at the left edge.
            const float x = std::clamp(static_cast<float>(c.x) - w * 0.5f, content.left,
                                       std::max(content.left, content.Right() - w));
            // This is the baseline of the text, so the ascent reaches above it and the descent
            // below.
            float y =
                labelsAtBottom_ ? content.Bottom() - font->GetDescent() - 1.0f : handle.top - 2.0f;
            if (!labelsAtBottom_ && y - font->GetAscent() < content.top) {
                y = handle.Bottom() + 2.0f + font->GetAscent();
            }
            const RectF box(x, y - font->GetAscent(), w, font->GetAscent() + font->GetDescent());
            // Labels are placed in point order, so of two that collide the earlier point's label
            // is kept.
            if (IsClearOf(box, texts)) {
                surface->DrawText(pointLabels_[i], *font, kvoui::pintel::ColorRGBA(1.0f, 1.0f),
                                  PointF(x, y));
                texts.push_back(box);
            }
        }
    }
    // The numbers come after the labels and receive their boxes, so a number gives way to a label.
    if (segmentNumbers_ && font) {
        DrawSegmentNumbers(*surface, *font, texts);
    }
}

// Writes 1, 2, 3 and so on beside the segments between visible points. A segment that is skipped
// still uses up its number, so the others keep theirs when part of the curve is out of view.
void UI_CurveEditor::DrawSegmentNumbers(kvoui::pintel::SurfaceInterface& surface,
                                        const kvoui::pintel::FontInterface& font,
                                        std::vector<RectF>& texts) const {
    std::vector<PointF> knots;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (IsPointVisible(i)) {
            const auto p = GetPixelForCoordinatePair(points_[i].coordinates);
            // Positions that are not finite are kept here, unlike in GetPointCurve, because
            // dropping one would shift the numbers after it. The test in the next loop skips their
            // segments.
            knots.emplace_back(static_cast<float>(p.x), static_cast<float>(p.y));
        }
    }
    const std::vector<PointF> curve = GetPointCurve();
    const RectF content = GetContentRect();
    const float height = font.GetAscent() + font.GetDescent();
    for (std::size_t i = 0; i + 1 < knots.size(); ++i) {
        const PointF a = knots[i], b = knots[i + 1];
        // Segments that cannot be seen (no length, or beyond the plot) go unnumbered.
        if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) ||
            !std::isfinite(b.y) || std::hypot(b.x - a.x, b.y - a.y) < 1.0f ||
            !content.Contains(PointF((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f))) {
            continue;
        }
        // The middle of the segment, on the curve as drawn (where the curve crosses it).
        PointF mid((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f);
        for (std::size_t k = 1; k < curve.size(); ++k) {
            const PointF& c0 = curve[k - 1];
            const PointF& c1 = curve[k];
            // Looks for the drawn piece that spans the middle x. Requiring it to run to the right
            // also keeps the division below from meeting zero. If none fits, as with a vertical
            // segment, the middle of the straight line stays.
            if (c1.x > c0.x && mid.x >= c0.x && mid.x <= c1.x && mid.x > a.x && mid.x < b.x) {
                // Interpolates along the piece: from (10, 40) to (11, 42), a middle at x = 10.5
                // gives y = 41.
                mid.y = c0.y + (c1.y - c0.y) * (mid.x - c0.x) / (c1.x - c0.x);
                break;
            }
        }
        // Off the curve along its normal, on the upper side when the text stays in the plot.
        const UTF16String text = kvocore::utility::UTF8to16(std::to_string(i + 1));
        const float width = font.MeasureTextWidth(text);
        // This vector is perpendicular to the straight line from a to b, which stands in for the
        // direction of the curve.
        float nx = a.y - b.y, ny = b.x - a.x;
        const float length = std::hypot(nx, ny);
        if (length > 0.0f) {
            nx /= length;
            ny /= length;
        } else {
            nx = 0.0f;
            ny = -1.0f;
        }
        // Pixel y grows downwards, so a negative ny points up. For a segment running level to the
        // right, the normal (0, 1) becomes (0, -1).
        if (ny > 0.0f) {
            nx = -nx;
            ny = -ny;
        }
        // Half the diagonal of the text box plus 3 pixels keeps the box off the segment's
        // direction at any angle. A text of 6 by 8 pixels is centred 3 + 5 = 8 pixels away.
        const float distance = 3.0f + 0.5f * std::hypot(width, height);
        RectF box;
        // The first side tried is the upper one. If neither side fits in the plot, the box of the
        // second try is used.
        for (float side : {1.0f, -1.0f}) {
            const float cx = mid.x + side * nx * distance;
            const float cy = mid.y + side * ny * distance;
            box = RectF(cx - width * 0.5f, cy - height * 0.5f, width, height);
            if (box.top >= content.top && box.Bottom() <= content.Bottom() &&
                box.left >= content.left && box.Right() <= content.Right()) {
                break;
            }
        }
        if (IsClearOf(box, texts)) {
            // The text is drawn from its baseline, which lies one ascent below the top of the box.
            surface.DrawText(text, font, kvoui::pintel::ColorRGBA(1.0f, 1.0f),
                             PointF(box.left, box.top + font.GetAscent()));
            texts.push_back(box);
        }
    }
}

} // namespace uit::controls

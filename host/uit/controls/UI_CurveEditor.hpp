#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include <boost/function.hpp>

#include "uit/controls/UI_RulerGridBase.hpp"

namespace uit::controls {

/// A curve editor: editable points over two rulers, and response curves drawn under them. The
/// user selects a point with the mouse and drags it; each drag reports interactive changes of
/// kind 0 (before the first change), 1 (each change), 2 (the last change) or 3 (ended without a
/// change). Per-point flags decide which points are shown, which may be deleted and in which
/// directions each may move.
class UI_CurveEditor : public UI_RulerGridBase {
public:
    /// One point: an id and its coordinates (horizontal, vertical) in ruler units.
    struct CurvePoint {
        std::uint32_t id = 0;
        std::pair<double, double> coordinates;

        CurvePoint() = default;
        CurvePoint(std::uint32_t pointId, std::pair<double, double> xy)
            : id(pointId), coordinates(std::move(xy)) {}
        friend bool operator==(const CurvePoint& a, const CurvePoint& b) {
            return a.id == b.id && a.coordinates == b.coordinates;
        }
    };
    using Translator = boost::function<double(double)>;

    UI_CurveEditor(RulerP horizontal, RulerP vertical);
    ~UI_CurveEditor() override;

    // ---- Points -------------------------------------------------------------------------------

    /// Replaces the points; their ids and order are kept. A selection beyond the new points is
    /// cleared.
    void SetCurvePoints(const std::vector<CurvePoint>& points);
    std::vector<CurvePoint> GetCurvePoints() const { return points_; }
    /// Per-point flags, one byte per point (nonzero = yes); a point without a flag counts as yes.
    void SetVisiblePoints(const std::vector<unsigned char>& flags) {
        visible_ = flags;
        UI_Invalidate();
    }
    void SetDeletablePoints(const std::vector<unsigned char>& flags) { deletable_ = flags; }
    /// Movability: `horizontal` false sets the vertical movability, true the horizontal one.
    void SetMoveablePoints(const std::vector<unsigned char>& flags, bool horizontal);
    bool IsPointVisible(std::size_t index) const { return Flag(visible_, index); }
    bool IsPointDeletable(std::size_t index) const { return Flag(deletable_, index); }
    bool IsPointMoveable(std::size_t index, bool horizontal) const {
        return Flag(horizontal ? movableH_ : movableV_, index);
    }

    /// The selected point's index, -1 for none.
    int GetSelectedNode() const { return selected_; }
    void SetSelectedNode(int index);

    /// Limits of editing: at most `count` points; no two points at one horizontal position
    /// (points then keep their horizontal order); whether points may be deleted at all.
    void SetMaxPointCount(std::size_t count) { maxPoints_ = count; }
    std::size_t GetMaxPointCount() const { return maxPoints_; }
    void SetUniqueHorizontalPositions(bool on) { uniqueHorizontal_ = on; }
    bool GetUniqueHorizontalPositions() const { return uniqueHorizontal_; }
    void SetEnableDeletePoints(bool on) { enableDelete_ = on; }
    bool GetEnableDeletePoints() const { return enableDelete_; }

    /// Adds a point in the middle of the widest horizontal gap between neighbouring points, on
    /// the straight line between them, and selects it; ids are renumbered by position. False
    /// (nothing changes) at the maximum count or with fewer than two points.
    bool AddNewPoint();
    /// Deletes the selected point when it may be deleted; false when nothing was deleted.
    bool DeleteSelectedPoints();
    /// Mirrors the curve about the diagonal of the full ranges (input becomes output), keeping
    /// the points in horizontal order; false when there are no points.
    bool Invert();

    // ---- Response curves ------------------------------------------------------------------------

    /// Values on the vertical axis, spread evenly across the plot's width.
    void SetResponseData(const std::vector<double>& values, int curve);
    const std::vector<double>& GetResponseData(int curve) const;
    kvoui::pintel::ColorRGBA GetCurveColor(int curve) const;
    void SetCurveColor(int curve, const kvoui::pintel::ColorRGBA& color);
    float GetContentLineThickness() const { return lineThickness_; }
    void SetContentLineThickness(float thickness) { lineThickness_ = thickness; }

    // ---- The curve through the points -------------------------------------------------------

    /// Draws a curve through the points (in the light grey of the handles, apart from the
    /// response curves): straight segments, or with
    /// splines a smooth curve that passes through every point and, between two points, never
    /// leaves their levels (so a transfer curve made of rising points keeps rising). Points
    /// whose horizontal positions do not increase are joined straight.
    void SetConnectPoints(bool on) {
        connectPoints_ = on;
        UI_Invalidate();
    }
    bool GetConnectPoints() const { return connectPoints_; }
    void SetUseSplines(bool on) {
        useSplines_ = on;
        UI_Invalidate();
    }
    bool GetUseSplines() const { return useSplines_; }
    /// Numbers the segments between neighbouring points (1 for the first) beside the middle of
    /// each, above the curve where there is room and below it otherwise.
    void SetDrawSegmentNumbers(bool on) {
        segmentNumbers_ = on;
        UI_Invalidate();
    }
    bool GetDrawSegmentNumbers() const { return segmentNumbers_; }
    /// The curve through the points in pixels (own coordinates), as `SetConnectPoints` draws
    /// it; empty with fewer than two points.
    std::vector<kvoui::pintel::PointF> GetPointCurve() const;

    // ---- Labels and the edit dialog, kept as given ----------------------------------------------

    void SetPointLabels(const std::vector<UTF16String>& labels) { pointLabels_ = labels; }
    const std::vector<UTF16String>& GetPointLabels() const { return pointLabels_; }
    void SetDrawPointLabelsAtBottom(bool on) { labelsAtBottom_ = on; }
    bool GetDrawPointLabelsAtBottom() const { return labelsAtBottom_; }
    void SetHorizontalEditDialogLabel(const UTF16String& s) { hEditLabel_ = s; }
    void SetVerticalEditDialogLabel(const UTF16String& s) { vEditLabel_ = s; }
    void SetHorizontalEditDialogUnit(const UTF16String& s) { hEditUnit_ = s; }
    void SetVerticalEditDialogUnit(const UTF16String& s) { vEditUnit_ = s; }
    const UTF16String& GetHorizontalEditDialogLabel() const { return hEditLabel_; }
    const UTF16String& GetVerticalEditDialogLabel() const { return vEditLabel_; }
    const UTF16String& GetHorizontalEditDialogUnit() const { return hEditUnit_; }
    const UTF16String& GetVerticalEditDialogUnit() const { return vEditUnit_; }
    /// Converts the vertical value to what the edit dialog shows, and back.
    void SetVerticalEditDialogTranslators(Translator fromDisplay, Translator toDisplay) {
        fromDisplay_ = std::move(fromDisplay);
        toDisplay_ = std::move(toDisplay);
    }

    // ---- Node hooks
    // -------------------------------------------------------------------------------

    void UI_SizeChanged(const RectF& rect) override;
    /// Down on a point selects it and starts a drag; drags move it within its movability, the
    /// ranges and (with unique horizontal positions) its neighbours; up ends the drag.
    bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) override;
    /// The host program's input: "select N", "move N X Y" (a whole drag of point N to ruler
    /// values X, Y), "add", "delete", "invert".
    bool UI_UserInput(const std::string& text, std::string& error) override;
    kvoui::controls::ShownValue GetShownValue() const override;
    const char* GetControlClassName() const override { return "UI_CurveEditor"; }

    /// Draws the point handles (and labels, and segment numbers) of the points within the
    /// shown range, each label inside the plot and none over another. Graphs draw their own
    /// curve first and then call this.
    virtual void DrawCurvePoints(kvoui::pintel::Pintel* context) const;

protected:
    /// Draws the response curves and the curve through the points, clipped to the plot, then
    /// `DrawCurvePoints`.
    void DrawContent(kvoui::pintel::Pintel* context) const override;
    /// The plot grown by half a handle on every side: a point at the edge of the range keeps
    /// its whole handle.
    RectF GetDrawingArea() const override;

private:
    static bool Flag(const std::vector<unsigned char>& flags, std::size_t index) {
        return index >= flags.size() || flags[index] != 0;
    }
    /// Index of the shown point whose handle lies under `p`, or -1.
    int HitTest(const kvocore::geom::PointT<double>& p) const;
    /// Moves point `index` towards `target` (ruler values) within its limits; true when it moved.
    bool MovePoint(std::size_t index, std::pair<double, double> target);
    void Renumber();
    /// Draws the segment numbers that overlap none of `texts`, adding their boxes.
    void DrawSegmentNumbers(kvoui::pintel::SurfaceInterface& surface,
                            const kvoui::pintel::FontInterface& font,
                            std::vector<RectF>& texts) const;

    std::vector<CurvePoint> points_;
    std::vector<unsigned char> visible_, deletable_, movableH_, movableV_;
    int selected_ = -1;
    std::size_t maxPoints_ = 128;
    bool uniqueHorizontal_ = false;
    bool enableDelete_ = true;
    std::map<int, std::vector<double>> response_;
    std::map<int, kvoui::pintel::ColorRGBA> curveColors_;
    float lineThickness_ = 1.5f;
    std::vector<UTF16String> pointLabels_;
    bool labelsAtBottom_ = false;
    UTF16String hEditLabel_, vEditLabel_, hEditUnit_, vEditUnit_;
    Translator fromDisplay_, toDisplay_;
    bool connectPoints_ = false;
    bool useSplines_ = false;
    bool segmentNumbers_ = false;
    // The drag in progress.
    bool dragging_ = false;
    bool dragMoved_ = false;
};

} // namespace uit::controls

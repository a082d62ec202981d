#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "kvoui/utility/RulerBase.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

/// A curve editor over a frequency axis from 20 Hz to half the sample rate whose points live in
/// the filter's parameters: a count stored as count / 128, then one pair of stored values per
/// point (a frequency first). The FFT filter's and the graphic phase shifter's graphs are built
/// on it.
///
/// It reads the points back from the parameters, writes them when the user edits the curve
/// (between a raised and a cleared points-being-written flag), holds still while the user
/// drags, and reports the visible frequency range. What a stored pair means, when points may be
/// written and how the graph shows a change are the subclass's.
class OXCUI_EXPORT StoredCurveGraph : public uit::controls::UI_CurveEditor {
public:
    /// The most points a graph holds.
    static constexpr std::size_t kMaxPoints = 128;
    /// The low end of the frequency axis, in hertz.
    static constexpr double kLowestFrequency = 20.0;

    ~StoredCurveGraph() override;

    /// Re-reads the points after a size change (their pixels depend on it).
    void UI_SizeChanged(const RectF& rect) override;
    /// Follows the visible frequency range into its two parameters (as fractions of the
    /// Nyquist frequency), then shows the change.
    void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                         double verticalEnd) override;

    /// Re-reads the points from the filter.
    void UpdateGraph();
    /// Whether the user is dragging points (from the start of an edit to its end or cancel).
    bool IsEditing() const { return editing_; }

protected:
    /// Where a graph's values are stored: the points-being-written flag, the visible range, the
    /// point count; the pairs follow from `firstPoint` on.
    struct PointParameters {
        int writingPoints;
        int visibleStart;
        int visibleEnd;
        int pointCount;
        int firstPoint;
    };

    /// Keeps the filter and the parameter layout; reads nothing yet.
    StoredCurveGraph(const boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter>& filter,
                     boost::intrusive_ptr<kvoui::utility::RulerBase> horizontalRuler,
                     boost::intrusive_ptr<kvoui::utility::RulerBase> verticalRuler,
                     PointParameters parameters);

    /// The point (frequency in hertz, vertical value) of a stored pair.
    virtual std::pair<double, double> PointOf(float frequency, float value) const = 0;
    /// The stored pair of a point.
    virtual std::pair<float, float> StoredPairOf(const std::pair<double, double>& point) const = 0;
    /// Shows that the points or the visible range changed.
    virtual void ShowChange() = 0;
    /// Whether points may be written now.
    virtual bool CanWritePoints() const { return true; }

    /// The look and editing rules of the graphs: black background, themed ruler background, no
    /// ruler zooming, at most `kMaxPoints` points with distinct horizontal positions, no linear
    /// reference, a dark grey grid.
    void ApplyCurveGraphStyle();
    /// From now on, writes the points as the user edits them.
    void ListenForEdits();
    /// A frequency ruler from 20 Hz to `nyquist`, logarithmic or linear.
    static boost::intrusive_ptr<kvoui::utility::RulerBase> MakeFrequencyRuler(bool logarithmic,
                                                                              double nyquist);

    /// Reads the points from the parameters into the control, remembers the stored values and
    /// sets the point flags, then shows the change.
    void UpdateCurvePointsFromComponent();
    /// Writes `points` into the parameters (when `CanWritePoints`), then shows the change.
    void CurvePointsToComponent(const std::vector<CurvePoint>& points);
    /// Whether the stored points differ from those last read: the count, or a value of a pair.
    /// A NaN on either side counts as a difference.
    bool StoredPointsChanged() const;

    float Nyquist() const;
    float Parameter(int index) const { return filter_->GetParameterValue(index); }
    kvoaudiofilterhost::AudioFilter& Filter() const { return *filter_; }

private:
    void OnInteractiveChange(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    int FrequencyParameter(std::size_t point) const;

    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    PointParameters parameters_;
    std::vector<float> frequencyCache_;
    std::vector<float> valueCache_;
    bool editing_ = false;
};

} // namespace oxcui::ui

#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/controls/UI_StaticText.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxc::components {
class ScientificFilter;
}

namespace oxcui::ui {

/// The plot of the scientific filter's editor: one of three responses of the current design
/// over frequency (0 the frequency response in dB, 1 the phase in degrees, 2 the group delay in
/// ms), recomputed by the filter for the visible frequency range, and a cursor read-out of the
/// coordinates under the pointer in a static text of the view. A curve editor without points:
/// the user zooms the rulers and reads values, and edits nothing.
///
/// The three curves are always computed together, so that switching the chart shows the other
/// curve of the same computation. Internal to the library.
class SFGraph : public uit::controls::UI_CurveEditor {
public:
    /// The number of frequencies of every computation.
    static constexpr int kResponsePointCount = 15000;

    /// `filter` is expected to be a `oxc::components::ScientificFilter`; another filter gives
    /// empty curves. With `compute` false the curves stay empty until the first `UpdateGraph`
    /// (the editor view computes them once, when its controls are connected).
    explicit SFGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter,
                     bool compute = true);
    ~SFGraph() override;

    /// Action 5 (the pointer leaving) clears the read-out; a move (action 3) over the plot and
    /// its frame shows the coordinates there; everything else goes to the ruler grid.
    bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) override;
    void UI_SizeChanged(const RectF& rect) override;
    /// Follows a change of the horizontal range by recomputing the curves over it.
    void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                         double verticalEnd) override;

    /// Shows chart `kind` (0 to 2): its rulers, labels, colour and curve. A kind above 2, or
    /// the current kind again without `force`, does nothing.
    void SetChartKind(std::uint16_t kind, bool force);
    std::uint16_t GetChartKind() const { return chartKind_; }
    /// The curve colour of chart `kind` (kind 0's for any kind but 1 and 2).
    static kvoui::pintel::ColorRGBA GetChartColor(int kind);
    /// The static text that shows the cursor read-out; null: none.
    void SetCoordinateText(boost::intrusive_ptr<kvoui::controls::UI_StaticText> text);
    /// Recomputes the curves from the filter's current design.
    void UpdateGraph() { UpdateResponseData(); }

    float GetLowFrequency() const { return low_; }
    float GetHighFrequency() const { return high_; }
    /// The curves of the last computation.
    const std::vector<float>& GetMagnitude() const { return magnitude_; }
    const std::vector<float>& GetPhase() const { return phase_; }
    const std::vector<float>& GetGroupDelay() const { return groupDelay_; }

    /// The read-out for a position: outside the plot the text becomes empty; inside it shows
    /// the frequency and the value with their units.
    void SetCursorText(bool inside, const std::pair<double, double>& coordinates);

private:
    void UpdateRulers();
    void UpdateResponseData();
    void ShowResponseData();
    float SampleRate() const { return filter_->sampleRate_; }

    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    oxc::components::ScientificFilter* scientificFilter_ = nullptr; // the filter, cast once
    std::uint16_t chartKind_ = 0;
    std::vector<float> magnitude_;
    std::vector<float> phase_;
    std::vector<float> groupDelay_;
    float low_ = 20.0f;
    float high_;
    boost::intrusive_ptr<kvoui::controls::UI_StaticText> coordinateText_;
    bool rulersChanging_ = false; // set while `UpdateRulers` replaces rulers and ranges
};

} // namespace oxcui::ui

#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

/// The graph of the notch filter's panel: a curve editor over a logarithmic frequency axis
/// (20 Hz to half the sample rate) and a linear gain axis (-96 to +96 dB) with one draggable
/// point per enabled notch section, labelled "1" to "6", over the filter's response curve.
/// Dragging a point writes the section's frequency and gain (or, with fixed gain on, the
/// shared fixed gain) inside an edit gesture; a change of the visible range is kept in the
/// filter's visible-range parameters.
///
/// Parameters: s (0 to 5) the frequency of section s as a fraction of half the sample rate,
/// 6 + s its gain ((dB / 96) * 0.5 + 0.5), 12 + s its enable switch, 18 the fixed gain, 22 the
/// fixed-gain switch, 27 and 28 the visible frequency range.
class OXCUI_EXPORT NotchFilterGraph : public uit::controls::UI_CurveEditor {
public:
    /// Builds the rulers from the filter's sample rate (kept for the life of the graph), the
    /// points from the parameters, and listens to its own interactive changes.
    explicit NotchFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~NotchFilterGraph() override;

    /// Widens the visible range so that the section of frequency or gain parameter
    /// `parameterIndex` is in view; any other index changes nothing.
    void EnsureSectionVisible(int parameterIndex);
    /// Follows the parameters: moves and shows the points (not during a drag) and fetches the
    /// response curve anew. The view calls it after every refresh of a control.
    void UpdateGraph();

    void UI_SizeChanged(const RectF& rect) override;
    /// The visible range changed (zoom, scroll, `EnsureSectionVisible`): keeps it in
    /// parameters 27 and 28; the response curve for it is fetched before the graph is next
    /// drawn (or sooner, when the graph follows the parameters), so that the steps of a drag
    /// do not each fetch it.
    void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                         double verticalEnd) override;
    const char* GetControlClassName() const override { return "NotchFilterGraph"; }

    /// The number of notch sections, and so of points.
    static constexpr int kSectionCount = 6;
    /// A section's gain in dB from its stored value, and back.
    static double GainToDecibels(float stored) { return (stored - 0.5) * 96.0 * 2.0; }
    static float DecibelsToGain(double decibels) {
        return static_cast<float>(decibels) / 96.0f * 0.5f + 0.5f;
    }

protected:
    /// Fetches the response curve first when a range change left it to be fetched.
    void DrawContent(kvoui::pintel::Pintel* context) const override;

private:
    void UpdateRulers();
    void UpdateCurvePointLocationsFromComponent();
    void UpdateCurvePointsFromComponent();
    void UpdateResponseData();
    void CurvePointsToComponent(const std::vector<CurvePoint>& newPoints,
                                const std::vector<CurvePoint>& oldPoints);
    void OnInteractiveChange(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    /// Half the filter's sample rate, in single precision.
    float Nyquist() const;
    float Parameter(int index) const { return filter_->GetParameterValue(index); }
    bool FixedGain() const;
    /// The selected point when it is one of the sections, else -1.
    int SelectedSection() const;

    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    bool dragging_ = false;
    bool gestureOpen_ = false;
    /// The parameters whose gesture is open: the section's frequency and the gain it edits
    /// (its own or the fixed gain), as chosen when the gesture began.
    int gestureFrequency_ = -1;
    int gestureGain_ = -1;
    std::vector<CurvePoint> pointsAtStart_;
    /// The visible range changed since the response curve was last fetched.
    bool responseStale_ = false;
};

} // namespace oxcui::ui

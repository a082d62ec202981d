#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

/// The curve editor of the graphic phase shifter: up to 128 points, each a frequency in hertz
/// and a phase in degrees, over a frequency axis from 20 Hz to half the sample rate
/// (logarithmic or linear) and a phase axis of plus or minus 180 or 360 degrees. The phase
/// curve is drawn through the points as straight segments or as a Bezier spline.
///
/// The points live in the filter's parameters, relative to the current scale and range:
/// 10 the count / 128, then from 11 one pair (normalised frequency, normalised phase) per
/// point. 0 spline drawing, 2 the points-being-written flag, 4 the range (360 from 0.5),
/// 5 the scale (logarithmic below 0.5), 6 and 7 the visible frequency range / Nyquist.
class OXCUI_EXPORT GraphicPhaseShifterGraph : public uit::controls::UI_CurveEditor {
public:
    /// Reads the scale and the range; reads no points (the first `SyncParameters` or size
    /// change does).
    explicit GraphicPhaseShifterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~GraphicPhaseShifterGraph() override;

    void UI_SizeChanged(const RectF& rect) override;
    /// Follows the visible range into parameters 6 and 7.
    void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                         double verticalEnd) override;
    /// The phase curve (segments or spline), then the point handles.
    void DrawCurvePoints(kvoui::pintel::Pintel* context) const override;

    /// Follows the filter: scale, range, spline drawing and the points; nothing while the user
    /// drags. Called by the view after each poll and after each of its handlers.
    void SyncParameters();
    /// Re-reads the points from the filter.
    void UpdateGraph();
    /// Writes two points, 20 Hz and Nyquist at 0 degrees; the control takes them up at the next
    /// `SyncParameters`. Writes nothing while the control has no width.
    void ResetPoints();

    bool IsLogarithmic() const { return logarithmic_; }
    bool IsRange360() const { return range360_; }
    bool IsSplines() const { return splines_; }
    bool IsEditing() const { return editing_; }

    /// The conversions between points and stored values under a scale and a range, for a
    /// Nyquist frequency `nyquist`.
    static float NormalisedFrequency(double hertz, bool logarithmic, float nyquist);
    static double FrequencyOf(float normalised, bool logarithmic, float nyquist);
    static float NormalisedPhase(double degrees, bool range360);
    static float PhaseOf(float normalised, bool range360);

private:
    void UpdateRulers();
    void UpdateResponseData();
    void CurvePointsToComponent(const std::vector<CurvePoint>& points);
    void UpdateCurvePointsFromComponent();
    void OnInteractiveChange(kvoui::controls::UI_InteractiveControlChangedMessage* message);
    float Nyquist() const;
    float Parameter(int index) const { return filter_->GetParameterValue(index); }

    boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter_;
    std::vector<float> frequencyCache_;
    std::vector<float> phaseCache_;
    bool logarithmic_ = false;
    bool range360_ = false;
    bool splines_ = false;
    bool editing_ = false;
};

} // namespace oxcui::ui

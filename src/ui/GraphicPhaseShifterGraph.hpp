#pragma once

#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "ui/StoredCurveGraph.hpp"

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
class OXCUI_EXPORT GraphicPhaseShifterGraph : public StoredCurveGraph {
public:
    /// Reads the scale and the range; reads no points (the first `SyncParameters` or size
    /// change does).
    explicit GraphicPhaseShifterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

    /// The phase curve (segments or spline), then the point handles.
    void DrawCurvePoints(kvoui::pintel::Pintel* context) const override;

    /// Follows the filter: scale, range, spline drawing and the points; nothing while the user
    /// drags. Called by the view after each poll and after each of its handlers.
    void SyncParameters();
    /// Writes two points, 20 Hz and Nyquist at 0 degrees; the control takes them up at the next
    /// `SyncParameters`. Writes nothing while the control has no width.
    void ResetPoints();

    bool IsLogarithmic() const { return logarithmic_; }
    bool IsRange360() const { return range360_; }
    bool IsSplines() const { return splines_; }

    /// The conversions between points and stored values under a scale and a range, for a
    /// Nyquist frequency `nyquist`.
    static float NormalisedFrequency(double hertz, bool logarithmic, float nyquist);
    static double FrequencyOf(float normalised, bool logarithmic, float nyquist);
    static float NormalisedPhase(double degrees, bool range360);
    static float PhaseOf(float normalised, bool range360);

protected:
    /// A stored pair is (normalised frequency, normalised phase) under the current scale and
    /// range.
    std::pair<double, double> PointOf(float frequency, float phase) const override;
    std::pair<float, float> StoredPairOf(const std::pair<double, double>& point) const override;
    /// Redraws: the phase curve is drawn from the points.
    void ShowChange() override;
    /// Only once the control has a width.
    bool CanWritePoints() const override;

private:
    void UpdateRulers();

    bool logarithmic_ = false;
    bool range360_ = false;
    bool splines_ = false;
    bool editing_ = false;
};

} // namespace oxcui::ui

#pragma once

#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvocore/FaderTranslator.hpp"
#include "kvoui/controls/UI_ControlMessages.hpp"
#include "uit/controls/UI_CurveEditor.hpp"

namespace oxcui::ui {

/// The curve editor of the FFT filter: up to 128 points, each a frequency in hertz and a level,
/// over a frequency axis from 20 Hz to half the sample rate (logarithmic or linear) and a
/// decibel axis. Vertical values are fader positions from 0 (bottom) to 1 (top), labelled in
/// decibels; the filter's frequency response (curve 0) is drawn behind the points.
///
/// The points live in the filter's parameters: 9 the count / 128, then from 10 one pair
/// (frequency / Nyquist, fader position) per point. 3 the points-being-written flag, 4 the
/// scale (logarithmic below 0.5), 5 and 6 the visible frequency range / Nyquist.
class OXCUI_EXPORT FFTFilterGraph : public uit::controls::UI_CurveEditor {
public:
    /// Reads the scale and the points and asks for the response curve.
    explicit FFTFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);
    ~FFTFilterGraph() override;

    void UI_SizeChanged(const RectF& rect) override;
    /// Follows the visible range into parameters 5 and 6 and fetches the response again.
    void SetCurrentRange(double horizontalStart, double horizontalEnd, double verticalStart,
                         double verticalEnd) override;

    /// Follows the filter: the scale and the points; nothing while the user drags. Called by
    /// the view after each poll.
    void SyncParameters();
    /// Re-reads the points from the filter (and the response with them).
    void UpdateGraph();
    /// Writes two points at 0 dB, 20 Hz and Nyquist; the control takes them up at the next
    /// `SyncParameters`.
    void ResetPoints();

    bool IsLogarithmic() const { return logarithmic_; }
    bool IsEditing() const { return editing_; }
    /// The translation between fader positions and decibels that the edit dialog and the reset
    /// use (curve 0.75, range 15 dB); the decibel ruler labels positions the same way.
    const kvocore::utility::FaderTranslator<double>& GetFaderTranslator() const {
        return translator_;
    }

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
    std::vector<float> positionCache_;
    kvocore::utility::FaderTranslator<double> translator_;
    bool logarithmic_ = false;
    bool editing_ = false;
};

} // namespace oxcui::ui

#pragma once

#include <utility>

#include <boost/intrusive_ptr.hpp>

#include "Module/Export.hpp"
#include "kvoaudiofilterhost/AudioFilter.hpp"
#include "kvocore/FaderTranslator.hpp"
#include "ui/StoredCurveGraph.hpp"

namespace oxcui::ui {

/// The curve editor of the FFT filter: up to 128 points, each a frequency in hertz and a level,
/// over a frequency axis from 20 Hz to half the sample rate (logarithmic or linear) and a
/// decibel axis. Vertical values are fader positions from 0 (bottom) to 1 (top), labelled in
/// decibels; the filter's frequency response (curve 0) is drawn behind the points.
///
/// The points live in the filter's parameters: 9 the count / 128, then from 10 one pair
/// (frequency / Nyquist, fader position) per point. 3 the points-being-written flag, 4 the
/// scale (logarithmic below 0.5), 5 and 6 the visible frequency range / Nyquist.
class OXCUI_EXPORT FFTFilterGraph : public StoredCurveGraph {
public:
    /// Reads the scale and the points and asks for the response curve.
    explicit FFTFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter);

    /// Follows the filter: the scale and the points; nothing while the user drags. Called by
    /// the view after each poll.
    void SyncParameters();
    /// Writes two points at 0 dB, 20 Hz and Nyquist; the control takes them up at the next
    /// `SyncParameters`.
    void ResetPoints();

    bool IsLogarithmic() const { return logarithmic_; }
    /// The translation between fader positions and decibels that the edit dialog and the reset
    /// use (curve 0.75, range 15 dB); the decibel ruler labels positions the same way.
    const kvocore::utility::FaderTranslator<double>& GetFaderTranslator() const {
        return translator_;
    }

protected:
    /// A stored pair is (frequency / Nyquist, fader position).
    std::pair<double, double> PointOf(float frequency, float position) const override;
    std::pair<float, float> StoredPairOf(const std::pair<double, double>& point) const override;
    /// Fetches the response curve again (the points, the range and the scale shape it); when
    /// none is delivered the curve on screen stays.
    void ShowChange() override;

private:
    void UpdateRulers();

    kvocore::utility::FaderTranslator<double> translator_;
    bool logarithmic_ = false;
};

} // namespace oxcui::ui

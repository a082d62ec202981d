/*
 * Presents a filter's stored curve as editable points over the filter's own response, translating
 * between parameter values and graph coordinates. The base class holds the point list and reads
 * and writes it through PointOf and StoredPairOf, which are inverses of each other. The poll
 * drives SyncParameters, which rebuilds the rulers when the scale flips and reloads the points
 * when the stored ones differ. Vertical values stay fader positions throughout; decibels appear
 * only in the ruler, the edit dialog and the reset.
 */
#include "ui/FFTFilterGraph.hpp"

#include <cmath>
#include <utility>
#include <vector>

#include <boost/bind/bind.hpp>

#include "kvocore/Localizer.hpp"
#include "ui/CurveGraphRulers.hpp"

namespace oxcui::ui {

namespace {

constexpr int kWritingPointsParameter = 3;
constexpr int kScaleParameter = 4;
constexpr int kVisibleStartParameter = 5;
constexpr int kVisibleEndParameter = 6;
constexpr int kPointCountParameter = 9;
constexpr int kFirstPointParameter = 10;
// Number of samples requested each time the response curve is fetched.
constexpr int kResponsePointCount = 4096;

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

} // namespace

// The filter is copied into the base, not moved, because the other arguments dereference it too
// and argument order is unspecified. They also read it directly, since Parameter belongs to the
// base being built.
FFTFilterGraph::FFTFilterGraph(boost::intrusive_ptr<kvoaudiofilterhost::AudioFilter> filter)
    : StoredCurveGraph(filter,
                       MakeFrequencyRuler(filter->GetParameterValue(kScaleParameter) < 0.5f,
                                          filter->sampleRate_ * 0.5f),
                       MakeDecibelRuler(),
                       {kWritingPointsParameter, kVisibleStartParameter, kVisibleEndParameter,
                        kPointCountParameter, kFirstPointParameter}),
      translator_(0.75, 15.0) {
    // Must be set before UpdateRulers, which picks the frequency ruler from this flag.
    logarithmic_ = Parameter(kScaleParameter) < 0.5f;
    ApplyCurveGraphStyle();
    UpdateRulers();
    const UTF16String hertz = Localized("$$$/FFTFilter/FFTFilterGraph/Hz=Hz");
    const UTF16String decibels = Localized("$$$/FFTFilter/FFTFilterGraph/dB=dB");
    SetHorizontalLabel1(hertz);
    SetVerticalLabel1(decibels);
    SetHorizontalEditDialogLabel(Localized("$$$/FFTFilter/FFTFilterGraph/Frequency=Frequency:"));
    SetVerticalEditDialogLabel(Localized("$$$/FFTFilter/FFTFilterGraph/Level=Level:"));
    SetHorizontalEditDialogUnit(hertz);
    SetVerticalEditDialogUnit(decibels);
    using Translator = kvocore::utility::FaderTranslator<double>;
    // Both functions keep the address of translator_, so it has to be a member that stays in place
    // rather than a local.
    SetVerticalEditDialogTranslators(
        boost::bind(&Translator::GetNormalizedValue, &translator_, boost::placeholders::_1),
        boost::bind(&Translator::GetDecibelValue, &translator_, boost::placeholders::_1));
    SetDrawHorizontalMinorTicks(true);
    SetDrawVerticalMinorTicks(true);
    UpdateCurvePointsFromComponent();
    ListenForEdits();
}

void FFTFilterGraph::UpdateRulers() {
    const double nyquist = Nyquist();
    SetRulers(MakeFrequencyRuler(logarithmic_, nyquist), MakeDecibelRuler());
    // The vertical range is in fader positions, 1 at the top and 0 at the bottom, although the
    // ruler is labelled in decibels.
    SetRanges(kLowestFrequency, nyquist, 1.0, 0.0);
}

void FFTFilterGraph::ShowChange() {
    std::vector<float> data;
    if (Filter().GetResponseCurve(0, kResponsePointCount, &data) == 0) {
        return; // nothing delivered: the curve on screen stays
    }
    SetResponseData(std::vector<double>(data.begin(), data.end()), 0);
}

void FFTFilterGraph::SyncParameters() {
    // Returning before the cached scale is touched leaves a change made during a drag to be
    // noticed by the first call after it.
    if (IsEditing()) {
        return;
    }
    const bool logarithmic = Parameter(kScaleParameter) < 0.5f;
    // Only the rulers depend on the scale here: points are stored as a fraction of Nyquist, which
    // means the same frequency on either axis.
    if (logarithmic != logarithmic_) {
        logarithmic_ = logarithmic;
        UpdateRulers();
    }
    if (StoredPointsChanged()) {
        UpdateCurvePointsFromComponent();
    }
}

// With a Nyquist of 24000, a stored 0.25 becomes 6000 Hz; the fader position passes through
// unchanged.
std::pair<double, double> FFTFilterGraph::PointOf(float frequency, float position) const {
    const double nyquist = Nyquist();
    return {static_cast<double>(frequency) * nyquist, static_cast<double>(position)};
}

// Divides by Nyquist, which must not be zero, and does not clamp: 6000 Hz at a Nyquist of 24000
// gives 0.25.
std::pair<float, float> FFTFilterGraph::StoredPairOf(const std::pair<double, double>& point) const {
    const double nyquist = Nyquist();
    return {static_cast<float>(point.first / nyquist), static_cast<float>(point.second)};
}

void FFTFilterGraph::ResetPoints() {
    // The points carry fader positions, so 0 dB has to be translated first; using 0.0 directly
    // would put the line at the bottom.
    const double p = translator_.GetNormalizedValue(0.0);
    CurvePointsToComponent(
        {CurvePoint(0, {kLowestFrequency, p}), CurvePoint(1, {static_cast<double>(Nyquist()), p})});
}

} // namespace oxcui::ui

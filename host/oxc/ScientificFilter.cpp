#include "oxc/ScientificFilter.hpp"

#include <cmath>

namespace oxc::components {

ScientificFilter::ScientificFilter(UTF16String componentID, int parameterCount)
    : StandInFilter(std::move(componentID),
                    parameterCount > kSFParameterCount ? parameterCount : kSFParameterCount) {}

sfdesign::Design ScientificFilter::CurrentDesign() const {
    auto display = [this](int index) -> double {
        const float stored = GetParameterValue(index);
        const auto info = GetParameterInfo(index);
        return info ? info->StoredToDisplay(stored) : stored;
    };
    // Type and mode are whole numbers; a value without one (NaN, far out of range) counts as
    // an unknown choice, which the design treats as its default branch.
    auto whole = [&](int index) {
        const double v = std::trunc(display(index));
        return std::isfinite(v) && std::fabs(v) < 1e6 ? static_cast<int>(v) : -1;
    };
    sfdesign::Design d;
    d.type = whole(kSFType);
    d.mode = whole(kSFMode);
    d.order = display(kSFOrder);
    d.byOrder = whole(kSFDesignByOrder) != 0;
    d.stopAttenuation = display(kSFStopAttenuation);
    d.passRipple = display(kSFPassRipple);
    for (int i = 0; i < 4; ++i) {
        d.edges[i] = display(kSFLowerEdgeLow + i);
    }
    d.gain = display(kSFMasterGain);
    return d;
}

double ScientificFilter::QueryActualRipple() const {
    return sfdesign::ActualRipple(CurrentDesign());
}

double ScientificFilter::QueryOrderValues() const {
    return sfdesign::EstimateOrder(CurrentDesign());
}

void ScientificFilter::GetFrequencyCurveData(int pointCount, float low, float high,
                                             std::vector<float>& magnitude,
                                             std::vector<float>& phase,
                                             std::vector<float>& groupDelay) {
    // Recorded as a request of curve 0 (no stored curve is read), so that tests can count the
    // computations.
    StandInFilter::GetResponseCurve(0, pointCount, nullptr);
    // The design is built again only when the parameters describe another one.
    const sfdesign::Design design = CurrentDesign();
    if (!designed_ || !(designed_->GetDesign() == design)) {
        designed_.emplace(design);
    }
    designed_->Response(sampleRate_, pointCount, low, high, magnitude, phase, groupDelay);
    if (curveHook_) {
        curveHook_(magnitude, phase, groupDelay);
    }
}

void ScientificFilter::ApplyPreset(const std::vector<float>& values) {
    presetUpdating_ = true;
    try {
        LoadValues(values);
        GetPresetChangedSignal()();
    } catch (...) {
        presetUpdating_ = false;
        throw;
    }
    presetUpdating_ = false;
}

} // namespace oxc::components

#include "oxc/ScientificFilter.hpp"

#include <cmath>
#include <deque>
#include <mutex>

namespace oxc::components {

namespace {

/// Curves computed for a design, kept for the process (the last few): a filter asked for the
/// curves another one (or itself) computed for the same design, rate and frequencies answers
/// with a copy. The curves are a function of exactly those.
class ComputedCurves {
public:
    struct Request {
        sfdesign::Design design;
        float sampleRate;
        int pointCount;
        float low;
        float high;

        bool operator==(const Request&) const = default;
    };

    static ComputedCurves& Get() {
        static ComputedCurves curves;
        return curves;
    }

    bool Find(const Request& request, std::vector<float>& magnitude, std::vector<float>& phase,
              std::vector<float>& groupDelay) {
        std::lock_guard<std::mutex> lock(mutex_);
        for (const Entry& entry : entries_) {
            if (entry.request == request) {
                magnitude = entry.magnitude;
                phase = entry.phase;
                groupDelay = entry.groupDelay;
                return true;
            }
        }
        return false;
    }

    void Keep(const Request& request, const std::vector<float>& magnitude,
              const std::vector<float>& phase, const std::vector<float>& groupDelay) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (entries_.size() == kKept) {
            entries_.pop_back();
        }
        entries_.push_front({request, magnitude, phase, groupDelay});
    }

private:
    static constexpr std::size_t kKept = 4;

    struct Entry {
        Request request;
        std::vector<float> magnitude;
        std::vector<float> phase;
        std::vector<float> groupDelay;
    };

    std::mutex mutex_;
    std::deque<Entry> entries_; // the newest first
};

} // namespace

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
    const ComputedCurves::Request request{CurrentDesign(), sampleRate_, pointCount, low, high};
    if (!ComputedCurves::Get().Find(request, magnitude, phase, groupDelay)) {
        // The design is built again only when the parameters describe another one.
        if (!designed_ || !(designed_->GetDesign() == request.design)) {
            designed_.emplace(request.design);
        }
        designed_->Response(sampleRate_, pointCount, low, high, magnitude, phase, groupDelay);
        ComputedCurves::Get().Keep(request, magnitude, phase, groupDelay);
    }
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

#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "oxc/ScientificFilterDesign.hpp"
#include "oxc/StandInFilter.hpp"

namespace oxc::components {

/// The parameter indices of the scientific filter.
enum SFParameterIndex {
    kSFType = 0,            ///< 0 Bessel, 1 Butterworth, 2 Chebychev, 3 Elliptical
    kSFMode = 1,            ///< 1 low pass, 2 high pass, 3 band pass, 4 band stop
    kSFOrder = 2,           ///< the order asked for
    kSFDesignByOrder = 3,   ///< 1: the order is given; 0: the transition bandwidth is
    kSFStopAttenuation = 4, ///< dB
    kSFLowerEdgeLow = 5,    ///< the lower band-edge pair, fractions of the sample rate
    kSFLowerEdgeHigh = 6,
    kSFUpperEdgeLow = 7, ///< the upper band-edge pair
    kSFUpperEdgeHigh = 8,
    kSFPassRipple = 9, ///< dB
    kSFReserved10 = 10,
    kSFMasterGain = 11, ///< dB
    kSFReserved12 = 12,
    kSFParameterCount = 13,
};

/// The scientific filter (a classic filter designer) as the stand-in host runs it: a stand-in
/// filter whose parameters describe a Bessel, Butterworth, Chebychev or elliptic design, and
/// that answers the design queries of its editor from them (the order the design needs, the
/// ripple it reaches, its frequency, phase and group-delay curves).
class ScientificFilter : public StandInFilter {
public:
    /// A filter of `parameterCount` (at least 13) parameters, all 0; the component table's
    /// setup gives it bounds and defaults.
    ScientificFilter(UTF16String componentID, int parameterCount);

    /// The pass-band ripple in dB that the current design reaches.
    double QueryActualRipple() const;
    /// The order the current design needs (not rounded).
    double QueryOrderValues() const;
    /// True while `ApplyPreset` runs.
    bool PresetIsUpdating() const noexcept { return presetUpdating_; }
    /// Fills the three curves with `pointCount` values spread logarithmically from `low` to
    /// `high` Hz: magnitude in dB, phase in degrees, group delay in ms. Recorded as a curve
    /// call (index 0, value the point count).
    void GetFrequencyCurveData(int pointCount, float low, float high, std::vector<float>& magnitude,
                               std::vector<float>& phase, std::vector<float>& groupDelay);

    /// Applies a preset as the host does: while the updating flag is up, stores the values
    /// (missing ones stay), moves the dirty count and fires the preset-changed signal.
    void ApplyPreset(const std::vector<float>& values);

    /// The design the parameters describe (display values).
    sfdesign::Design CurrentDesign() const;

    /// Tests: runs after each computation of the curves and may change them (empty them, put
    /// NaN in them), as a filter that cannot deliver would. Empty: none.
    using CurveHook = std::function<void(std::vector<float>& magnitude, std::vector<float>& phase,
                                         std::vector<float>& groupDelay)>;
    void SetCurveHook(CurveHook hook) { curveHook_ = std::move(hook); }

private:
    bool presetUpdating_ = false;
    CurveHook curveHook_;
    /// The design of the last curves computed.
    std::optional<sfdesign::DesignedFilter> designed_;
};

} // namespace oxc::components

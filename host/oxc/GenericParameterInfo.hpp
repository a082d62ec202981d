#pragma once

#include <functional>

#include "kvoaudiofilterhost/AudioFilterParameterInfo.hpp"

namespace oxc::components {

/// The parameter information of the host's components: a stored range [lo, hi] and the
/// conversion between stored and displayed values. By default the display range equals the
/// stored range (identity); a display range maps linearly, and custom conversions may replace
/// both directions.
class GenericParameterInfo : public kvoaudiofilterhost::AudioFilterParameterInfo {
public:
    using Conversion = std::function<float(float)>;

    GenericParameterInfo(float loBound, float hiBound);
    GenericParameterInfo(float loBound, float hiBound, float displayLo, float displayHi);
    GenericParameterInfo(float loBound, float hiBound, Conversion storedToDisplay,
                         Conversion displayToStored);

    float DisplayToStored(float display) const override;
    float StoredToDisplay(float stored) const override;

    /// The lowest stored value.
    float GetLoBound() const noexcept { return loBound_; }
    /// The highest stored value.
    float GetHiBound() const noexcept { return hiBound_; }

private:
    float loBound_;
    float hiBound_;
    float displayLo_;
    float displayHi_;
    Conversion storedToDisplay_;
    Conversion displayToStored_;
};

} // namespace oxc::components

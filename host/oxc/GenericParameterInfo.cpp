#include "oxc/GenericParameterInfo.hpp"

namespace oxc::components {

GenericParameterInfo::GenericParameterInfo(float loBound, float hiBound)
    : GenericParameterInfo(loBound, hiBound, loBound, hiBound) {}

GenericParameterInfo::GenericParameterInfo(float loBound, float hiBound, float displayLo,
                                           float displayHi)
    : loBound_(loBound), hiBound_(hiBound), displayLo_(displayLo), displayHi_(displayHi) {}

GenericParameterInfo::GenericParameterInfo(float loBound, float hiBound,
                                           Conversion storedToDisplay, Conversion displayToStored)
    : loBound_(loBound), hiBound_(hiBound), displayLo_(loBound), displayHi_(hiBound),
      storedToDisplay_(std::move(storedToDisplay)), displayToStored_(std::move(displayToStored)) {}

float GenericParameterInfo::DisplayToStored(float display) const {
    if (displayToStored_) {
        return displayToStored_(display);
    }
    if (displayLo_ == loBound_ && displayHi_ == hiBound_) {
        return display;
    }
    if (displayHi_ == displayLo_) {
        return loBound_;
    }
    return loBound_ + (display - displayLo_) / (displayHi_ - displayLo_) * (hiBound_ - loBound_);
}

float GenericParameterInfo::StoredToDisplay(float stored) const {
    if (storedToDisplay_) {
        return storedToDisplay_(stored);
    }
    if (displayLo_ == loBound_ && displayHi_ == hiBound_) {
        return stored;
    }
    if (hiBound_ == loBound_) {
        return displayLo_;
    }
    return displayLo_ + (stored - loBound_) / (hiBound_ - loBound_) * (displayHi_ - displayLo_);
}

} // namespace oxc::components

#include "ui/PitchShiftArithmetic.hpp"

#include <cmath>

namespace oxcui::ui::pitchshift {

namespace {

/// 12 log2 r, as the panel computes it.
double SemitonesOf(double ratio) {
    return std::log(ratio) * 12.0 / std::log(2.0);
}

} // namespace

std::int32_t MakeWhole(double x) {
    const double rounded = x > 0.0 ? std::floor(x + 0.5) : -std::floor(std::fabs(x) + 0.5);
    // Controls hold finite values in their range; a NaN or a value past the 32-bit range
    // (which cannot be converted) counts as 0 rather than being undefined.
    if (!(std::fabs(rounded) < 2147483648.0)) {
        return 0;
    }
    return static_cast<std::int32_t>(rounded);
}

double MakeHundredths(double x) {
    if (x > 0.0) {
        return std::floor(x * 100.0 + 0.5) / 100.0;
    }
    return -(std::floor(std::fabs(x) * 100.0 + 0.5) / 100.0);
}

double ConvertSemitoneAndCentsToRatio(double semitones, double cents) {
    return std::pow(2.0, (cents / 100.0 + semitones) / 12.0);
}

double ConvertRatioToSemitone(double ratio) {
    return std::floor(SemitonesOf(ratio));
}

double ConvertRatioToCents(double ratio) {
    const double t = SemitonesOf(ratio);
    const double f = t - std::floor(t);
    if (f > 0.0) {
        return (std::floor(f * 100.0 + 0.5) / 100.0) * 100.0;
    }
    return -(std::floor(std::fabs(f) * 100.0 + 0.5) / 100.0) * 100.0;
}

void ConvertRatioToSemitoneAndCents(double ratio, double& semitones, double& cents) {
    const double newS = std::floor(SemitonesOf(ratio));
    const double newC = ConvertRatioToCents(ratio);
    if (newS == semitones || newC == cents) {
        semitones = newS;
        cents = newC;
        return;
    }
    const double d = semitones - newS;
    const double c2 = newC - d * 100.0;
    if (d >= -2.0 && d <= 2.0 && c2 >= -100.0 && c2 <= 100.0) {
        cents = c2;
        return;
    }
    semitones = newS;
    cents = newC;
}

std::int16_t MakesureSemitonesIsInteger(double x) {
    if (!(std::fabs(x) < 32767.0)) {
        return 0; // outside the 16-bit range (or NaN): not a number of semitones
    }
    const auto v = static_cast<std::int16_t>(x);
    return x > v + 0.5 ? static_cast<std::int16_t>(v + 1) : v;
}

} // namespace oxcui::ui::pitchshift

/*
 * Turns stored Doppler settings into a sentence about the circling speed: radius and velocity
 * become a period, the period a rounded rate, and the rate picks the localised text and supplies
 * its number.
 */
#include "ui/DopplerDescription.hpp"

#include <cmath>

#include "kvocore/Localizer.hpp"

namespace oxcui::ui {

namespace {

constexpr const char* kTimesPerSecondKey =
    "$$$/DopplerEditorView/TimesSecond=Sound will go full circle @0 times/second";
constexpr const char* kSecondsPerCircleKey =
    "$$$/DopplerEditorView/CircleSeconds=Sound will go full circle every @0 seconds";

/// trunc(x * 10 + 0.5) / 10 in single precision: one decimal.
float OneDecimal(float x) {
    // For example, 2.34 becomes 23.9, is cut to 23 and gives 2.3.
    return std::trunc(x * 10.0f + 0.5f) / 10.0f;
}

} // namespace

DopplerCircleRate ComputeDopplerCircleRate(float storedRadius, float storedVelocity) {
    // For stored values from 0 up the offsets keep the velocity at 0.1 or more, so the later
    // division never meets a zero. Two stored zeros give 0.01 * 6.28318 / 0.1, about 0.63 s, which
    // is reported as 1.6 circles per second.
    const float radius = storedRadius * 99999.99f + 0.01f;
    const float velocity = storedVelocity * 354.9f + 0.1f;
    return DopplerCircleRateFromPeriod(radius * 6.28318f / velocity);
}

DopplerCircleRate DopplerCircleRateFromPeriod(float period) {
    DopplerCircleRate rate;
    if (period < 1.0f) {
        rate.perSecond = true;
        rate.number = OneDecimal(1.0f / period);
    } else {
        rate.number = OneDecimal(period);
    }
    return rate;
}

UTF16String DopplerDescriptionText(float storedPathType, float storedRadius, float storedVelocity) {
    // The negated test also sends a NaN path type here.
    if (!(storedPathType >= 0.5f)) {
        return UTF16String();
    }
    const DopplerCircleRate rate = ComputeDopplerCircleRate(storedRadius, storedVelocity);
    const UTF16String text = kvocore::config::Localizer::Get()->Localize(
        rate.perSecond ? kTimesPerSecondKey : kSecondsPerCircleKey);
    // Only slot 0 is filled, for the text's @0. The array length must match the count of 10 passed
    // below.
    UTF16String replacements[10];
    replacements[0] = kvocore::utility::NumberToString(static_cast<double>(rate.number), 1, 2,
                                                       kvocore::utility::kNumberFormatNormal, 31);
    return kvocore::utility::ReplaceInString(text, replacements, 10);
}

} // namespace oxcui::ui

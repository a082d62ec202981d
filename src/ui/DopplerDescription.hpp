#pragma once

#include "kvocore/UTF16String.hpp"

namespace oxcui::ui {

/// How fast the source of the circular Doppler path goes round, from the stored (normalised)
/// radius and velocity: `perSecond` when it makes more than one circle a second, and `number`
/// the circles per second or the seconds per circle, to one decimal.
struct DopplerCircleRate {
    bool perSecond = false;
    float number = 0.0f;
};

/// The rate of a circle that takes `period` seconds: per second below 1 s, else in seconds.
DopplerCircleRate DopplerCircleRateFromPeriod(float period);

/// The rate of a circle of stored radius `storedRadius` (0 to 1 for 0.01 to 100000 m) at the
/// stored velocity `storedVelocity` (0 to 1 for 0.1 to 355 m/s).
DopplerCircleRate ComputeDopplerCircleRate(float storedRadius, float storedVelocity);

/// The panel's description sentence for stored path type, radius and velocity: empty for the
/// straight path, else the localised "Sound will go full circle ..." text with the number.
UTF16String DopplerDescriptionText(float storedPathType, float storedRadius, float storedVelocity);

} // namespace oxcui::ui

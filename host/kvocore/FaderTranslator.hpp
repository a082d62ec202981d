#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace kvocore::utility {

/// Translates between fader positions (0 at the bottom, 1 at the top) and levels in decibels.
/// The law is a power curve of the amplitude: amplitude = (position / curve) ^ exponent, so
/// that the position `curve` shows 0 dB, the position 2 x curve - 1 shows -range dB, the top
/// shows a boost and the bottom silence (minus infinity).
///
/// The curve is clamped to 0.51 to 0.9 and the range to 3 to 96 dB; the exponent is
/// ln(10 ^ (-range / 20)) / ln((2 x curve - 1) / curve).
template <typename T>
class FaderTranslator {
public:
    FaderTranslator(T curve, T range)
        : curve_(std::clamp(curve, T(0.51), T(0.9))), range_(std::clamp(range, T(3), T(96))),
          exponent_(std::log(std::pow(T(10), -range_ / T(20))) /
                    std::log((T(2) * curve_ - T(1)) / curve_)) {}

    T GetCurve() const { return curve_; }
    T GetRange() const { return range_; }
    T GetExponent() const { return exponent_; }

    /// The position of a level in decibels; minus infinity gives 0. Positions above 1 (levels
    /// beyond the top) are returned as they are.
    T GetNormalizedValue(T decibels) const {
        if (std::isnan(decibels)) {
            return decibels;
        }
        return curve_ * std::pow(T(10), decibels / (T(20) * exponent_));
    }

    /// The level in decibels of a position; 0 and below give minus infinity.
    T GetDecibelValue(T position) const {
        if (std::isnan(position)) {
            return position;
        }
        if (!(position > T(0))) {
            return -std::numeric_limits<T>::infinity();
        }
        return T(20) * exponent_ * std::log10(position / curve_);
    }

private:
    T curve_;
    T range_;
    T exponent_;
};

} // namespace kvocore::utility

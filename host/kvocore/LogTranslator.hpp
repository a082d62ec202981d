#pragma once

#include <algorithm>
#include <cmath>

#include "kvocore/RefCountedObject.hpp"

namespace kvocore::utility {

/// Translates between values on a logarithmic scale and positions from 0 to 1 along it (for
/// log-scaled edit numbers and rulers). The scale runs from a minimum to a maximum in a number
/// of steps of the base: steps = ln(maximum / minimum) / ln(base).
template <typename T>
class LogTranslator : public RefCountedObject {
public:
    /// `base` is clamped to 2 to 10; then the range is set as `SetRange` does.
    LogTranslator(T base, T minimum, T maximum)
        : base_(std::clamp(base, T(2), T(10))), logBase_(std::log(base_)) {
        SetRange(minimum, maximum);
    }

    /// Sets the range. A minimum below 1e-15 (zero included) cannot start a logarithmic scale:
    /// the minimum becomes the maximum / 1024, with a ratio of 1024 and 10 steps.
    void SetRange(T minimum, T maximum) {
        minimum_ = minimum;
        maximum_ = maximum;
        if (minimum < T(1e-15)) {
            ratio_ = T(1024.0);
            steps_ = T(10.0);
            minimum_ = maximum * T(0.0009765625);
        } else {
            ratio_ = maximum / minimum;
            steps_ = std::log(ratio_) / logBase_;
        }
    }

    T GetBase() const { return base_; }
    T GetLogBase() const { return logBase_; }
    T GetSteps() const { return steps_; }
    T GetRatio() const { return ratio_; }
    T GetMinimum() const { return minimum_; }
    T GetMaximum() const { return maximum_; }

    /// The position (0 at the minimum, 1 at the maximum) of `value`; values at or below 0 map to
    /// the minimum's position.
    T ToPosition(T value) const {
        if (!(value > T(0)) || !(ratio_ > T(0)) || ratio_ == T(1)) {
            return T(0);
        }
        return std::log(value / minimum_) / std::log(ratio_);
    }
    /// The value at `position`.
    T FromPosition(T position) const { return minimum_ * std::pow(ratio_, position); }

private:
    T base_;
    T logBase_;
    T steps_ = T(10.0);
    T ratio_ = T(1024.0);
    T minimum_ = T(0);
    T maximum_ = T(0);
};

} // namespace kvocore::utility

#include "kvoui/utility/RulerBase.hpp"

#include <cmath>
#include <cstdio>
#include <limits>

namespace kvoui::utility {

double RulerBase::ValueToFraction(double value) const {
    double span = second_ - first_;
    if (span == 0.0 || !std::isfinite(span)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return (value - first_) / span;
}

double RulerBase::FractionToValue(double fraction) const {
    return first_ + fraction * (second_ - first_);
}

std::vector<double> RulerBase::GetTickValues(int maxTicks) const {
    std::vector<double> ticks;
    double lo = std::min(first_, second_);
    double hi = std::max(first_, second_);
    if (!(hi > lo) || maxTicks < 2 || !std::isfinite(hi - lo)) {
        return ticks;
    }
    // A step of 1, 2 or 5 times a power of ten giving at most maxTicks ticks.
    double raw = (hi - lo) / (maxTicks - 1);
    double power = std::pow(10.0, std::floor(std::log10(raw)));
    double step = power;
    for (double m : {1.0, 2.0, 5.0, 10.0}) {
        step = m * power;
        if (step >= raw) {
            break;
        }
    }
    for (double v = std::ceil(lo / step) * step; v <= hi + step * 1e-9; v += step) {
        ticks.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
        if (ticks.size() > static_cast<std::size_t>(maxTicks) * 2) {
            break;
        }
    }
    return ticks;
}

UTF16String RulerBase::FormatTickValue(double value) const {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return kvocore::utility::UTF8to16(buffer);
}

double LogarithmicRuler::ValueToFraction(double value) const {
    double a = GetFirstValue();
    double b = GetSecondValue();
    if (!(a > 0.0) || !(b > 0.0) || a == b || !(value > 0.0)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return std::log(value / a) / std::log(b / a);
}

double LogarithmicRuler::FractionToValue(double fraction) const {
    double a = GetFirstValue();
    double b = GetSecondValue();
    if (!(a > 0.0) || !(b > 0.0)) {
        return RulerBase::FractionToValue(fraction);
    }
    return a * std::pow(b / a, fraction);
}

std::vector<double> LogarithmicRuler::GetTickValues(int maxTicks) const {
    std::vector<double> ticks;
    double lo = std::min(GetFirstValue(), GetSecondValue());
    double hi = std::max(GetFirstValue(), GetSecondValue());
    if (!(lo > 0.0) || !(hi > lo) || !std::isfinite(hi)) {
        return ticks;
    }
    for (double decade = std::pow(10.0, std::floor(std::log10(lo))); decade <= hi; decade *= 10) {
        for (double m : {1.0, 2.0, 5.0}) {
            double v = decade * m;
            if (v >= lo && v <= hi) {
                ticks.push_back(v);
            }
        }
        if (ticks.size() > static_cast<std::size_t>(maxTicks) * 4) {
            break;
        }
    }
    return ticks;
}

} // namespace kvoui::utility

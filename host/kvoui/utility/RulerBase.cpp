#include "kvoui/utility/RulerBase.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "kvoui/pintel/DrawingInterfaces.hpp"

namespace kvoui::utility {

namespace {

// No level offers more values than this, nor is any looked at beyond the coarsest.
constexpr double kMostLabelValues = 200.0;
constexpr int kMostLevels = 64;
// Minor ticks stand at least this far apart, in pixels.
constexpr float kMinorTickSpacing = 8.0f;

// The step of index i in the sequence 1, 2, 5, 10, 20, 50, ...: 1, 2 or 5 times 10^floor(i / 3).
double StepOfIndex(long long i) {
    static const double kMantissas[] = {1.0, 2.0, 5.0};
    const long long decade = i >= 0 ? i / 3 : -((-i + 2) / 3);
    return kMantissas[i - decade * 3] * std::pow(10.0, static_cast<double>(decade));
}

// The values of a linear scale over [lo, hi] at the level-th step from the finest.
std::vector<double> EvenStepValues(double lo, double hi, int level) {
    std::vector<double> values;
    const double span = hi - lo;
    if (!(span > 0.0) || !std::isfinite(span) || level < 0 || level > kMostLevels) {
        return values;
    }
    // The finest step leaves at most kMostLabelValues steps in the span.
    long long index = 3 * static_cast<long long>(std::floor(std::log10(span / kMostLabelValues)));
    while (StepOfIndex(index) < span / kMostLabelValues) {
        ++index;
    }
    const double step = StepOfIndex(index + level);
    if (!(step > 0.0) || !std::isfinite(step) || step > span * 10.0) {
        return values;
    }
    const double first = std::ceil(lo / step - 1e-9);
    const double last = std::floor(hi / step + 1e-9);
    if (!(last - first < 2.0 * kMostLabelValues)) {
        return values;
    }
    if (last >= first) {
        values.reserve(static_cast<std::size_t>(last - first) + 1);
    }
    for (double k = first; k <= last; k += 1.0) {
        const double v = k * step;
        values.push_back(std::abs(v) < step * 1e-9 ? 0.0 : v);
    }
    return values;
}

// Whether `label` stands off the middle of its tick (moved inward at an end of the space).
bool IsMoved(const RulerLabel& label) {
    return std::abs((label.start + label.end) * 0.5f - label.position) > 0.01f;
}

// Whether every value of `subset` is one of `values` (both in increasing order).
bool Holds(const std::vector<double>& values, const std::vector<double>& subset) {
    std::size_t i = 0;
    for (double v : subset) {
        const double tolerance = 1e-9 * std::max(1.0, std::abs(v));
        while (i < values.size() && values[i] < v - tolerance) {
            ++i;
        }
        if (i == values.size() || std::abs(values[i] - v) > tolerance) {
            return false;
        }
    }
    return true;
}

} // namespace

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
    // A whole number of fewer than seven digits is written by "%g" as its digits alone: these,
    // the most common labels, are written here without the formatter.
    if (value == std::floor(value) && std::abs(value) < 1e6 &&
        !(value == 0.0 && std::signbit(value))) {
        char16_t digits[8];
        char16_t* at = std::end(digits);
        long magnitude = static_cast<long>(std::abs(value));
        do {
            *--at = static_cast<char16_t>(u'0' + magnitude % 10);
            magnitude /= 10;
        } while (magnitude > 0);
        UTF16String text;
        text.reserve(static_cast<std::size_t>(std::end(digits) - at) + 1);
        if (value < 0.0) {
            text.push_back(u'-');
        }
        text.append(at, std::end(digits));
        return text;
    }
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return kvocore::utility::UTF8to16(buffer);
}

std::vector<double> RulerBase::GetLabelValues(int level) const {
    return EvenStepValues(std::min(first_, second_), std::max(first_, second_), level);
}

float RulerBase::PositionInSpace(double value, const RulerLabelSpace& space) const {
    const double f = ValueToFraction(value);
    if (!std::isfinite(f)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    const auto p = static_cast<float>(f * space.length);
    return space.reversed ? space.length - p : p;
}

bool RulerBase::GivesWay(const RulerLabel& label) const {
    const double tolerance = 1e-9 * std::max(1.0, std::abs(label.value));
    return IsMoved(label) && !(std::abs(label.value - first_) <= tolerance) &&
           !(std::abs(label.value - second_) <= tolerance);
}

RulerLabelLayout RulerBase::LayOutLabels(const pintel::FontInterface& font,
                                         const RulerLabelSpace& space) const {
    RulerLabelLayout layout;
    RulerLabelFitter fitter(font, space, hideTruncated_);
    fitter.PlaceCaptions(layout.captions);
    if (!(space.length > 0.0f)) {
        return layout;
    }
    const std::size_t captions = fitter.GetPlacedCount();
    std::vector<std::vector<double>> levels;
    for (int level = 0; level < kMostLevels; ++level) {
        levels.push_back(GetLabelValues(level));
        const std::vector<double>& values = levels.back();
        if (values.empty()) {
            break;
        }
        // Ticks closer than the gap cannot all carry labels (only the end ones may be hidden):
        // such a level is passed over before any text is measured.
        std::vector<float> positions;
        positions.reserve(values.size());
        bool fits = true;
        for (double v : values) {
            positions.push_back(PositionInSpace(v, space));
            const std::size_t n = positions.size();
            if (n >= 3 && n < values.size() &&
                std::abs(positions[n - 1] - positions[n - 2]) < fitter.GetGap()) {
                fits = false;
                break;
            }
        }
        std::vector<RulerLabel> labels;
        for (std::size_t i = 0; fits && i < values.size(); ++i) {
            const double v = values[i];
            RulerLabel label;
            const RulerLabelFitter::Fit fit =
                fitter.Make(v, FormatTickValue(v), positions[i], label);
            if (fit == RulerLabelFitter::Fit::kTooBig) {
                fits = false;
                break;
            }
            if (fit == RulerLabelFitter::Fit::kHidden) {
                continue;
            }
            // A caption stands in place of the values at its end.
            if (!fitter.IsClear(label, 0, captions)) {
                continue;
            }
            // A label moved inward from its tick at an end gives way to its neighbour, unless
            // it names the end of the range.
            if (!fitter.IsClear(label) && GivesWay(label)) {
                continue;
            }
            if (!fitter.IsClear(label) && !labels.empty() && GivesWay(labels.back())) {
                labels.pop_back();
                fitter.Unplace(fitter.GetPlacedCount() - 1);
            }
            if (!fitter.IsClear(label)) {
                fits = false;
                break;
            }
            fitter.Place(label);
            labels.push_back(label);
        }
        fitter.Unplace(captions);
        if (!fits) {
            continue;
        }
        std::sort(labels.begin(), labels.end(),
                  [](const RulerLabel& a, const RulerLabel& b) { return a.start < b.start; });
        layout.level = level;
        layout.labels = std::move(labels);
        break;
    }
    if (layout.level < 0) {
        return layout;
    }
    // Minor ticks: the finest level that holds every labelled value and keeps its ticks apart.
    const std::vector<double>& shown = levels[static_cast<std::size_t>(layout.level)];
    for (int level = 0; level < layout.level; ++level) {
        const std::vector<double>& values = levels[static_cast<std::size_t>(level)];
        // Each value's position is found once; a level is given up at its first pair of
        // ticks closer than the spacing (the closest pair can only come closer). A distance
        // that is not a number leaves the closest as it was.
        float closest = std::numeric_limits<float>::infinity();
        float previous = values.empty() ? 0.0f : PositionInSpace(values[0], space);
        for (std::size_t i = 1; i < values.size() && closest >= kMinorTickSpacing; ++i) {
            const float position = PositionInSpace(values[i], space);
            closest = std::min(closest, std::abs(position - previous));
            previous = position;
        }
        if (!(closest >= kMinorTickSpacing) || !Holds(values, shown)) {
            continue;
        }
        for (double v : values) {
            if (!Holds(shown, {v})) {
                layout.minorTicks.push_back(v);
            }
        }
        break;
    }
    return layout;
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

std::vector<double> LogarithmicRuler::GetLabelValues(int level) const {
    std::vector<double> values;
    const double lo = std::min(GetFirstValue(), GetSecondValue());
    const double hi = std::max(GetFirstValue(), GetSecondValue());
    if (!(lo > 0.0) || !(hi > lo) || !std::isfinite(hi) || level < 0) {
        return values;
    }
    if (hi < lo * 10.0) {
        return RulerBase::GetLabelValues(level);
    }
    const double firstDecade = std::floor(std::log10(lo));
    const double lastDecade = std::floor(std::log10(hi));
    if (lastDecade - firstDecade > kMostLabelValues) {
        return values;
    }
    static const std::vector<double> kSteps[] = {{1.0, 2.0, 5.0}, {1.0, 5.0}, {1.0}};
    const std::vector<double>& mantissas = kSteps[std::min(level, 2)];
    const double stride = level <= 2 ? 1.0 : static_cast<double>(level - 1);
    if (stride > lastDecade - firstDecade + 1.0) {
        return values;
    }
    for (double decade = firstDecade; decade <= lastDecade; decade += 1.0) {
        if (std::fmod(std::abs(decade), stride) != 0.0) {
            continue;
        }
        const double power = std::pow(10.0, decade);
        for (double m : mantissas) {
            const double v = m * power;
            if (v >= lo * (1.0 - 1e-12) && v <= hi * (1.0 + 1e-12)) {
                values.push_back(v);
            }
        }
    }
    return values;
}

} // namespace kvoui::utility

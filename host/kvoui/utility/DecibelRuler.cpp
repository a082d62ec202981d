/*
 * Chooses tick positions and labels for a ruler whose values are normalized positions, with
 * translator_ converting between these and decibels. Levels are picked as round decibel numbers,
 * converted to positions and kept only inside the ruler's range. Labels then compete for space in
 * order of importance, and each text is made by converting the position back to decibels.
 */
#include "kvoui/utility/DecibelRuler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kvoui::utility {

std::vector<double> DecibelRuler::GetTickValues(int maxTicks) const {
    std::vector<double> ticks;
    // The first value may be the larger one, so the ends are sorted before any range test.
    const double lo = std::min(GetFirstValue(), GetSecondValue());
    const double hi = std::max(GetFirstValue(), GetSecondValue());
    if (!(hi > lo) || maxTicks < 2 || !std::isfinite(hi - lo)) {
        return ticks;
    }
    // Every 5 dB down to -30 dB and every 15 dB below, to -60 dB; every 15 dB alone when that is
    // too many.
    const auto levels = [&](bool fine) {
        std::vector<double> out;
        for (double db = 30.0; db >= -60.0; db -= 5.0) {
            // With `fine` set, -20 passes, -35 is dropped and -45 passes as a multiple of 15.
            // Steps of 5 are exact in a double, so comparing the remainder with 0.0 is reliable.
            const bool coarse = std::fmod(-db, 15.0) == 0.0;
            if (!coarse && (!fine || db < -30.0)) {
                continue;
            }
            const double p = translator_.GetNormalizedValue(db);
            if (p >= lo && p <= hi) {
                out.push_back(p);
            }
        }
        return out;
    };
    ticks = levels(true);
    if (static_cast<int>(ticks.size()) > maxTicks) {
        ticks = levels(false);
    }
    if (lo <= 0.0) {
        ticks.push_back(0.0); // silence at the bottom
    }
    return ticks;
}

RulerLabelLayout DecibelRuler::LayOutLabels(const pintel::FontInterface& font,
                                            const RulerLabelSpace& space) const {
    RulerLabelLayout layout;
    RulerLabelFitter fitter(font, space, GetHideTruncatedStrings());
    // Captions go in before the range check, so even an empty range returns them, and labels must
    // fit around them.
    fitter.PlaceCaptions(layout.captions);
    RulerLabel label;
    const double lo = std::min(GetFirstValue(), GetSecondValue());
    const double hi = std::max(GetFirstValue(), GetSecondValue());
    if (!(space.length > 0.0f) || !(hi > lo) || !std::isfinite(hi - lo)) {
        return layout;
    }
    const auto take = [&](double position) {
        if (position < lo || position > hi) {
            return;
        }
        if (fitter.Make(position, FormatTickValue(position), PositionInSpace(position, space),
                        label) == RulerLabelFitter::Fit::kShown &&
            fitter.IsClear(label)) {
            fitter.Place(label);
            layout.labels.push_back(label);
        }
    };
    // Order is priority: a label that is not clear of those already placed is dropped, so 0 dB and
    // the position 0.0 get the first chance.
    take(translator_.GetNormalizedValue(0.0));
    take(0.0);
    // Rounder levels first: every 20 dB, then every 10, then every 5.
    for (double step : {20.0, 10.0, 5.0}) {
        for (double db = 60.0; db >= -120.0; db -= step) {
            // Skips levels that an earlier pass offered: the 10 pass takes 50 and 30 but not 40,
            // and the 5 pass takes 55 but not 50.
            if (db != 0.0 && (step == 20.0 || std::fmod(std::abs(db), step * 2.0) != 0.0)) {
                take(translator_.GetNormalizedValue(db));
            }
        }
    }
    // Labels were placed by priority, so they are put in order along the ruler here.
    std::sort(layout.labels.begin(), layout.labels.end(),
              [](const RulerLabel& a, const RulerLabel& b) { return a.start < b.start; });
    layout.level = 0;
    return layout;
}

UTF16String DecibelRuler::FormatTickValue(double value) const {
    const double db = translator_.GetDecibelValue(value);
    if (std::isnan(db)) {
        return {};
    }
    if (std::isinf(db)) {
        return db < 0 ? u"-inf" : u"inf";
    }
    char buffer[32];
    // Values that would show as zero at one decimal become exactly 0, so -0.04 reads "0 dB" and
    // not "-0.0 dB", while 6 reads "+6.0 dB".
    const double rounded = std::abs(db) < 0.05 ? 0.0 : db;
    if (abbreviate_) {
        std::snprintf(buffer, sizeof buffer, "%+.0f", rounded);
    } else {
        std::snprintf(buffer, sizeof buffer, "%+.1f dB", rounded);
    }
    if (rounded == 0.0) {
        return abbreviate_ ? u"0" : u"0 dB";
    }
    return kvocore::utility::UTF8to16(buffer);
}

} // namespace kvoui::utility

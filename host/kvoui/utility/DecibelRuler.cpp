#include "kvoui/utility/DecibelRuler.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kvoui::utility {

std::vector<double> DecibelRuler::GetTickValues(int maxTicks) const {
    std::vector<double> ticks;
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

UTF16String DecibelRuler::FormatTickValue(double value) const {
    const double db = translator_.GetDecibelValue(value);
    if (std::isnan(db)) {
        return {};
    }
    if (std::isinf(db)) {
        return db < 0 ? u"-inf" : u"inf";
    }
    char buffer[32];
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

#pragma once

#include <vector>

#include "kvocore/FaderTranslator.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace kvoui::utility {

/// A scale of fader positions (0 at the bottom, 1 at the top, mapped evenly) labelled in
/// decibels: its ticks stand at round decibel levels, placed and labelled through a fader
/// translator, so that a graph whose vertical values are fader positions reads in decibels.
/// The translation is that of a `kvocore::utility::FaderTranslator<double>` with curve 0.75 and
/// range 15 dB unless `SetFaderTranslation` gives another.
class DecibelRuler : public RulerBase {
public:
    DecibelRuler() : RulerBase(Type::kDB), translator_(0.75, 15.0) {}

    /// Uses the translator of `curve` and `range` (clamped as the translator clamps them).
    void SetFaderTranslation(double curve, double range) {
        translator_ = kvocore::utility::FaderTranslator<double>(curve, range);
    }
    const kvocore::utility::FaderTranslator<double>& GetFaderTranslator() const {
        return translator_;
    }
    /// Labels without a fractional part and without the unit when on.
    void SetAbbreviateNumbers(bool on) { abbreviate_ = on; }
    bool GetAbbreviateNumbers() const { return abbreviate_; }

    /// Positions of round levels (+10, +5, 0, -5, ... -60 dB) inside the range, at most about
    /// `maxTicks` of them (coarser levels are dropped first).
    std::vector<double> GetTickValues(int maxTicks) const override;
    /// The level at position `value`, in decibels ("-inf" at the bottom).
    UTF16String FormatTickValue(double value) const override;
    /// The labels of a fader scale, which crowd towards its bottom: 0 dB and silence first,
    /// then the levels of every 20 dB, of every 10 dB and of every 5 dB, each taken where it keeps
    /// clear of those placed before it; no minor ticks.
    RulerLabelLayout LayOutLabels(const pintel::FontInterface& font,
                                  const RulerLabelSpace& space) const override;

private:
    kvocore::utility::FaderTranslator<double> translator_;
    bool abbreviate_ = false;
};

} // namespace kvoui::utility

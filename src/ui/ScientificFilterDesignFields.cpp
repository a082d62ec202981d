// The frequency, order and ripple fields of `ScientificFilterEditorView`: the band edges shown
// in Hz and written back, the ranges of the cutoff and order fields, and the ripple read-out.
#include "ui/ScientificFilterEditorView.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "kvocore/Localizer.hpp"
#include "kvocore/UTF16String.hpp"
#include "oxc/ScientificFilter.hpp"
#include "ui/ScientificFilterParameters.hpp"

namespace oxcui::ui {

using namespace scientific_filter;

namespace {

constexpr const char* kDecibelKey = "$$$/ScientificFilter/SFGraph/dB=dB";

UTF16String Localized(const char* key) {
    return kvocore::config::Localizer::Get()->Localize(key);
}

// Units above 0x7f are rejected before tolower, which is given plain ASCII only. The final length
// check makes this a match of the whole text: "NaN" equals "nan", while "nano" does not.
bool EqualsIgnoringCase(const UTF16String& text, const char* ascii) {
    std::size_t i = 0;
    for (; ascii[i] != '\0'; ++i) {
        if (i >= text.size() || text[i] > 0x7f ||
            std::tolower(static_cast<unsigned char>(text[i])) !=
                std::tolower(static_cast<unsigned char>(ascii[i]))) {
            return false;
        }
    }
    return i == text.size();
}

} // namespace

// Rounds to 1/precision, with halves going away from zero, by adding half a step and truncating.
// With precision 100, 1234.567 becomes 1234.572, then 123457.2, is cut to 123457 and returns
// 1234.57. A precision of zero or less returns x unchanged, which also avoids the division by
// zero.
double ScientificFilterEditorView::RoundToPrecision(double x, std::int16_t precision) {
    if (precision <= 0) {
        return x;
    }
    const double half = 0.5 / precision;
    const double scaled = (x >= 0.0 ? x + half : x - half) * precision;
    // The negated comparison is also true for NaN. At precision 100 the limit is reached near 21.4
    // million.
    if (!(std::fabs(scaled) < 2147483648.0)) {
        return x; // no 32-bit integer to truncate to
    }
    return static_cast<double>(static_cast<std::int32_t>(scaled)) / precision;
}

// Halves go upwards, not away from zero: 2.5 gives 3 and -2.5 gives -2. NaN fails the comparison
// and comes back as NaN.
double ScientificFilterEditorView::RoundToNearest(double x) {
    const double down = std::floor(x);
    return x - down >= 0.5 ? std::ceil(x) : down;
}

// The edges are fractions of the sample rate. At 48000 Hz, edges 0.02 and 0.0225 show a cutoff of
// 960 Hz in low pass or 1080 Hz in band pass, with a width of 120 Hz. The choice of edge must
// mirror the one in FrequencyControlsToComponent, or showing and writing back would shift the
// cutoff.
void ScientificFilterEditorView::UpdateCutoffControls() {
    const float f5 = DisplayValue(kLowerEdgeLow);
    const float f6 = DisplayValue(kLowerEdgeHigh);
    const bool showsUpperEdge = mode_ == kBandPass || (mode_ == kHighPass && type_ != kElliptical);
    const double s = SampleRate();
    cutoffNumber_->SetValue(RoundToPrecision(s * (showsUpperEdge ? f6 : f5), 100));
    transitionNumber_->SetValue(RoundToPrecision(s * static_cast<double>(f6 - f5), 100));
}

// Does the same for the upper pair, where high pass and band pass show the lower edge and the
// other modes the upper one.
void ScientificFilterEditorView::UpdateHighCutoffControls() {
    const float f7 = DisplayValue(kUpperEdgeLow);
    const float f8 = DisplayValue(kUpperEdgeHigh);
    const bool showsLowerEdge = mode_ == kHighPass || mode_ == kBandPass;
    const double s = SampleRate();
    highCutoffNumber_->SetValue(RoundToPrecision(s * (showsLowerEdge ? f7 : f8), 100));
    highWidthNumber_->SetValue(RoundToPrecision(s * static_cast<double>(f8 - f7), 100));
}

// Turns the four fields into four band edges and stores them; the fields themselves are not
// rewritten. For example, a band pass designed by order with cutoffs 1000 and 4000 Hz gets widths
// of 125 and 500 Hz, hence edges at 875, 1000, 4000 and 4500 Hz.
void ScientificFilterEditorView::FrequencyControlsToComponent() {
    const double s = SampleRate();
    // 1 Hz up to 1 Hz below the sample rate; a value that is not a number counts as 1 Hz.
    auto held = [s](double hertz) {
        if (!(hertz > 1.0)) {
            return 1.0;
        }
        return hertz > s - 1.0 ? s - 1.0 : hertz;
    };
    double c = held(cutoffNumber_->GetValue()) / s;
    double tb = transitionNumber_->GetValue() / s;
    double h = held(highCutoffNumber_->GetValue()) / s;
    double w = highWidthNumber_->GetValue() / s;
    if (IsOrderDesign()) {
        // The transition widths follow the cutoffs.
        tb = c * 0.125;
        w = h * 0.125;
    }
    if (mode_ != kLowPass && mode_ != kHighPass && !(h > c)) {
        // Band modes (and unknown ones) keep the upper pair 100 Hz above the lower.
        h = c + 100.0 / s;
        // Near the top there is no room for the full step, so the lower cutoff moves down as well.
        // At 48000 Hz, two cutoffs of 47990 Hz become 47900 and 47999 Hz.
        if (h > (s - 1.0) / s) {
            h = (s - 1.0) / s;
            c = std::min(c, (s - 100.0) / s);
        }
    }
    double p[4];
    if (mode_ == kHighPass && type_ == kElliptical) {
        p[0] = c, p[1] = c + tb, p[2] = h, p[3] = h + w;
    } else if (mode_ == kHighPass || mode_ == kBandPass) {
        p[0] = c - tb, p[1] = c, p[2] = h, p[3] = h + w;
    } else {
        // Low pass, band stop and any other mode.
        p[0] = c, p[1] = c + tb, p[2] = h - w, p[3] = h;
    }
    // Relies on the four edge parameters having consecutive indices in the order of p.
    for (int i = 0; i < 4; ++i) {
        const int index = kLowerEdgeLow + i;
        SetParameter(index, StoredValue(index, static_cast<float>(p[i])));
    }
}

// Drops the limits that UpdateFrequencyRanges derives from the other cutoff. The parameter
// observer calls this before showing new edges, since the old limits belong to the previous pair.
void ScientificFilterEditorView::ResetFrequencyRanges() {
    const double nyquist = SampleRate() * 0.5;
    for (const auto& number : {cutoffNumber_, highCutoffNumber_}) {
        number->SetMinValue(0.0);
        number->SetMaxValue(nyquist);
    }
}

void ScientificFilterEditorView::UpdateFrequencyRanges() {
    const double nyquist = SampleRate() * 0.5;
    if (mode_ == kLowPass || mode_ == kHighPass) {
        ResetFrequencyRanges();
    } else if (mode_ == kBandPass || mode_ == kBandStop) {
        // Both values are read before a limit is set, so the two ranges rest on the same pair.
        // Cutoffs of 1000 and 4000 Hz at a 48000 Hz rate give 0 to 3999 and 1001 to 24000.
        const double cutoff = cutoffNumber_->GetValue();
        const double highCutoff = highCutoffNumber_->GetValue();
        cutoffNumber_->SetMinValue(0.0);
        cutoffNumber_->SetMaxValue(highCutoff - 1.0);
        highCutoffNumber_->SetMinValue(cutoff + 1.0);
        highCutoffNumber_->SetMaxValue(nyquist);
    }
}

// Spans all the ranges that UpdateOrderRange can set, for an order that comes from the component.
void ScientificFilterEditorView::ResetOrderRange() {
    orderNumber_->SetMinValue(0.0);
    orderNumber_->SetMaxValue(66.0);
}

void ScientificFilterEditorView::UpdateOrderRange() {
    const bool plain = mode_ == kLowPass || mode_ == kHighPass;
    const bool band = mode_ == kBandPass || mode_ == kBandStop;
    auto set = [this](double lo, double hi) {
        orderNumber_->SetMinValue(lo);
        orderNumber_->SetMaxValue(hi);
    };
    // An unknown mode leaves the previous range in place for Bessel, Butterworth and elliptical
    // filters. Chebychev and unknown types do not look at the mode.
    switch (type_) {
    case kBessel:
        if (plain) {
            set(0.0, 6.0);
        } else if (band) {
            set(2.0, 6.0);
        }
        break;
    case kButterworth:
    case kElliptical:
        if (plain) {
            set(1.0, 66.0);
        } else if (band) {
            set(1.0, 40.0);
        }
        break;
    case kChebychev:
        set(1.0, 18.0);
        break;
    default:
        set(0.0, 40.0);
        break;
    }
}

// Changes the displayed order only; the order parameter is not written here. The handler calls it
// after storing the band edges.
void ScientificFilterEditorView::UpdateOrderFromDesign() {
    if (scientificFilter_ != nullptr) {
        orderNumber_->SetValue(RoundToNearest(scientificFilter_->QueryOrderValues()));
    }
}

void ScientificFilterEditorView::UpdateActualRippleText() {
    double r = 0.0;
    // Bessel and Butterworth show 0 without asking the filter, as does a component that is not a
    // ScientificFilter.
    if (type_ != kBessel && type_ != kButterworth && scientificFilter_ != nullptr) {
        r = scientificFilter_->QueryActualRipple();
    }
    UTF16String text = kvocore::utility::NumberToString(r, 1, 5, 0, 31);
    // A ripple that is not a number shows as none.
    if (std::isnan(r) || EqualsIgnoringCase(text, "nan")) {
        text = kvocore::utility::NumberToString(0.0, 1, 5, 0, 31);
    }
    text += Localized(kDecibelKey);
    actualRippleValue_->SetValue(text);
}

} // namespace oxcui::ui

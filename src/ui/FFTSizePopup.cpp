/*
 * Maps between popup item indices, FFT sizes in samples and the scaled parameter value, keeping no
 * state beyond the size list and divisor.
 */
#include "ui/FFTSizePopup.hpp"

#include <cstdint>

#include "Module/StringHelpers.hpp"
#include "ui/ViewHelpers.hpp"

namespace oxcui::ui {

namespace {

constexpr float kFFTSizeOffset = 32.0f;

} // namespace

void FFTSizePopup::FillItems(kvoui::controls::UI_Popup& popup) const {
    popup.DeleteAllItems();
    for (int size : sizes_) {
        popup.AddItem(IntToUTF16String(static_cast<std::int32_t>(size)));
    }
}

void FFTSizePopup::ShowStored(kvoui::controls::UI_Popup& popup, float stored) const {
    // With a divisor of 65504, stored 0 shows 32 and stored 1 shows 65536; fractions are cut off.
    const std::int32_t size = TruncToInt32(stored * divisor_ + kFFTSizeOffset);
    popup.SetValueString(IntToUTF16String(size), true);
}

std::optional<float> FFTSizePopup::StoredValueOf(double selected) const {
    // Written as a negated range test so that NaN is rejected along with -1 and indices past the
    // end.
    if (!(selected >= 0.0 && selected < static_cast<double>(sizes_.size()))) {
        return std::nullopt;
    }
    const int size = sizes_[static_cast<std::size_t>(selected)];
    return (static_cast<float>(size) - kFFTSizeOffset) / divisor_;
}

} // namespace oxcui::ui

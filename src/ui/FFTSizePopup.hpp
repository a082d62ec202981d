#pragma once

#include <optional>
#include <span>

#include "kvoui/controls/UI_Popup.hpp"

namespace oxcui::ui {

/// The FFT-size popup of the spectral editors: one item per size, and the parameter that holds
/// the chosen size as (size - 32) / `divisor`.
class FFTSizePopup {
public:
    /// `sizes` in item order; they must outlive the object.
    FFTSizePopup(std::span<const int> sizes, float divisor) : sizes_(sizes), divisor_(divisor) {}

    /// Replaces the popup's items by the sizes.
    void FillItems(kvoui::controls::UI_Popup& popup) const;
    /// Shows the size a stored value stands for; a size that is no item is shown as text, with no
    /// item selected (value -1).
    void ShowStored(kvoui::controls::UI_Popup& popup, float stored) const;
    /// The stored value of the popup's selection `selected`. Only the popup's own items have
    /// one: a shown size that is not among them (value -1) has none.
    std::optional<float> StoredValueOf(double selected) const;

private:
    std::span<const int> sizes_;
    float divisor_;
};

} // namespace oxcui::ui

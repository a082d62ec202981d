#include "ui/CorrectionMeterView.hpp"

#include <cmath>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/ui/Theme.hpp"

namespace oxcui::ui {

namespace {

using kvoui::pintel::ColorRGBA;
using kvoui::pintel::RectF;

const ColorRGBA kTrackColor(0.2f, 0.2f, 0.2f, 0.9f);
const ColorRGBA kBarColor(0.8f, 0.0f, 0.0f, 0.9f);

/// The ruler style of a plain linear scale with its text near the tick start.
constexpr int kRulerStyle = 2;

} // namespace

CorrectionMeterView::CorrectionMeterView() : ruler_(new kvoui::utility::LinearRuler) {
    ruler_->SetVertical(true);
    ruler_->SetTextNearTickStart(true);
    ruler_->HideTruncatedStrings(true);
    ruler_->SetStyle(kRulerStyle);
    // The first value belongs to the top of the pixel range: larger values lie higher.
    ruler_->SetValueRange(maximum_, minimum_);
}

CorrectionMeterView::~CorrectionMeterView() {
    ruler_.reset();
}

void CorrectionMeterView::SetValue(float cents) {
    float v = cents;
    if (v > maximum_) {
        v = maximum_;
    }
    if (minimum_ > v) {
        v = minimum_;
    }
    // A NaN passes both tests and never equals, so it redraws every time.
    if (v == value_) {
        return;
    }
    value_ = v;
    UI_Invalidate();
}

void CorrectionMeterView::UI_SizeChanged(const RectF& rect) {
    // The meter draws in its own coordinates (origin at its top left), so the track is laid out
    // over its own bounds, not over the frame's place in the parent.
    const RectF own(0.0f, 0.0f, rect.width, rect.height);
    const float half = own.width * 0.5f;
    barRect_.left = std::floor(own.left + half);
    barRect_.top = own.top + 8.0f;
    barRect_.width = std::ceil(half) - 8.0f;
    barRect_.height = own.height - 16.0f;

    const int l = static_cast<int>(barRect_.left);
    const int w = static_cast<int>(barRect_.width);
    ruler_->SetMajorTickExtent(static_cast<float>(l - 4), static_cast<float>(w + l + 5));
    ruler_->SetMinorTickExtent(static_cast<float>(l - 2), static_cast<float>(w + l + 3));
    ruler_->SetPixelRange(static_cast<int>(barRect_.top),
                          static_cast<int>(barRect_.height + barRect_.top) - 1);
}

void CorrectionMeterView::UI_Draw(kvoui::pintel::Pintel* context) const {
    UI_Node::UI_Draw(context);
    kvoui::pintel::SurfaceInterface* surface =
        context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const RectF local = UI_GetLocalRectF(false);
    surface->FillRect(local, kvoui::ui::GetColor(kBackgroundColorID));

    const int left = static_cast<int>(std::floor(local.left));
    const int top = static_cast<int>(std::floor(local.top));
    ruler_->Draw(context, kvocore::geom::RectT<int>(
                              left, top, static_cast<int>(std::ceil(local.Right())) - left,
                              static_cast<int>(std::ceil(local.Bottom())) - top));

    surface->FillRect(barRect_, kTrackColor);

    const auto zero = static_cast<float>(ruler_->GetPixelFromValue(0.0));
    RectF bar = barRect_;
    if (value_ < 0.0f) {
        bar.top = zero;
        bar.height = static_cast<float>(ruler_->GetPixelFromValue(value_)) - zero;
    } else if (value_ > 0.0f) {
        const auto pixel = static_cast<float>(ruler_->GetPixelFromValue(value_));
        bar.top = pixel;
        bar.height = zero - pixel;
    } else {
        // Exactly 0, or a NaN: the zero line alone.
        bar.top = zero;
        bar.height = 1.0f;
    }
    surface->FillRect(bar, kBarColor);

    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    kvoui::pintel::PathP outline(supplier);
    kvoui::pintel::PenP pen(supplier, kvoui::ui::GetColor(kOutlineColorID), 1.0f);
    if (outline && pen) {
        kvoui::utils::FormRect(outline, RectF(barRect_.left + 0.5f, barRect_.top + 0.5f,
                                              barRect_.width - 1.0f, barRect_.height - 1.0f));
        surface->StrokePath(*outline, *pen);
    }
}

} // namespace oxcui::ui

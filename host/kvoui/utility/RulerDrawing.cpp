// A ruler drawn on its own, beside a meter or a slider, over the pixel range it was given (the
// ruler grid of the curve editors draws its rulers itself).
#include "kvoui/utility/RulerBase.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/pintel/Pintel.hpp"
#include "kvoui/ui/Theme.hpp"

namespace kvoui::utility {

double RulerBase::GetPixelFromValue(double value) const {
    const double f = ValueToFraction(value);
    if (!std::isfinite(f)) {
        return firstPixel_;
    }
    return firstPixel_ + f * static_cast<double>(secondPixel_ - firstPixel_);
}

void RulerBase::Draw(pintel::Pintel* context, const kvocore::geom::RectT<int>& rect) const {
    pintel::SurfaceInterface* surface = context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr || context->GetSupplier() == nullptr) {
        return;
    }
    const pintel::SupplierInterface* supplier = context->GetSupplier();
    const int span = std::abs(secondPixel_ - firstPixel_);
    if (span == 0) {
        return;
    }
    const pintel::ColorRGBA tickColor(0.7f, 1.0f);
    pintel::PenP pen(supplier, tickColor, 1.0f);
    pintel::FontP font(supplier, ui::GetFontName(0), u"", fontSize_);
    if (!pen) {
        return;
    }
    surface->Save();
    surface->ClipRect(pintel::RectF(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                    static_cast<float>(rect.width),
                                    static_cast<float>(rect.height)));
    const int maxTicks = std::max(2, span / (vertical_ ? 20 : 50));
    const std::vector<double> ticks = GetTickValues(maxTicks);
    // A tick line across the scale at `pixel`, from `start` to `end`.
    const auto tick = [&](double pixel, float start, float end) {
        const float p = std::floor(static_cast<float>(pixel)) + 0.5f;
        if (vertical_) {
            surface->DrawLine(pintel::PointF(start, p), pintel::PointF(end, p), *pen);
        } else {
            surface->DrawLine(pintel::PointF(p, start), pintel::PointF(p, end), *pen);
        }
    };
    for (std::size_t i = 0; i < ticks.size(); ++i) {
        const double pixel = GetPixelFromValue(ticks[i]);
        tick(pixel, majorStart_, majorEnd_);
        if (i + 1 < ticks.size()) {
            tick((pixel + GetPixelFromValue(ticks[i + 1])) * 0.5, minorStart_, minorEnd_);
        }
        if (!font) {
            continue;
        }
        const UTF16String text = FormatTickValue(ticks[i]);
        const float w = font->MeasureTextWidth(text);
        const float p = static_cast<float>(pixel);
        if (vertical_) {
            // Text near the tick start stands before the ticks, right-aligned against them.
            const float x = textNearTickStart_ ? std::min(majorStart_, minorStart_) - w - 2.0f
                                               : std::max(majorEnd_, minorEnd_) + 2.0f;
            if (hideTruncated_ && (x < rect.left || x + w > rect.Right())) {
                continue;
            }
            surface->DrawText(text, *font, tickColor,
                              pintel::PointF(x, p + font->GetAscent() * 0.5f));
        } else {
            const float y = textNearTickStart_
                                ? std::min(majorStart_, minorStart_) - 2.0f
                                : std::max(majorEnd_, minorEnd_) + font->GetAscent() + 2.0f;
            surface->DrawText(text, *font, tickColor, pintel::PointF(p - w * 0.5f, y));
        }
    }
    surface->Restore();
}

} // namespace kvoui::utility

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
    // ValueToFraction is virtual, so a logarithmic scale spaces its pixels by its own rule. The
    // signed pixel difference lets a range run backwards: from pixel 200 to 100, a fraction of
    // 0.25 gives 200 + 0.25 * -100 = 175.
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
    // The early returns all stand above this line, so the saved state is matched by the Restore at
    // the end and the clip does not outlast the call.
    surface->Save();
    surface->ClipRect(pintel::RectF(static_cast<float>(rect.left), static_cast<float>(rect.top),
                                    static_cast<float>(rect.width),
                                    static_cast<float>(rect.height)));
    // The texts stay inside `rect`, beside the ticks; positions run from the smaller pixel.
    const int minPixel = std::min(firstPixel_, secondPixel_);
    const float tickLow = std::min(majorStart_, minorStart_);
    const float tickHigh = std::max(majorEnd_, minorEnd_);
    RulerLabelSpace space;
    space.length = static_cast<float>(span);
    space.vertical = vertical_;
    // Positions in the space grow with the pixels, so a second pixel below the first puts the
    // second value at 0. The captions swap with it, keeping label1 beside the first value.
    space.reversed = secondPixel_ < firstPixel_;
    space.startCaption = space.reversed ? label2_ : label1_;
    space.endCaption = space.reversed ? label1_ : label2_;
    // The edges of `rect` as positions counted from the smaller pixel. With pixels 10 to 110 and a
    // rect from 0 to 120, low is -10 and high 110 on a length of 100, so end labels may overhang
    // the scale by 10 pixels.
    const float rectStart = static_cast<float>(vertical_ ? rect.top : rect.left) - minPixel;
    const float rectEnd =
        static_cast<float>(vertical_ ? rect.top + rect.height : rect.left + rect.width) - minPixel;
    space.low = rectStart;
    space.high = rectEnd;
    const float crossStart = static_cast<float>(vertical_ ? rect.left : rect.top);
    const float crossEnd =
        static_cast<float>(vertical_ ? rect.left + rect.width : rect.top + rect.height);
    space.across = std::max(0.0f, textNearTickStart_ ? tickLow - 2.0f - crossStart
                                                     : crossEnd - tickHigh - 2.0f);
    // A tick line across the scale at `position`, from `start` to `end`.
    const auto tick = [&](float position, float start, float end) {
        // Puts the one-pixel line on the middle of a pixel instead of across two: position 30.4
        // from pixel 10 is drawn at 40.5.
        const float p = std::floor(position + static_cast<float>(minPixel)) + 0.5f;
        if (vertical_) {
            surface->DrawLine(pintel::PointF(start, p), pintel::PointF(end, p), *pen);
        } else {
            surface->DrawLine(pintel::PointF(p, start), pintel::PointF(p, end), *pen);
        }
    };
    RulerLabelLayout layout;
    // Tick positions come out of the layout too, so without a font the loops below draw nothing.
    if (font) {
        layout = LayOutLabels(*font, space);
    }
    for (const RulerLabel& label : layout.labels) {
        tick(label.position, majorStart_, majorEnd_);
    }
    for (double v : layout.minorTicks) {
        tick(PositionInSpace(v, space), minorStart_, minorEnd_);
    }
    if (font) {
        const float ascent = font->GetAscent();
        // Captions join only after the tick loops, because they get a text but no tick.
        std::vector<RulerLabel> texts = layout.captions;
        texts.insert(texts.end(), layout.labels.begin(), layout.labels.end());
        for (const RulerLabel& label : texts) {
            const float start = label.start + static_cast<float>(minPixel);
            pintel::PointF origin;
            if (vertical_) {
                // Text near the tick start stands before the ticks, right-aligned against them.
                origin.x = textNearTickStart_ ? tickLow - 2.0f - label.across : tickHigh + 2.0f;
                origin.y = start + ascent;
            } else {
                origin.x = start;
                // The origin lies on the baseline: raised by the descent, the text's lower edge
                // ends 2 pixels before the ticks.
                origin.y = textNearTickStart_ ? tickLow - 2.0f - font->GetDescent()
                                              : tickHigh + 2.0f + ascent;
            }
            surface->DrawText(label.text, *font, tickColor, origin);
        }
    }
    surface->Restore();
}

} // namespace kvoui::utility

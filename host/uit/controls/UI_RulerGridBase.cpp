/*
 * Maps value pairs to pixels and back over two optional rulers, draws the grid with its labels,
 * and zooms the horizontal range with the wheel. The range members hold the state: each change
 * goes through SetCurrentRange, which copies it into the rulers and asks for a redraw. Drawing,
 * conversion and zooming all start from GetContentRect, so they agree on where the plot lies. A
 * missing ruler, or one that gives a non-finite result, is replaced by linear mapping over the
 * current range.
 */
#include "uit/controls/UI_RulerGridBase.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "kvoui/pintel/Handles.hpp"
#include "kvoui/ui/Theme.hpp"

namespace uit::controls {

namespace {

using kvoui::pintel::PointF;

// Between a ruler's texts and the plot (clear of a point handle at the plot's edge); minor ticks
// stand this far out into the strip.
constexpr float kHorizontalTextInset = 4.0f;
constexpr float kVerticalTextInset = 5.0f;
constexpr float kMinorTick = 3.0f;

// The fraction of `value` on `ruler`, falling back to a linear mapping of [first, second] where
// the ruler is missing or does not map the value.
double Fraction(const kvoui::utility::RulerBase* ruler, double first, double second, double value) {
    // A logarithmic ruler may have no finite fraction for a value such as 0; the finite check
    // below sends that case to the linear formula.
    if (ruler != nullptr) {
        const double f = ruler->ValueToFraction(value);
        if (std::isfinite(f)) {
            return f;
        }
    }
    // The range may run downwards: from 10 to 0, value 7.5 gives (7.5 - 10) / (0 - 10) = 0.25. An
    // empty range gives 0 instead of dividing by zero.
    const double span = second - first;
    return span != 0.0 ? (value - first) / span : 0.0;
}

// The reverse of Fraction, with the same fallback. The linear formula does not limit the fraction,
// so one outside 0 to 1 gives a value outside the range.
double Value(const kvoui::utility::RulerBase* ruler, double first, double second, double fraction) {
    if (ruler != nullptr) {
        const double v = ruler->FractionToValue(fraction);
        if (std::isfinite(v)) {
            return v;
        }
    }
    return first + fraction * (second - first);
}

} // namespace

UI_RulerGridBase::UI_RulerGridBase(RulerP horizontal, RulerP vertical)
    : horizontal_(std::move(horizontal)), vertical_(std::move(vertical)) {
    // Full and current range both start as the ruler's own. Without a ruler the defaults from the
    // class stay: 0 to 1 across, and 1 at the top down to 0.
    if (horizontal_) {
        hStart_ = fullHStart_ = horizontal_->GetFirstValue();
        hEnd_ = fullHEnd_ = horizontal_->GetSecondValue();
    }
    if (vertical_) {
        vStart_ = fullVTop_ = vertical_->GetFirstValue();
        vEnd_ = fullVBottom_ = vertical_->GetSecondValue();
    }
}

UI_RulerGridBase::~UI_RulerGridBase() = default;

void UI_RulerGridBase::SetRulers(RulerP horizontal, RulerP vertical) {
    horizontal_ = std::move(horizontal);
    vertical_ = std::move(vertical);
    // The control's current range wins over whatever range the new rulers came with; the full
    // range is left alone.
    ApplyRangeToRulers();
    UI_Invalidate();
}

void UI_RulerGridBase::SetRanges(double horizontalStart, double horizontalEnd, double verticalTop,
                                 double verticalBottom) {
    fullHStart_ = horizontalStart;
    fullHEnd_ = horizontalEnd;
    fullVTop_ = verticalTop;
    fullVBottom_ = verticalBottom;
    // The full range is stored before this virtual call, so an override that reads it sees the new
    // limits.
    SetCurrentRange(horizontalStart, horizontalEnd, verticalTop, verticalBottom);
}

void UI_RulerGridBase::SetCurrentRange(double horizontalStart, double horizontalEnd,
                                       double verticalStart, double verticalEnd) {
    // The range is taken as given, without a check against the full one; the wheel handler does
    // its own limiting before it calls this.
    hStart_ = horizontalStart;
    hEnd_ = horizontalEnd;
    vStart_ = verticalStart;
    vEnd_ = verticalEnd;
    ApplyRangeToRulers();
    UI_Invalidate();
}

void UI_RulerGridBase::ApplyRangeToRulers() {
    if (horizontal_) {
        // This changes the ruler object itself, which is held by a counted pointer, so other
        // holders of the same ruler see the new range too.
        horizontal_->SetValueRange(hStart_, hEnd_);
    }
    if (vertical_) {
        vertical_->SetValueRange(vStart_, vEnd_);
    }
}

UI_RulerGridBase::RectF UI_RulerGridBase::GetContentRect() const {
    const RectF bounds = UI_GetLocalRectF(false);
    const float left = outerFrame_ + verticalRulerWidth_;
    const float top = outerFrame_;
    // With the default margins, a control of 200 by 100 has its plot at (38, 4), 158 wide and 76
    // high. A control smaller than its margins gets size 0.
    const float width = std::max(0.0f, bounds.width - left - outerFrame_);
    const float height = std::max(0.0f, bounds.height - top - outerFrame_ - horizontalRulerHeight_);
    return RectF(left, top, width, height);
}

double UI_RulerGridBase::HorizontalFraction(double value) const {
    return Fraction(horizontal_.get(), hStart_, hEnd_, value);
}

double UI_RulerGridBase::VerticalFraction(double value) const {
    return Fraction(vertical_.get(), vStart_, vEnd_, value);
}

kvocore::geom::PointT<double>
UI_RulerGridBase::GetPixelForCoordinatePair(const std::pair<double, double>& c) const {
    const RectF r = GetContentRect();
    // The result is neither rounded nor limited to the plot. Vertical fractions grow downwards
    // because the vertical range starts at the top.
    return {r.left + HorizontalFraction(c.first) * r.width,
            r.top + VerticalFraction(c.second) * r.height};
}

std::pair<double, double>
UI_RulerGridBase::GetCoordinatePairForPixel(const kvocore::geom::PointT<double>& p) const {
    const RectF r = GetContentRect();
    // A plot without width or height maps each pixel to the start of that axis, which avoids a
    // division by zero.
    const double fx = r.width > 0.0f ? (p.x - r.left) / r.width : 0.0;
    const double fy = r.height > 0.0f ? (p.y - r.top) / r.height : 0.0;
    return {Value(horizontal_.get(), hStart_, hEnd_, fx),
            Value(vertical_.get(), vStart_, vEnd_, fy)};
}

void UI_RulerGridBase::UI_Draw(kvoui::pintel::Pintel* context) const {
    UI_InteractiveControlView::UI_Draw(context);
    kvoui::pintel::SurfaceInterface* surface =
        context != nullptr ? context->GetSurfacePtr() : nullptr;
    if (surface == nullptr) {
        return;
    }
    const kvoui::pintel::SupplierInterface* supplier = context->GetSupplier();
    const RectF r = GetContentRect();
    surface->FillRect(RectF(outerFrame_, r.top, verticalRulerWidth_, r.height), rulerBackground_);
    surface->FillRect(RectF(r.left, r.Bottom(), r.width, horizontalRulerHeight_), rulerBackground_);

    kvoui::pintel::PenP gridPen(supplier, gridColor_, 1.0f);
    const kvoui::pintel::ColorRGBA textColor(0.8f, 1.0f);
    // Without a pen or a plot area the grid and texts are left out, but DrawContent below is still
    // called.
    if (gridPen && r.width > 0.0f && r.height > 0.0f) {
        if (horizontal_) {
            DrawHorizontalRuler(*surface, supplier, *gridPen, textColor);
        }
        if (vertical_) {
            DrawVerticalRuler(*surface, supplier, *gridPen, textColor);
        }
        if (linearReference_) {
            surface->DrawLine(PointF(r.left, r.Bottom()), PointF(r.Right(), r.top), *gridPen);
        }
    }
    // Save and Restore keep the clip to the derived control's content, so it does not affect later
    // drawing.
    surface->Save();
    surface->ClipRect(GetDrawingArea());
    DrawContent(context);
    surface->Restore();
}

UI_RulerGridBase::RectF UI_RulerGridBase::GetDrawingArea() const {
    return GetContentRect();
}

void UI_RulerGridBase::DrawHorizontalRuler(kvoui::pintel::SurfaceInterface& surface,
                                           const kvoui::pintel::SupplierInterface* supplier,
                                           const kvoui::pintel::PenInterface& gridPen,
                                           const kvoui::pintel::ColorRGBA& textColor) const {
    // The ruler is used unchecked here and in DrawVerticalRuler; UI_Draw calls each one after
    // testing its pointer.
    kvoui::pintel::FontP font(supplier, kvoui::ui::GetFontName(0), u"", horizontal_->GetFontSize());
    if (!font) {
        return;
    }
    const RectF r = GetContentRect();
    // The labels stay in the ruler's strip below the plot; the second caption ends it.
    kvoui::utility::RulerLabelSpace space;
    space.length = r.width;
    space.high = r.width;
    // By default this leaves 16 - 4 = 12 pixels of height for the texts.
    space.across = horizontalRulerHeight_ - kHorizontalTextInset;
    space.endCaption = hLabel2_;
    const kvoui::utility::RulerLabelLayout layout = horizontal_->LayOutLabels(*font, space);
    for (const kvoui::utility::RulerLabel& label : layout.labels) {
        // Lines sit on pixel centres to stay sharp: left 38 and position 39.6 give floor(77.6) +
        // 0.5 = 77.5.
        const float x = std::floor(r.left + label.position) + 0.5f;
        surface.DrawLine(PointF(x, r.top), PointF(x, r.Bottom()), gridPen);
    }
    if (hMinorTicks_) {
        for (double v : layout.minorTicks) {
            // Minor ticks come as ruler values, not positions, so they are converted with the same
            // space that the labels were laid out in.
            const float x = std::floor(r.left + horizontal_->PositionInSpace(v, space)) + 0.5f;
            surface.DrawLine(PointF(x, r.Bottom()), PointF(x, r.Bottom() + kMinorTick), gridPen);
        }
    }
    const float baseline = r.Bottom() + kHorizontalTextInset + font->GetAscent();
    for (const auto* texts : {&layout.captions, &layout.labels}) {
        for (const kvoui::utility::RulerLabel& label : *texts) {
            surface.DrawText(label.text, *font, textColor, PointF(r.left + label.start, baseline));
        }
    }
    // The first caption names the axis, in the corner before the ruler's first value.
    const float width = hLabel1_.empty() ? 0.0f : font->MeasureTextWidth(hLabel1_);
    // With the plot at 38 the caption has 33 pixels of room; a wider one is left out whole.
    if (width > 0.0f && width <= r.left - kVerticalTextInset) {
        surface.DrawText(hLabel1_, *font, textColor,
                         PointF(r.left - kVerticalTextInset - width, baseline));
    }
}

void UI_RulerGridBase::DrawVerticalRuler(kvoui::pintel::SurfaceInterface& surface,
                                         const kvoui::pintel::SupplierInterface* supplier,
                                         const kvoui::pintel::PenInterface& gridPen,
                                         const kvoui::pintel::ColorRGBA& textColor) const {
    kvoui::pintel::FontP font(supplier, kvoui::ui::GetFontName(0), u"", vertical_->GetFontSize());
    if (!font) {
        return;
    }
    const RectF r = GetContentRect();
    // The labels stay beside the plot, right-aligned against it (the longest may reach into
    // the outer frame); the captions stand at the top and the bottom.
    kvoui::utility::RulerLabelSpace space;
    space.length = r.height;
    space.high = r.height;
    // With the plot at 38 this allows texts 32 wide; the widest then starts at 38 - 5 - 32 = 1,
    // just inside the control.
    space.across = r.left - kVerticalTextInset - 1.0f;
    space.vertical = true;
    space.startCaption = vLabel1_;
    space.endCaption = vLabel2_;
    const kvoui::utility::RulerLabelLayout layout = vertical_->LayOutLabels(*font, space);
    for (const kvoui::utility::RulerLabel& label : layout.labels) {
        const float y = std::floor(r.top + label.position) + 0.5f;
        surface.DrawLine(PointF(r.left, y), PointF(r.Right(), y), gridPen);
    }
    if (vMinorTicks_) {
        for (double v : layout.minorTicks) {
            const float y = std::floor(r.top + vertical_->PositionInSpace(v, space)) + 0.5f;
            surface.DrawLine(PointF(r.left - kMinorTick, y), PointF(r.left, y), gridPen);
        }
    }
    for (const auto* texts : {&layout.captions, &layout.labels}) {
        for (const kvoui::utility::RulerLabel& label : *texts) {
            // Subtracting the text's extent across the strip aligns it right. Its start is the top
            // edge, so the ascent is added to reach the baseline.
            surface.DrawText(label.text, *font, textColor,
                             PointF(r.left - kVerticalTextInset - label.across,
                                    r.top + label.start + font->GetAscent()));
        }
    }
}

void UI_RulerGridBase::DrawContent(kvoui::pintel::Pintel* /*context*/) const {}

void UI_RulerGridBase::UI_SizeChanged(const RectF& rect) {
    UI_InteractiveControlView::UI_SizeChanged(rect);
    UI_Invalidate();
}

bool UI_RulerGridBase::UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) {
    if (event.type != kvoui::ui::UI_MouseEvent::Type::kWheel || !zooming_ || UI_IsDisabled()) {
        return false;
    }
    const RectF r = GetContentRect();
    if (!(r.width > 0.0f) || event.wheelDelta == 0.0f) {
        return false;
    }
    // A pointer beside the plot, for example over the vertical labels, zooms about the nearest
    // edge.
    const double f =
        std::clamp((event.position.x - r.left) / static_cast<double>(r.width), 0.0, 1.0);
    // The factors are reciprocal (0.8 * 1.25 = 1), so one step in and one step out at the same
    // spot cancel unless the full range cuts in.
    const double factor = event.wheelDelta > 0.0f ? 0.8 : 1.25;
    // Working in fractions keeps the value under the pointer in place. On a linear range 0 to 100
    // with f = 0.25 and factor 0.8, the fractions 0.05 and 0.85 give 5 to 85, and 25 is still a
    // quarter of the way along.
    double start = Value(horizontal_.get(), hStart_, hEnd_, f - f * factor);
    double end = Value(horizontal_.get(), hStart_, hEnd_, f + (1.0 - f) * factor);
    // Never beyond the full range.
    const double lo = std::min(fullHStart_, fullHEnd_);
    // The full range may be reversed, while std::clamp needs its lower bound first.
    const double hi = std::max(fullHStart_, fullHEnd_);
    start = std::clamp(start, lo, hi);
    end = std::clamp(end, lo, hi);
    // Equal ends or a NaN fail both comparisons; the old range then stays, though the event still
    // counts as handled.
    if (!(start < end) && !(start > end)) {
        return true;
    }
    SetCurrentRange(start, end, vStart_, vEnd_);
    return true;
}

} // namespace uit::controls

// The edit number's ruler: its place beside the slider's track, and its ticks and texts, laid out
// with the metrics of the font they are drawn in so that only texts that fit are shown.
#include "uit/controls/UI_EditNumber.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>
#include <typeinfo>

#include "kvoui/controls/ControlDrawing.hpp"
#include "kvoui/ui/Theme.hpp"

namespace uit::controls {

namespace drawing = kvoui::controls::drawing;
using kvoui::utility::RulerLabel;
using kvoui::utility::RulerLabelLayout;

namespace {
// A major tick stands this far out from the track; a minor tick is one pixel shorter.
constexpr float kTickLength = 3.0f;
// Between the ticks and the texts of a vertical ruler.
constexpr float kTextGap = 2.0f;
// Between the track and the field beside it.
constexpr float kFieldGap = 6.0f;
// Texts of a vertical ruler may reach this far beyond the track's ends.
constexpr float kVerticalOverhang = 2.0f;
} // namespace

boost::intrusive_ptr<kvoui::pintel::FontInterface>
UI_EditNumber::GetRulerFont(const kvoui::pintel::SupplierInterface* supplier) const {
    if (supplier == nullptr) {
        supplier = UI_GetDrawSupplier();
    }
    if (supplier == nullptr || !ruler_) {
        return nullptr;
    }
    const float size = ruler_->GetFontSize() > 0.0f ? ruler_->GetFontSize() : 9.0f;
    return supplier->CreateFont(kvoui::ui::GetFontName(0), u"", size);
}

bool UI_EditNumber::HasRulerTicks(bool leftTop) const {
    if (!ruler_ || !slider_) {
        return false;
    }
    return rulerPlacement_ == kRulerBoth ||
           rulerPlacement_ == (leftTop ? kRulerLeftTop : kRulerRightBottom);
}

bool UI_EditNumber::HasRulerText(bool leftTop) const {
    return ruler_ && slider_ &&
           rulerTextPlacement_ == (leftTop ? kRulerTextLeftTop : kRulerTextRightBottom);
}

UI_EditNumber::RulerRows UI_EditNumber::GetRulerRows() const {
    RulerRows rows;
    if (!ruler_ || !slider_) {
        return rows;
    }
    float textHeight = ruler_->GetFontSize() * 1.2f;
    // The height of a line of the ruler's font, kept for the supplier and size it was measured
    // with: the control is laid out and measured again and again with the same.
    const kvoui::pintel::SupplierInterface* supplier = UI_GetDrawSupplier();
    const float size = ruler_->GetFontSize();
    RulerLineHeight& kept = rulerLineHeight_;
    if (supplier == nullptr || kept.supplier != supplier || kept.size != size) {
        kept.supplier = supplier;
        kept.size = size;
        kept.fromFont = false;
        if (const auto font = GetRulerFont(supplier)) {
            kept.fromFont = true;
            kept.height = std::ceil(font->GetAscent() + font->GetDescent());
        }
    }
    if (kept.fromFont) {
        textHeight = kept.height;
    }
    rows.topTicks = HasRulerTicks(true) ? kTickLength : 0.0f;
    rows.bottomTicks = HasRulerTicks(false) ? kTickLength : 0.0f;
    rows.topText = HasRulerText(true) ? textHeight : 0.0f;
    rows.bottomText = HasRulerText(false) ? textHeight : 0.0f;
    return rows;
}

void UI_EditNumber::GetRulerColumns(float length, float& left, float& right) const {
    left = HasRulerTicks(true) ? kTickLength : 0.0f;
    right = HasRulerTicks(false) ? kTickLength : 0.0f;
    if (!HasRulerText(true) && !HasRulerText(false)) {
        return;
    }
    // As wide as the widest text that the ruler shows over the length.
    float width = 25.0f;
    if (const auto font = GetRulerFont()) {
        if (!RulerTextWidthKept(*font, length, width)) {
            width = 0.0f;
            const RulerLabelLayout layout =
                LayOutRuler(*font, length, -kVerticalOverhang, length + kVerticalOverhang, 0.0f);
            for (const auto* texts : {&layout.captions, &layout.labels}) {
                for (const RulerLabel& label : *texts) {
                    width = std::max(width, std::ceil(label.across));
                }
            }
            KeepRulerTextWidth(font, length, width);
        }
    }
    (HasRulerText(true) ? left : right) += kTextGap + width;
}

namespace {
// The rulers whose texts depend on nothing but the settings `RulerTextWidth` keeps.
bool IsPlainRuler(const kvoui::utility::RulerBase& ruler) {
    return typeid(ruler) == typeid(kvoui::utility::LinearRuler) ||
           typeid(ruler) == typeid(kvoui::utility::LogarithmicRuler);
}
} // namespace

UI_EditNumber::RulerTextWidth
UI_EditNumber::RulerTextWidthKey(const boost::intrusive_ptr<kvoui::pintel::FontInterface>& font,
                                 float length) const {
    RulerTextWidth key;
    key.font = font;
    key.ruler = ruler_;
    key.length = length;
    key.vertical = vertical_;
    key.first = ruler_->GetFirstValue();
    key.second = ruler_->GetSecondValue();
    key.stepFactor = ruler_->GetStepFactor();
    key.hideTruncated = ruler_->GetHideTruncatedStrings();
    if (const auto* log = dynamic_cast<const kvoui::utility::LogarithmicRuler*>(ruler_.get())) {
        key.logStep = log->GetLogStep();
        key.logSeed = log->GetLogSeed();
    }
    key.startCaption = !rulerLabel1_.empty() ? rulerLabel1_ : ruler_->GetLabel1();
    key.endCaption = !rulerLabel2_.empty() ? rulerLabel2_ : ruler_->GetLabel2();
    return key;
}

struct UI_EditNumber::RecentRulerTextWidths {
    static constexpr std::size_t kCount = 4;
    RulerTextWidth widths[kCount];
    std::size_t next = 0;
};

UI_EditNumber::RecentRulerTextWidths& UI_EditNumber::RecentRulerTexts() {
    static thread_local RecentRulerTextWidths recent;
    return recent;
}

bool UI_EditNumber::SameRulerTexts(const RulerTextWidth& kept,
                                   const kvoui::pintel::FontInterface& font, float length) const {
    if (kept.font.get() != &font || !kept.ruler || typeid(*kept.ruler) != typeid(*ruler_)) {
        return false;
    }
    const auto same = [](double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    const auto* log = dynamic_cast<const kvoui::utility::LogarithmicRuler*>(ruler_.get());
    return same(kept.length, length) && kept.vertical == vertical_ &&
           same(kept.first, ruler_->GetFirstValue()) &&
           same(kept.second, ruler_->GetSecondValue()) &&
           same(kept.stepFactor, ruler_->GetStepFactor()) &&
           kept.hideTruncated == ruler_->GetHideTruncatedStrings() &&
           (log == nullptr ||
            (same(kept.logStep, log->GetLogStep()) && same(kept.logSeed, log->GetLogSeed()))) &&
           kept.startCaption == (!rulerLabel1_.empty() ? rulerLabel1_ : ruler_->GetLabel1()) &&
           kept.endCaption == (!rulerLabel2_.empty() ? rulerLabel2_ : ruler_->GetLabel2());
}

bool UI_EditNumber::RulerTextWidthKept(const kvoui::pintel::FontInterface& font, float length,
                                       float& width) const {
    // A vertical ruler is measured at every layout with the settings it had at the last one;
    // its labels are laid out again only when one of the settings they depend on changed. The
    // texts of a plain ruler depend on nothing else: a width another control of the thread
    // kept for the same settings (its ruler of the same kind) serves as well.
    if (!IsPlainRuler(*ruler_)) {
        return false;
    }
    if (rulerTextWidth_ && rulerTextWidth_->ruler == ruler_ &&
        SameRulerTexts(*rulerTextWidth_, font, length)) {
        width = rulerTextWidth_->width;
        return true;
    }
    for (const RulerTextWidth& kept : RecentRulerTexts().widths) {
        if (SameRulerTexts(kept, font, length)) {
            width = kept.width;
            rulerTextWidth_ = std::make_unique<RulerTextWidth>(kept);
            rulerTextWidth_->ruler = ruler_;
            return true;
        }
    }
    return false;
}

void UI_EditNumber::KeepRulerTextWidth(
    const boost::intrusive_ptr<kvoui::pintel::FontInterface>& font, float length,
    float width) const {
    if (!IsPlainRuler(*ruler_)) {
        rulerTextWidth_.reset();
        return;
    }
    rulerTextWidth_ = std::make_unique<RulerTextWidth>(RulerTextWidthKey(font, length));
    rulerTextWidth_->width = width;
    RecentRulerTextWidths& recent = RecentRulerTexts();
    recent.widths[recent.next] = *rulerTextWidth_;
    recent.next = (recent.next + 1) % RecentRulerTextWidths::kCount;
}

RulerLabelLayout UI_EditNumber::LayOutRuler(const kvoui::pintel::FontInterface& font, float length,
                                            float low, float high, float across) const {
    kvoui::utility::RulerLabelSpace space;
    space.length = length;
    space.low = low;
    space.high = high;
    space.across = across;
    space.vertical = vertical_;
    space.startCaption = !rulerLabel1_.empty() ? rulerLabel1_ : ruler_->GetLabel1();
    space.endCaption = !rulerLabel2_.empty() ? rulerLabel2_ : ruler_->GetLabel2();
    if (!HasRulerText(true) && !HasRulerText(false)) {
        // Ticks only: the layout still says where the labelled values would be.
        space.startCaption.clear();
        space.endCaption.clear();
    }
    return ruler_->LayOutLabels(font, space);
}

void UI_EditNumber::DrawHorizontalRuler(kvoui::pintel::Pintel* context, const RectF& track,
                                        bool enabled) const {
    const auto font = GetRulerFont(context->GetSupplier());
    if (!font || !(track.width > 0.0f)) {
        return;
    }
    // The texts may reach beyond the track's ends, within the frame, but not under the field
    // and unit beside it.
    const RectF own = UI_GetLocalRectF(false);
    const float high = hotText_ || !unit_.empty()
                           ? std::min(track.width + kFieldGap, own.width - track.left)
                           : own.width - track.left;
    const RulerLabelLayout layout = LayOutRuler(*font, track.width, -track.left, high, 0.0f);
    const kvoui::pintel::ColorRGBA lines = drawing::FrameColor(enabled);
    for (bool top : {true, false}) {
        if (!HasRulerTicks(top)) {
            continue;
        }
        // A line along the track's edge with the ticks standing out from it.
        const float edge = top ? track.top : track.Bottom();
        const float out = top ? -1.0f : 1.0f;
        drawing::Line(context, track.left, edge, track.Right(), edge, lines);
        for (const RulerLabel& label : layout.labels) {
            const float x = track.left + label.position;
            drawing::Line(context, x, edge, x, edge + out * kTickLength, lines);
        }
        for (double v : layout.minorTicks) {
            kvoui::utility::RulerLabelSpace space;
            space.length = track.width;
            const float x = track.left + ruler_->PositionInSpace(v, space);
            drawing::Line(context, x, edge, x, edge + out * (kTickLength - 1.0f), lines);
        }
    }
    if (!HasRulerText(true) && !HasRulerText(false)) {
        return;
    }
    kvoui::pintel::SurfaceInterface* surface = context->GetSurfacePtr();
    const RulerRows rows = GetRulerRows();
    const float baseline = HasRulerText(true)
                               ? track.top - rows.topTicks - font->GetDescent()
                               : track.Bottom() + rows.bottomTicks + font->GetAscent();
    const kvoui::pintel::ColorRGBA color = drawing::TextColor(enabled);
    for (const auto* texts : {&layout.captions, &layout.labels}) {
        for (const RulerLabel& label : *texts) {
            surface->DrawText(label.text, *font, color, {track.left + label.start, baseline});
        }
    }
}

void UI_EditNumber::DrawVerticalRuler(kvoui::pintel::Pintel* context, bool enabled) const {
    const auto font = GetRulerFont(context->GetSupplier());
    const RectF& track = sliderRect_;
    if (!font || !(track.height > 0.0f)) {
        return;
    }
    float left = 0.0f, right = 0.0f;
    GetRulerColumns(track.height, left, right);
    const bool textLeft = HasRulerText(true);
    const float column = textLeft ? left : right;
    const float across = std::max(0.0f, column - kTickLength - kTextGap);
    const RulerLabelLayout layout = LayOutRuler(*font, track.height, -kVerticalOverhang,
                                                track.height + kVerticalOverhang, across);
    const kvoui::pintel::ColorRGBA lines = drawing::FrameColor(enabled);
    for (bool leftSide : {true, false}) {
        if (!HasRulerTicks(leftSide)) {
            continue;
        }
        const float edge = leftSide ? track.left : track.Right();
        const float out = leftSide ? -1.0f : 1.0f;
        drawing::Line(context, edge, track.top, edge, track.Bottom(), lines);
        for (const RulerLabel& label : layout.labels) {
            const float y = track.top + label.position;
            drawing::Line(context, edge, y, edge + out * kTickLength, y, lines);
        }
        for (double v : layout.minorTicks) {
            kvoui::utility::RulerLabelSpace space;
            space.length = track.height;
            const float y = track.top + ruler_->PositionInSpace(v, space);
            drawing::Line(context, edge, y, edge + out * (kTickLength - 1.0f), y, lines);
        }
    }
    if (!textLeft && !HasRulerText(false)) {
        return;
    }
    kvoui::pintel::SurfaceInterface* surface = context->GetSurfacePtr();
    const kvoui::pintel::ColorRGBA color = drawing::TextColor(enabled);
    const float ticksLeft = HasRulerTicks(true) ? kTickLength : 0.0f;
    const float ticksRight = HasRulerTicks(false) ? kTickLength : 0.0f;
    for (const auto* texts : {&layout.captions, &layout.labels}) {
        for (const RulerLabel& label : *texts) {
            // Left of the track the texts are right-aligned against the ticks.
            const float x = textLeft ? track.left - ticksLeft - kTextGap - label.across
                                     : track.Right() + ticksRight + kTextGap;
            surface->DrawText(label.text, *font, color,
                              {x, track.top + label.start + font->GetAscent()});
        }
    }
}

} // namespace uit::controls

/*
 * Measures texts along a ruler and decides which can stand there without crowding one another.
 * Make and MakeCaption only compute a box; it counts against later texts once Place has recorded
 * it, and IsClear compares with the recorded boxes alone. Captions therefore have to be placed
 * before the values that must avoid them, and a caller trying another set of labels first drops
 * the previous ones with Unplace.
 */
#include "kvoui/utility/RulerLabels.hpp"

#include <cmath>
#include <limits>

#include "kvoui/pintel/DrawingInterfaces.hpp"

namespace kvoui::utility {

namespace {
// Rounding slack: boxes computed from the same numbers in another order may differ by this.
constexpr float kSlack = 0.01f;
} // namespace

// The font is held by reference and must outlive the fitter, while the space is copied. The gap is
// fixed here: an ascent of 9 and a descent of 3 give 3 pixels on a vertical ruler.
RulerLabelFitter::RulerLabelFitter(const pintel::FontInterface& font, const RulerLabelSpace& space,
                                   bool hideTruncated)
    : font_(font), space_(space), hideTruncated_(hideTruncated) {
    gap_ = space.vertical ? 0.25f * (font.GetAscent() + font.GetDescent())
                          : 2.0f * font.MeasureTextWidth(u"0");
}

float RulerLabelFitter::AlongSize(const UTF16String& text, float& across) const {
    const float width = font_.MeasureTextWidth(text);
    const float height = font_.GetAscent() + font_.GetDescent();
    across = space_.vertical ? width : height;
    return space_.vertical ? height : width;
}

RulerLabelFitter::Fit RulerLabelFitter::Make(double value, const UTF16String& text, float position,
                                             RulerLabel& out) const {
    if (text.empty() || !std::isfinite(position)) {
        return Fit::kHidden;
    }
    float across = 0.0f;
    const float size = AlongSize(text, across);
    // RulerBase::LayOutLabels gives up the whole level on kTooBig, but leaves out just the one
    // value on kHidden.
    if (space_.across > 0.0f && across > space_.across + kSlack) {
        return Fit::kTooBig;
    }
    if (size > space_.high - space_.low + kSlack) {
        return Fit::kHidden;
    }
    float start = position - size * 0.5f;
    // Into the space, moving inward; with truncated texts hidden, never off the tick.
    float shift = 0.0f;
    if (start < space_.low) {
        shift = space_.low - start;
    } else if (start + size > space_.high) {
        shift = space_.high - (start + size);
    }
    // A text 20 long at position 4 with low 0 starts at -6 and shifts by 6, within its half of 10;
    // at position -3 it would need 13 and is hidden.
    if (hideTruncated_ && std::abs(shift) > size * 0.5f + kSlack) {
        return Fit::kHidden;
    }
    start += shift;
    out.value = value;
    out.text = text;
    // Stays at the tick even when the box was shifted; RulerBase detects a moved label by
    // comparing it with the box's middle.
    out.position = position;
    out.start = start;
    out.end = start + size;
    out.across = across;
    out.caption = false;
    return Fit::kShown;
}

void RulerLabelFitter::PlaceCaptions(std::vector<RulerLabel>& captions) {
    RulerLabel caption;
    if (MakeCaption(space_.startCaption, false, caption)) {
        Place(caption);
        captions.push_back(caption);
    }
    if (MakeCaption(space_.endCaption, true, caption) && IsClear(caption)) {
        Place(caption);
        captions.push_back(caption);
    }
}

bool RulerLabelFitter::MakeCaption(const UTF16String& text, bool atEnd, RulerLabel& out) const {
    if (text.empty()) {
        return false;
    }
    float across = 0.0f;
    const float size = AlongSize(text, across);
    const float start = atEnd ? space_.length - size : 0.0f;
    if ((space_.across > 0.0f && across > space_.across + kSlack) || start < space_.low - kSlack ||
        start + size > space_.high + kSlack) {
        return false;
    }
    out.value = std::numeric_limits<double>::quiet_NaN();
    out.text = text;
    out.position = atEnd ? space_.length : 0.0f;
    out.start = start;
    out.end = start + size;
    out.across = across;
    out.caption = true;
    return true;
}

bool RulerLabelFitter::IsClear(const RulerLabel& label, std::size_t first, std::size_t last) const {
    for (std::size_t i = first; i < last && i < placed_.size(); ++i) {
        const RulerLabel& other = placed_[i];
        // With a gap of 10 and a box ending at 20, a label starting at 30 is clear and one
        // starting at 25 is not.
        if (label.start < other.end + gap_ - kSlack && other.start < label.end + gap_ - kSlack) {
            return false;
        }
    }
    return true;
}

} // namespace kvoui::utility

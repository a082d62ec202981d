#pragma once

#include <vector>

#include "kvocore/UTF16String.hpp"

namespace kvoui::pintel {
class FontInterface;
}

namespace kvoui::utility {

/// One text along a ruler: the label of a value, or one of the ruler's end captions. Positions
/// are pixels along the ruler, from 0 (where it starts) to its length.
struct RulerLabel {
    double value = 0.0; ///< the value labelled (NaN for a caption)
    UTF16String text;
    float position = 0.0f; ///< where the value's tick stands (a caption: the end it belongs to)
    float start = 0.0f;    ///< where the text's box begins along the ruler
    float end = 0.0f;      ///< where the box ends
    float across = 0.0f;   ///< the box's size across the ruler: a text's height on a horizontal
                           ///< ruler, its width on a vertical one
    bool caption = false;
};

/// The room a ruler's texts have, and the captions to put at its ends.
struct RulerLabelSpace {
    float length = 0.0f;      ///< pixels from the ruler's start to its end
    float low = 0.0f;         ///< no box begins before this position (it may lie before the start)
    float high = 0.0f;        ///< nor ends after this one (it may lie beyond the end)
    float across = 0.0f;      ///< the room across the ruler for one text; 0 for no limit
    bool vertical = false;    ///< texts follow each other down by their height, not their width
    bool reversed = false;    ///< the first value stands at `length` and the second at 0
    UTF16String startCaption; ///< a text aligned to the start (position 0), such as "Slow"
    UTF16String endCaption;   ///< a text aligned to the end (position `length`), such as "Fast"
};

/// What a ruler shows in a space: the captions that fit, the labels (in order along the ruler)
/// and the ticks without a label between them.
struct RulerLabelLayout {
    std::vector<RulerLabel> captions;
    std::vector<RulerLabel> labels;
    std::vector<double> minorTicks;
    int level = -1; ///< the level of label values shown (`RulerBase::GetLabelValues`); -1: none
};

/// Fits texts along a ruler with the metrics of the font they are drawn in: a text's box is as
/// long as the text is wide (high, on a vertical ruler), stays within the space, and keeps a gap
/// from every text placed before it: the width of two digits along a horizontal ruler, a
/// quarter of the text height along a vertical one.
class RulerLabelFitter {
public:
    /// How a text fares in the space.
    enum class Fit {
        kShown,  ///< it has a box (moved inward as far as the space needs)
        kHidden, ///< it cannot stand by its tick: outside the space, or it would leave the
                 ///< tick altogether while truncated texts are hidden
        kTooBig, ///< wider (or higher) across the ruler than the room there
    };

    /// `hideTruncated`: a text at the edge of the space may move inward only by half its size
    /// (so that it still stands over its tick); one that would have to move further is hidden.
    RulerLabelFitter(const pintel::FontInterface& font, const RulerLabelSpace& space,
                     bool hideTruncated);

    /// The box of `text` centred on `position`, in `out`.
    Fit Make(double value, const UTF16String& text, float position, RulerLabel& out) const;
    /// The box of a caption aligned to the start (`atEnd` false) or the end of the ruler; false
    /// when it does not fit the space.
    bool MakeCaption(const UTF16String& text, bool atEnd, RulerLabel& out) const;
    /// Places the space's start caption and then its end caption where it keeps clear of the
    /// start one, adding each placed one to `captions`. Captions stand before any value.
    void PlaceCaptions(std::vector<RulerLabel>& captions);
    /// Whether `label` keeps the gap from every text placed so far (or from those placed
    /// `first` to before `last`).
    bool IsClear(const RulerLabel& label) const { return IsClear(label, 0, placed_.size()); }
    bool IsClear(const RulerLabel& label, std::size_t first, std::size_t last) const;
    void Place(const RulerLabel& label) { placed_.push_back(label); }
    void Unplace(std::size_t count) { placed_.resize(count); }
    std::size_t GetPlacedCount() const { return placed_.size(); }
    float GetGap() const { return gap_; }

private:
    float AlongSize(const UTF16String& text, float& across) const;

    const pintel::FontInterface& font_;
    RulerLabelSpace space_;
    bool hideTruncated_;
    float gap_;
    std::vector<RulerLabel> placed_;
};

} // namespace kvoui::utility

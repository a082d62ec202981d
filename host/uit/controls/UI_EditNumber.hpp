#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include "kvoui/controls/UI_HotTextNumber.hpp"
#include "kvoui/pintel/DrawingInterfaces.hpp"
#include "kvoui/utility/RulerBase.hpp"

namespace uit::controls {

/// A number edited with a slider and a hot-text field, with an optional label, a unit and a
/// ruler along the slider: its ticks on one side of the track or both, its texts (the values
/// that fit, and captions at its ends) on one side or none. A drag on the slider (or `UI_UserDrag`)
/// reports interactive changes of kind 0, 1 per step, and 2 at the end; typing a value
/// (`UI_UserType`) reports kind 0 and then 2. User input must lie in the range when the range is
/// not empty (min < max).
class UI_EditNumber : public kvoui::controls::UI_InteractiveControlView {
public:
    using RectF = kvoui::pintel::RectF;

    /// Where the ruler's ticks go ("rulerPlacement") and where its texts go
    /// ("rulerTextPlacement"): above or left of the track, below or right of it.
    enum RulerPlacement { kRulerLeftTop = 0, kRulerRightBottom = 1, kRulerBoth = 2 };
    enum RulerTextPlacement {
        kRulerTextNone = 0,
        kRulerTextLeftTop = 1,
        kRulerTextRightBottom = 2
    };

    UI_EditNumber();
    /// The flags choose the parts shown: a slider, a hot-text field, an inline control (which
    /// shows its label on its own line), a label column; `sliderKnob` the knob's look.
    UI_EditNumber(bool slider, bool hotText, bool useInline, bool useLabel, int sliderKnob);
    /// Asks the constructor to leave the parts unlaid out.
    struct WithoutLayout {};
    /// The same, without laying the parts out: for a builder that takes a `LayoutHold` and
    /// applies a setting that lays out (which marks the layout) before anything reads the parts,
    /// so that the layout made at once would only be replaced.
    UI_EditNumber(bool slider, bool hotText, bool useInline, bool useLabel, int sliderKnob,
                  WithoutLayout);

    void SetValue(double value) override;
    /// The range alone, as the base class sets it (the parts are not laid out again); a layout
    /// still marked is laid out first, with the range it was marked with.
    void SetMinValue(double min) override;
    void SetMaxValue(double max) override;
    void SetMinMaxValue(double min, double max, double /*unused*/ = 0.0);
    void SetIncrement(double increment) { increment_ = increment; }
    double GetIncrement() const { return increment_; }
    void SetDigits(unsigned digits) {
        LayOutHeld();
        digits_ = digits;
    }
    unsigned GetDigits() const { return digits_; }
    void SetDecimalPlaces(unsigned places) {
        LayOutHeld();
        decimalPlaces_ = places;
        UI_Invalidate();
    }
    unsigned GetDecimalPlaces() const { return decimalPlaces_; }
    void SetUnitLabel(const UTF16String& unit) {
        LayOutHeld();
        unit_ = unit;
        UI_Invalidate();
    }
    const UTF16String& GetUnitLabel() const { return unit_; }
    void SetUnitLabelLength(unsigned length) {
        LayOutHeld();
        unitLength_ = length;
    }
    void SetLabel(const UTF16String& label) {
        LayOutHeld();
        label_ = label;
        UI_Invalidate();
    }
    const UTF16String& GetLabel() const { return label_; }
    void SetUseLabel(bool on) {
        LayOutHeld();
        useLabel_ = on;
    }
    bool GetUseLabel() const { return useLabel_; }
    void SetUseInline(bool on) {
        LayOutHeld();
        useInline_ = on;
    }
    bool GetUseInline() const { return useInline_; }
    void SetLogarithmic(bool on) { logarithmic_ = on; }
    bool GetLogarithmic() const { return logarithmic_; }
    void SetLogSeed(double seed) { logSeed_ = seed; }
    void SetLogStep(double step) { logStep_ = step; }
    void SetStepFactor(double factor) { stepFactor_ = factor; }
    double GetStepFactor() const { return stepFactor_; }
    void SetAbbreviateNumbers(bool on) { abbreviate_ = on; }
    void SetFormatFlags(unsigned flags) { formatFlags_ = flags; }
    unsigned GetFormatFlags() const { return formatFlags_; }
    void SetHotTextScale(int scale) { hotTextScale_ = scale; }
    int GetHotTextScale() const { return hotTextScale_; }
    void SetHotTextNumberAlignment(int alignment) { hotTextAlignment_ = alignment; }
    int GetHotTextNumberAlignment() const { return hotTextAlignment_; }
    void SetSliderLength(float length) {
        if (length != sliderLength_)
            HoldSliderLength();
        sliderLength_ = length;
    }
    float GetSliderLength() const { return sliderLength_; }
    void SetSliderStretches(bool on) {
        LayOutHeld();
        sliderStretches_ = on;
    }
    bool GetSliderStretches() const { return sliderStretches_; }
    /// Turns the slider round: its maximum at the start.
    void SetInvertSlider(bool on) {
        invert_ = on;
        UI_Invalidate();
    }
    bool GetInvertSlider() const { return invert_; }
    /// Stands the control up: label on top, the slider running bottom (minimum) to top
    /// (maximum) with its ruler to the right, the field and unit below. Drags follow the
    /// vertical axis.
    void SetVertical(bool on) {
        vertical_ = on;
        RecalcLayout();
    }
    bool GetVertical() const { return vertical_; }
    /// Captions at the ruler's start and end; where these are empty, the ruler's own labels
    /// (`RulerBase::GetLabel1`, `GetLabel2`) are shown.
    void SetRulerLabels(const UTF16String& first, const UTF16String& second) {
        if (vertical_) // only a standing ruler is as wide as its captions
            LayOutHeld();
        rulerLabel1_ = first;
        rulerLabel2_ = second;
    }
    void SetRulerLabel1(const UTF16String& text) {
        if (vertical_)
            LayOutHeld();
        rulerLabel1_ = text;
    }
    void SetRulerLabel2(const UTF16String& text) {
        if (vertical_)
            LayOutHeld();
        rulerLabel2_ = text;
    }
    const UTF16String& GetRulerLabel1() const { return rulerLabel1_; }
    const UTF16String& GetRulerLabel2() const { return rulerLabel2_; }

    /// The ruler under the slider (null when there is none).
    boost::intrusive_ptr<kvoui::utility::RulerBase> GetRuler() const { return ruler_; }
    /// Replaces the ruler, its placement, the placement of its texts and a caption.
    void SetRuler(boost::intrusive_ptr<kvoui::utility::RulerBase> ruler, int placement,
                  int textPlacement, const UTF16String& text);
    /// Makes a ruler of `type` (none for RulerBase::Type::kNone), keeping the placements.
    void SetRulerType(kvoui::utility::RulerBase::Type type);
    int GetRulerPlacement() const { return rulerPlacement_; }
    int GetRulerTextPlacement() const { return rulerTextPlacement_; }
    void SetRulerPlacement(int placement) {
        rulerPlacement_ = placement;
        RecalcLayout();
    }
    void SetRulerTextPlacement(int placement) {
        rulerTextPlacement_ = placement;
        RecalcLayout();
    }

    /// Lays the parts out again in the current frame (while the layout is held, marks it to be
    /// laid out when its parts are needed: see `LayoutHold`).
    void RecalcLayout();

    /// Holds the layout while a builder applies one setting after another: each setting that
    /// lays the control out only marks it (and invalidates it, as ever). The end of the hold
    /// leaves a marked layout marked: the control lays it out when it first needs its parts
    /// (to draw, to take a press, to tell its slider's rectangle), unless a change of its frame
    /// or a setting lays it out anew before. A control built hidden is so never laid out before
    /// it is shown and placed. A setting of this class that changes the layout without laying it
    /// out first lays out a marked layout, so the parts end exactly as they would without the
    /// hold. The drawing supplier and the ruler must not change while a layout is marked.
    class LayoutHold {
    public:
        explicit LayoutHold(UI_EditNumber& edit);
        ~LayoutHold();
        LayoutHold(const LayoutHold&) = delete;
        LayoutHold& operator=(const LayoutHold&) = delete;

    private:
        UI_EditNumber& edit_;
        bool outer_;
    };
    /// The size the control would like (in the result's width and height) and its parts: label,
    /// slider, ruler, hot text, unit and the whole.
    RectF GetDesiredLayout(RectF& label, RectF& slider, RectF& ruler, RectF& hotText, RectF& unit,
                           RectF& whole) const;
    /// The slider's track in the control's own coordinates.
    RectF GetSliderRect() const;
    /// The text of the value as the field shows it.
    UTF16String GetValueText() const;

    bool CheckRange(double value, std::string& error) const;
    bool UI_UserType(double value);
    bool UI_UserDrag(double value, int steps = 4);
    /// A number types it; "drag:NUMBER" drags the slider to it.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    const char* GetControlClassName() const override { return "UI_EditNumber"; }
    void UI_Draw(kvoui::pintel::Pintel* context) const override;
    bool UI_DoMouseEvent(const kvoui::ui::UI_MouseEvent& event) override;
    void UI_SizeChanged(const RectF& rect) override;

private:
    /// The value at a point of the slider, along its axis.
    double ValueAt(const kvoui::pintel::PointF& point) const;
    /// The position of `value` along the slider's axis (x when horizontal, y when vertical).
    float PositionOfValue(double value) const;
    RectF GetDesiredVerticalLayout(RectF& label, RectF& slider, RectF& ruler, RectF& hotText,
                                   RectF& unit, RectF& whole) const;
    /// The width of `text` in the control's font, with the node's drawing supplier.
    float MeasureText(const UTF16String& text) const;
    bool ShowsLabel() const;
    /// The widths the field and the unit need.
    float FieldWidth() const;
    float UnitWidth() const;
    void DrawVertical(kvoui::pintel::Pintel* context) const;
    /// Computes the parts' rectangles in the current frame.
    void LayOut();
    /// Lays out a marked layout before its parts are read (they are laid out on demand).
    void LayOutIfMarked() const {
        if (layoutPending_) {
            const_cast<UI_EditNumber*>(this)->LayOutHeld();
        }
    }
    /// Lays out a layout marked while held: a setting is about to change what it depends on.
    void LayOutHeld() {
        if (layoutPending_) {
            layoutPending_ = false;
            LayOutMarked();
        }
    }
    /// Lays out the marked layout with the slider length it was marked with.
    void LayOutMarked();
    /// Before the slider's length changes while a layout is marked: the marked layout keeps the
    /// length it had, unless a later setting marks the layout again (which then lays out with
    /// the new length, as it would unheld). Spares laying out now only to lay out again.
    void HoldSliderLength();

    // The ruler (UI_EditNumberRuler.cpp).
    /// Heights of what a horizontal ruler adds above and below the track: text and ticks.
    struct RulerRows {
        float topText = 0.0f, topTicks = 0.0f, bottomTicks = 0.0f, bottomText = 0.0f;
        float Above() const { return topText + topTicks; }
        float Below() const { return bottomTicks + bottomText; }
    };
    RulerRows GetRulerRows() const;
    /// Widths of what a vertical ruler of `length` pixels adds left and right of the track.
    void GetRulerColumns(float length, float& left, float& right) const;
    bool HasRulerTicks(bool leftTop) const;
    bool HasRulerText(bool leftTop) const;
    /// The font of the ruler's texts from `supplier`, else from the node's drawing supplier;
    /// null without either.
    boost::intrusive_ptr<kvoui::pintel::FontInterface>
    GetRulerFont(const kvoui::pintel::SupplierInterface* supplier = nullptr) const;
    /// The ruler's texts along `length` pixels, their boxes within [low, high] and `across`.
    kvoui::utility::RulerLabelLayout LayOutRuler(const kvoui::pintel::FontInterface& font,
                                                 float length, float low, float high,
                                                 float across) const;
    /// The width of a vertical ruler's texts, kept with what it was laid out from: the font,
    /// the ruler and the settings of it and of this control that its labels depend on.
    struct RulerTextWidth {
        boost::intrusive_ptr<kvoui::pintel::FontInterface> font;
        boost::intrusive_ptr<kvoui::utility::RulerBase> ruler;
        double length = 0.0;
        bool vertical = false;
        double first = 0.0, second = 0.0, stepFactor = 0.0, logStep = 0.0, logSeed = 0.0;
        bool hideTruncated = false;
        UTF16String startCaption, endCaption;
        float width = 0.0f;
    };
    RulerTextWidth RulerTextWidthKey(const boost::intrusive_ptr<kvoui::pintel::FontInterface>& font,
                                     float length) const;
    /// True, with the kept `width`, when the ruler's texts over `length` in `font` were laid
    /// out last with the settings they have now.
    bool RulerTextWidthKept(const kvoui::pintel::FontInterface& font, float length,
                            float& width) const;
    void KeepRulerTextWidth(const boost::intrusive_ptr<kvoui::pintel::FontInterface>& font,
                            float length, float width) const;
    /// True when `kept` was laid out from the settings this control's ruler has now over
    /// `length` in `font`, its ruler being of the same kind (not necessarily the same one).
    bool SameRulerTexts(const RulerTextWidth& kept, const kvoui::pintel::FontInterface& font,
                        float length) const;
    /// The widths the controls of the thread kept last, the latest at `next`: a panel's
    /// standing edit numbers mostly share their rulers' settings.
    struct RecentRulerTextWidths;
    static RecentRulerTextWidths& RecentRulerTexts();
    void DrawHorizontalRuler(kvoui::pintel::Pintel* context, const RectF& track,
                             bool enabled) const;
    void DrawVerticalRuler(kvoui::pintel::Pintel* context, bool enabled) const;

    double increment_ = 1.0;
    unsigned digits_ = 5;
    unsigned decimalPlaces_ = 0;
    unsigned unitLength_ = 0;
    UTF16String unit_;
    UTF16String label_;
    UTF16String rulerLabel1_;
    UTF16String rulerLabel2_;
    bool slider_ = true;
    bool hotText_ = true;
    bool useInline_ = true;
    bool useLabel_ = false;
    int sliderKnob_ = 0;
    bool logarithmic_ = false;
    double logSeed_ = 0.0;
    double logStep_ = 0.0;
    double stepFactor_ = 1.0;
    bool abbreviate_ = false;
    unsigned formatFlags_ = 0;
    int hotTextScale_ = 0;
    int hotTextAlignment_ = 0;
    float sliderLength_ = 0.0f;
    bool sliderStretches_ = true;
    bool invert_ = false;
    bool vertical_ = false;
    boost::intrusive_ptr<kvoui::utility::RulerBase> ruler_;
    int rulerPlacement_ = kRulerRightBottom;
    int rulerTextPlacement_ = kRulerTextRightBottom;
    UTF16String rulerText_;
    RectF labelRect_, sliderRect_, rulerRect_, fieldRect_, unitRect_;
    bool dragging_ = false;
    bool layoutHeld_ = false;
    bool layoutPending_ = false;
    /// A marked layout lays out with this slider length (the length when it was marked).
    bool markedSliderLength_ = false;
    float markedLength_ = 0.0f;
    /// The texts the field is measured by, and what they were made from.
    struct FieldTexts {
        bool valid = false;
        unsigned digits = 0, places = 0;
        double min = 0.0, max = 0.0;
        UTF16String digitsText;
        std::vector<UTF16String> ends;
        /// The field's width from these texts, once this control measured them with
        /// `measuredWith`.
        bool measured = false;
        const kvoui::pintel::SupplierInterface* measuredWith = nullptr;
        float width = 0.0f;
    };
    /// Widths measured with `supplier`, the latest last: the control measures its label, field
    /// and unit texts at every layout, and a width depends on nothing but the text.
    struct MeasuredWidths {
        const kvoui::pintel::SupplierInterface* supplier = nullptr;
        /// The font `supplier` gives for the control's texts, asked for at the first text
        /// measured (rather than for every text).
        boost::intrusive_ptr<kvoui::pintel::FontInterface> font;
        std::vector<std::pair<UTF16String, float>> widths;
    };
    /// What the control keeps of its layouts: made at the first layout (a control built
    /// hidden is not laid out before it is shown, and keeps nothing until then).
    struct Measures {
        FieldTexts fieldTexts;
        MeasuredWidths measured;
    };
    mutable std::unique_ptr<Measures> measures_;
    Measures& Kept() const {
        if (!measures_) {
            measures_ = std::make_unique<Measures>();
        }
        return *measures_;
    }
    /// Made at the first width kept (most controls have no standing ruler with texts).
    mutable std::unique_ptr<RulerTextWidth> rulerTextWidth_;
    /// The line height of the ruler's font, as `supplier` gave it at `size` (the ruler's font
    /// size), when it gave a font.
    struct RulerLineHeight {
        const kvoui::pintel::SupplierInterface* supplier = nullptr;
        float size = 0.0f;
        float height = 0.0f;
        bool fromFont = false;
    };
    mutable RulerLineHeight rulerLineHeight_;
};

/// The horizontal edit number of the node archives.
class UI_EditNumber_Horizontal : public UI_EditNumber {
public:
    using UI_EditNumber::UI_EditNumber;
    const char* GetControlClassName() const override { return "UI_EditNumber_Horizontal"; }
};

} // namespace uit::controls

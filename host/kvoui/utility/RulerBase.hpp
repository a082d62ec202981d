#pragma once

#include <vector>

#include "kvocore/RefCountedObject.hpp"
#include "kvocore/UTF16String.hpp"
#include "kvocore/geom/RectT.hpp"
#include "kvoui/utility/RulerLabels.hpp"

namespace kvoui::pintel {
class FontInterface;
class Pintel;
} // namespace kvoui::pintel

namespace kvoui::utility {

/// The scale drawn beside a slider or a graph: a value range mapped onto a length, with ticks.
/// The range may run backwards (first > second), which turns the scale round.
class RulerBase : public kvocore::utility::RefCountedObject {
public:
    /// The scale's kind as the node archives name it ("rulerType").
    enum class Type { kNone = 0, kLinear = 1, kLogarithmic = 2, kDB = 3, kFaderDB = 4 };

    explicit RulerBase(Type type) : type_(type) {}
    Type GetType() const { return type_; }

    /// The values at the start and the end of the scale.
    void SetValueRange(double first, double second) {
        first_ = first;
        second_ = second;
    }
    double GetFirstValue() const { return first_; }
    double GetSecondValue() const { return second_; }

    void SetVertical(bool vertical) { vertical_ = vertical; }
    bool IsVertical() const { return vertical_; }
    void SetStepFactor(double factor) { stepFactor_ = factor; }
    double GetStepFactor() const { return stepFactor_; }
    void SetTextNearTickStart(bool on) { textNearTickStart_ = on; }
    bool GetTextNearTickStart() const { return textNearTickStart_; }
    void HideTruncatedStrings(bool on) { hideTruncated_ = on; }
    bool GetHideTruncatedStrings() const { return hideTruncated_; }
    /// Captions at the scale's start and end ("Slow" and "Fast"), drawn in place of the values
    /// there; the values between keep clear of them.
    void SetLabel1(const UTF16String& text) { label1_ = text; }
    void SetLabel2(const UTF16String& text) { label2_ = text; }
    const UTF16String& GetLabel1() const { return label1_; }
    const UTF16String& GetLabel2() const { return label2_; }
    void SetFontSize(float size) { fontSize_ = size; }
    float GetFontSize() const { return fontSize_; }
    void SetStyle(int style) { style_ = style; }
    int GetStyle() const { return style_; }
    void SetMajorTickExtent(float extent) { majorTick_ = extent; }
    void SetMinorTickExtent(float extent) { minorTick_ = extent; }
    float GetMajorTickExtent() const { return majorTick_; }
    float GetMinorTickExtent() const { return minorTick_; }
    /// Where the ticks of a ruler drawn on its own (`Draw`) run across the scale, in pixels: a
    /// vertical ruler's ticks go from x = `start` to x = `end`.
    void SetMajorTickExtent(float start, float end) {
        majorStart_ = start;
        majorEnd_ = end;
    }
    void SetMinorTickExtent(float start, float end) {
        minorStart_ = start;
        minorEnd_ = end;
    }
    float GetMajorTickStart() const { return majorStart_; }
    float GetMajorTickEnd() const { return majorEnd_; }
    float GetMinorTickStart() const { return minorStart_; }
    float GetMinorTickEnd() const { return minorEnd_; }

    /// The pixels at which the scale's first and second values lie (along y for a vertical
    /// ruler), for a ruler drawn on its own.
    void SetPixelRange(int first, int second) {
        firstPixel_ = first;
        secondPixel_ = second;
    }
    int GetFirstPixel() const { return firstPixel_; }
    int GetSecondPixel() const { return secondPixel_; }
    /// The pixel of `value` within the pixel range; the first pixel when the scale does not map
    /// the value (an empty range, a NaN).
    double GetPixelFromValue(double value) const;
    /// Draws the scale on its own into `rect`: a tick across the tick extent at each labelled
    /// value of the pixel range, shorter ticks at the unlabelled values of a finer step, and the
    /// labels that fit `rect` beside the ticks (before them with text near the tick start).
    /// Nothing without a surface or supplier.
    void Draw(pintel::Pintel* context, const kvocore::geom::RectT<int>& rect) const;

    /// Position from 0 (start) to 1 (end) of `value` on the scale; NaN for an empty range.
    virtual double ValueToFraction(double value) const;
    /// The value at position `fraction` (0 to 1).
    virtual double FractionToValue(double fraction) const;
    /// Values at which to draw labelled ticks, at most `maxTicks` of them.
    virtual std::vector<double> GetTickValues(int maxTicks) const;
    /// The label of the tick at `value`; plain decimal ("%g") here.
    virtual UTF16String FormatTickValue(double value) const;

    /// The values that may carry labels, from the finest choice (`level` 0) to ever coarser
    /// ones; empty beyond the coarsest. Here: every multiple of a step of 1, 2 or 5 times a
    /// power of ten, the finest step giving at most about 200 values.
    virtual std::vector<double> GetLabelValues(int level) const;
    /// The labels a reader can take in within `space`, set in `font`: the captions first, then
    /// the values of the finest level whose labels all fit (none touching another, each within
    /// the space; the values under a caption, and a label moved inward at an end where it would
    /// touch its neighbour and does not name the range's end, left out), and as minor ticks the
    /// other values of the finest level that holds them all and keeps its ticks apart.
    virtual RulerLabelLayout LayOutLabels(const pintel::FontInterface& font,
                                          const RulerLabelSpace& space) const;
    /// The position of `value` in `space` (pixels from its start), NaN where the scale does not
    /// map the value.
    float PositionInSpace(double value, const RulerLabelSpace& space) const;

private:
    /// Whether `label`, moved inward at an end of its space, is left out where it would touch
    /// its neighbour: yes, unless it names an end of the range.
    bool GivesWay(const RulerLabel& label) const;

    Type type_;
    double first_ = 0.0;
    double second_ = 1.0;
    bool vertical_ = false;
    double stepFactor_ = 1.0;
    UTF16String label1_, label2_;
    bool textNearTickStart_ = false;
    bool hideTruncated_ = false;
    float fontSize_ = 9.0f;
    int style_ = 0;
    float majorTick_ = 4.0f;
    float minorTick_ = 2.0f;
    float majorStart_ = 0.0f, majorEnd_ = 0.0f;
    float minorStart_ = 0.0f, minorEnd_ = 0.0f;
    int firstPixel_ = 0, secondPixel_ = 0;
};

/// A scale with evenly spaced values.
class LinearRuler : public RulerBase {
public:
    LinearRuler() : RulerBase(Type::kLinear) {}
};

/// A scale with logarithmically spaced values; both ends must be above 0 to map values.
class LogarithmicRuler : public RulerBase {
public:
    LogarithmicRuler() : RulerBase(Type::kLogarithmic) {}
    double ValueToFraction(double value) const override;
    double FractionToValue(double fraction) const override;
    std::vector<double> GetTickValues(int maxTicks) const override;
    /// 1, 2 and 5 times each power of ten (level 0); 1 and 5 times (level 1); the powers of ten
    /// (level 2); then every second, third, ... power of ten. A range of less than a decade takes
    /// the even steps of a linear scale.
    std::vector<double> GetLabelValues(int level) const override;

    /// The factor between labelled decades and the value a decade starts from, kept as given
    /// (the ticks are always placed at 1, 2 and 5 times the powers of ten).
    void SetLogStep(double step) { logStep_ = step; }
    double GetLogStep() const { return logStep_; }
    void SetLogSeed(double seed) { logSeed_ = seed; }
    double GetLogSeed() const { return logSeed_; }

private:
    double logStep_ = 10.0;
    double logSeed_ = 1.0;
};

/// The host's name of the logarithmic scale.
using LogRuler = LogarithmicRuler;

} // namespace kvoui::utility

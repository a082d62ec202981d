#pragma once

#include <vector>

#include "kvocore/RefCountedObject.hpp"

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
    void SetValueRange(double first, double second) { first_ = first; second_ = second; }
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
    void SetFontSize(float size) { fontSize_ = size; }
    float GetFontSize() const { return fontSize_; }
    void SetStyle(int style) { style_ = style; }
    int GetStyle() const { return style_; }
    void SetMajorTickExtent(float extent) { majorTick_ = extent; }
    void SetMinorTickExtent(float extent) { minorTick_ = extent; }
    float GetMajorTickExtent() const { return majorTick_; }
    float GetMinorTickExtent() const { return minorTick_; }

    /// Position from 0 (start) to 1 (end) of `value` on the scale; NaN for an empty range.
    virtual double ValueToFraction(double value) const;
    /// The value at position `fraction` (0 to 1).
    virtual double FractionToValue(double fraction) const;
    /// Values at which to draw labelled ticks, at most `maxTicks` of them.
    virtual std::vector<double> GetTickValues(int maxTicks) const;

private:
    Type type_;
    double first_ = 0.0;
    double second_ = 1.0;
    bool vertical_ = false;
    double stepFactor_ = 1.0;
    bool textNearTickStart_ = false;
    bool hideTruncated_ = false;
    float fontSize_ = 9.0f;
    int style_ = 0;
    float majorTick_ = 4.0f;
    float minorTick_ = 2.0f;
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
};

} // namespace kvoui::utility

#pragma once

#include <string>
#include <vector>

#include "kvoui/controls/UI_ControlView.hpp"

namespace kvoui::controls {

/// An editable text: a label the user can act on. Interactive changes report the edit.
class UI_HotText : public UI_InteractiveControlView {
public:
    void SetTextLabel(const UTF16String& text) {
        label_ = text;
        UI_Invalidate();
    }
    const UTF16String& GetTextLabel() const { return label_; }
    void SetFontSize(float size) {
        fontSize_ = size;
        UI_Invalidate();
    }
    float GetFontSize() const { return fontSize_; }
    /// Alignment of the text in its frame (0 left, 1 centre, 2 right).
    void SetAlignment(int alignment) {
        alignment_ = alignment;
        UI_Invalidate();
    }
    int GetAlignment() const { return alignment_; }
    const char* GetControlClassName() const override { return "UI_HotText"; }

private:
    UTF16String label_;
    float fontSize_ = 11.0f;
    int alignment_ = 0;
};

/// Number formatting flags of hot-text numbers and edit numbers ("format..." of the archives).
enum NumberFormatFlags : unsigned {
    kFormatNormal = 0,
    kFormatAlwaysSign = 1,
    kFormatLeadingSpaces = 2,
    kFormatNoLocalization = 4,
    kFormatNoTrailingZeros = 8,
    kFormatPadSign = 16,
    kFormatUseSeparator = 32,
};

/// A number the user edits by dragging over it or by typing. Typing (`UI_UserType`) sends an
/// interactive change of kind 0, sets the value, then kind 2; a drag (`UI_UserDrag`) sends
/// kind 0, one kind 1 per step and kind 2 at the end. The value must lie in the range when the
/// range is not empty (min < max), else the input is refused.
class UI_HotTextNumber : public UI_HotText {
public:
    void SetIncrement(double increment) { increment_ = increment; }
    double GetIncrement() const { return increment_; }
    void SetShiftIncrement(double increment) { shiftIncrement_ = increment; }
    double GetShiftIncrement() const { return shiftIncrement_; }
    void SetCmdIncrement(double increment) { cmdIncrement_ = increment; }
    double GetCmdIncrement() const { return cmdIncrement_; }
    void SetDecimalPlaces(int places) {
        decimalPlaces_ = places;
        UI_Invalidate();
    }
    int GetDecimalPlaces() const { return decimalPlaces_; }
    void SetFormatFlags(unsigned flags) { formatFlags_ = flags; }
    unsigned GetFormatFlags() const { return formatFlags_; }
    void SetNumericInput(bool on) { numericInput_ = on; }
    bool GetNumericInput() const { return numericInput_; }
    void SetUnitLabel(const UTF16String& unit) {
        unit_ = unit;
        UI_Invalidate();
    }
    const UTF16String& GetUnitLabel() const { return unit_; }

    /// The text shown: the value with its decimal places and the unit.
    UTF16String GetValueText() const;

    /// True when `value` fits the range (always, for an empty range); else sets `error`.
    bool CheckRange(double value, std::string& error) const;
    /// Acts as the user typing `value`.
    bool UI_UserType(double value);
    /// Acts as the user dragging from the current value to `value` in `steps` steps (at least 1).
    bool UI_UserDrag(double value, int steps = 4);
    /// A number, typed.
    bool UI_UserInput(const std::string& text, std::string& error) override;
    const char* GetControlClassName() const override { return "UI_HotTextNumber"; }
    void UI_Draw(pintel::Pintel* context) const override;
    bool UI_DoMouseEvent(const ui::UI_MouseEvent& event) override;

private:
    double increment_ = 1.0;
    double shiftIncrement_ = 10.0;
    double cmdIncrement_ = 0.1;
    int decimalPlaces_ = 0;
    unsigned formatFlags_ = kFormatNormal;
    bool numericInput_ = false;
    UTF16String unit_;
    bool dragging_ = false;
    float dragStartY_ = 0.0f;
    double dragStartValue_ = 0.0;
};

/// Shared by the numeric controls: an interactive edit from the current value to `target`:
/// kind 0, then `steps` - 1 intermediate values with kind 1, then the target with kind 2.
void RunUserDrag(UI_InteractiveControlView& control, double target, int steps);

/// Shared by the numeric controls: true when `value` is finite, within a float's range and
/// fits the control's range (any such value, for an empty range); else sets `error`.
bool CheckValueRange(const UI_ControlView& control, double value, std::string& error);

/// Shared by the numeric controls: the user types `value` (kinds 0 and 2) or drags to it
/// (RunUserDrag), when input is allowed and the value fits; false otherwise.
bool RunUserType(UI_InteractiveControlView& control, double value);
bool RunCheckedUserDrag(UI_InteractiveControlView& control, double value, int steps);

} // namespace kvoui::controls
